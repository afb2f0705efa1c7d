// The system's files. Names are in the file names' code page (code_page.h), and one that it cannot carry
// fails with kNoTranslation. A call that fails leaves its outputs alone.
#pragma once

#include "platform/error.h"

#include <cstdint>
#include <string>

namespace platform {

using FileHandle = void*;

/// What Disposition::CreateNew gives where there is a file already.
inline constexpr Error kFileExists = 80;

/// What writing, truncating or deleting a read-only file gives.
inline constexpr Error kAccessDenied = 5;

enum class Disposition { OpenExisting, OpenOrCreate, CreateNew, CreateOrTruncate };

struct OpenMode {
    bool read = false;
    bool write = false;
    bool othersMayRead = false;
    Disposition disposition = Disposition::OpenExisting;
};

enum class Origin { Beginning, Current, End };

Error OpenFile(const std::string& name, OpenMode mode, FileHandle& file);
void CloseFile(FileHandle file);

Error ReadBytes(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t& done);
Error WriteBytes(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t& done);

/// Returns when all that was written is on the disk.
Error FlushToDisk(FileHandle file);

Error Seek(FileHandle file, std::int64_t offset, Origin origin, std::int64_t& position);
Error FileSize(FileHandle file, std::uint64_t& size);
Error EndFileAtPosition(FileHandle file);

/// Within one volume, in one step, and on the disk when it returns. Replaces a file called `to`.
Error RenameOver(const std::string& from, const std::string& to);

/// Replaces a file called `to`.
Error CopyOver(const std::string& from, const std::string& to);

/// What a name gives that is longer than the call can take.
inline constexpr Error kNameTooLong = 206;

/// An empty file in the folder, called by the prefix, a number that the system picks, and ".tmp".
Error CreateUniqueFile(const std::string& folder, const char* prefix, std::string& name);
/// Whether CreateUniqueFile can make a name in the folder: kNameTooLong where the folder's is too long.
Error FitsUniqueFile(const std::string& folder);

Error IsReadOnly(const std::string& name, bool& readOnly);

/// Of a file or a folder, in seconds since 1970-01-01 UTC.
Error LastWriteTime(const std::string& name, std::int64_t& time);

/// An existing object's name with its 8.3 parts written out, however long. Fails with kNoTranslation
/// for a name whose bytes, or whose long form, the file names' code page cannot carry.
Error LongName(const std::string& name, std::string& longName);

} // namespace platform
