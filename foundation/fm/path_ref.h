// Path references: making them, their texts, and what the file system says about them.
// Texts are in the code page of the system's file names, the ANSI one unless the host has chosen the OEM
// one. A text whose bytes form no character of it, or an object's name with a character that it lacks,
// gives eFMTranslateFileNameFailed: the system would put a look-alike in its place, which names another
// file. So does a device's name anywhere in a path, before the system sees it: CON, PRN, AUX, NUL, COM0
// to COM9, LPT0 to LPT9 (also with a superscript 1, 2 or 3), CONIN$ and CONOUT$, in any case, alone or
// before a dot, a colon or blanks, as in "aux.xml" or "Nul .txt". Windows has one of each in every folder,
// and would write to the device, or wait for good on a read of it. A reference that is passed in stays
// the caller's, and may be null.
#pragma once

#include "foundation/errors.h"
#include "foundation/fixed_string.h"
#include "foundation/fm/types.h"

namespace kvKalvoV9_9::FM {

using KCPathString = KCFixedString<kMaxPathLength>;
using KCNameString = KCFixedString<kMaxNameLength>;

KV_API extern const KCFixedString<15> kWindowsLongPathPrefix;
KV_API extern const KCFixedString<15> kPosixLongPathPrefix;

// Making and releasing. "." and ".." are resolved lexically, and a final separator becomes a final ".".
// A result that is not absolute gives eFMIncompletePath.

KV_API KTErr CreatePathRefFromString(const char* text, KTPathType*& out);
/// `out` may hold `base`, which then changes in place, and after a failure is released and null.
KV_API KTErr CreatePathRef(KTPathType* base, const char* relative, KTPathType*& out);
KV_API KTErr DisposePathRef(KTPathType*& ref);

/// Not null, and absolute.
KV_API bool IsValid(KTPathType* path);
/// Element by element and with regard to case; the file system is not asked.
KV_API bool IsSamePath(KTPathType* a, KTPathType* b);

// Texts. These answer the text of `out`, which a null reference empties.

/// The exception: a null reference leaves `out` as it is.
KV_API const char* GetPathAsString(KTPathType* path, KCPathString& out);
KV_API const char* GetNativePathAsString(KTPathType* path, KCPathString& out);
/// "D:\x\y" gives "/D/x/y".
KV_API const char* GetPathAsPosixString(KTPathType* path, KCPathString& out);
/// Of "a.tar.gz" the base is "a.tar" and the extension "gz"; of ".x" they are "" and "x". A part longer
/// than 255 bytes is cut where a character ends, which in a code page of double bytes can be at 254.
KV_API const char* GetBase(KTPathType* path, KCNameString& out);
KV_API const char* GetExtension(KTPathType* path, KCNameString& out);
KV_API const char* GetLeaf(KTPathType* path, KCNameString& out);

/// The way from the folder `from` to `to`, with forward slashes, as in "../../c/d". No relative way
/// leads to another drive or server: there it is all of `to`.
KV_API KTErr GetRelativeDifference(KTPathType* from, KTPathType* to, KCPathString& out);

/// Writes out the 8.3 names in an existing object's path, whose ".." steps are taken first, as Windows
/// takes them; any other text stays as it is.
KV_API KTErr NormalizePathString(const char* text, KCPathString& out);
/// Removes a long-path prefix.
KV_API KTErr UnNormalizePathString(KCPathString& text);

/// By the first 15 bytes, without regard to the case of the letters of one byte.
KV_API bool IsSameExtension(const char* a, const char* b);

// Asking the file system. A test that cannot be made answers false.

/// A file, a folder or anything else.
KV_API bool DoesFileExist(KTPathType* path);
KV_API bool IsFile(KTPathType* path);
KV_API bool IsFolder(KTPathType* path);
KV_API bool IsSameFile(KTPathType* a, KTPathType* b);
/// An existing file that can be opened for writing now.
KV_API bool IsWritable(KTPathType* path);
/// Locked means that the read-only attribute is set.
KV_API KTErr IsLocked(KTPathType* path, bool& locked);
KV_API KTErr GetFileSizeFromPathRef(KTPathType* path, unsigned long long& size);
/// In seconds since 1970-01-01 UTC.
KV_API KTErr GetFileLastWriteTimeFromPathRef(KTPathType* path, long long& time);

} // namespace kvKalvoV9_9::FM
