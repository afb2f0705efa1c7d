#include "foundation/system/process.h"

#include "foundation/detail/guarded.h"
#include "platform/module.h"
#include "platform/thread.h"

#include <atomic>

namespace kvKalvoV9_9::Utils {
namespace {

std::atomic<unsigned long long> initFlags{0};

} // namespace

KTErr Init(unsigned long long flags)
{
    initFlags = flags;
    return eNoErr;
}

unsigned long long GetInitFlags()
{
    return initFlags;
}

int GetCurrentProcessID()
{
    return static_cast<int>(platform::CurrentProcessId());
}

KTErr GetPathToCurrentApplication(FM::KCStPath& path)
{
    return GetPathToOpenDLL(nullptr, path);
}

KTErr GetPathToOpenDLL(KTNativeDLLRefType* const& module, FM::KCStPath& path)
{
    path.Clear();
    Guarded([&] { path = FM::KCStPath(platform::ModuleFileName(module).c_str()); });
    return eNoErr;
}

KTErr GetNativeDLLRefOfFunction(int address, KTNativeDLLRefType*& module)
{
    module = static_cast<KTNativeDLLRefType*>(platform::ModuleAt(static_cast<unsigned int>(address)));
    return module ? eNoErr : eDLLNotFound;
}

int GetDLLRetainCount(KTNativeDLLRefType* module)
{
    return platform::ModuleLoadCount(module).value_or(kUnknownRetainCount);
}

void ReduceDLLRetainCount(KTNativeDLLRefType* module)
{
    platform::ReleaseModule(module);
}

} // namespace kvKalvoV9_9::Utils
