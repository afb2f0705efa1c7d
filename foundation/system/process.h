// This process: its id, its modules, and the flags that it gave the library.
#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9 {

/// A loaded executable or library; a pointer to it is the module's Windows handle.
struct KTNativeDLLRefType;

} // namespace kvKalvoV9_9

namespace kvKalvoV9_9::Utils {

/// Stores the flags for GetInitFlags, which gives 0 until then.
KV_API KTErr Init(unsigned long long flags);
KV_API unsigned long long GetInitFlags();

KV_API int GetCurrentProcessID();

// The result of these two is always eNoErr: ask the path whether it is valid.

KV_API KTErr GetPathToCurrentApplication(FM::KCStPath& path);
KV_API KTErr GetPathToOpenDLL(KTNativeDLLRefType* const& module, FM::KCStPath& path);

/// The module that holds the address, without a new reference to it; or null and eDLLNotFound.
KV_API KTErr GetNativeDLLRefOfFunction(int address, KTNativeDLLRefType*& module);

inline constexpr int kUnknownRetainCount = -2;

/// The count in the loader's list of modules: -1 for one that can never be unloaded. From Windows 8 on,
/// any other module has a fixed number there, which says only that it is loaded.
KV_API int GetDLLRetainCount(KTNativeDLLRefType* module);
KV_API void ReduceDLLRetainCount(KTNativeDLLRefType* module);

} // namespace kvKalvoV9_9::Utils
