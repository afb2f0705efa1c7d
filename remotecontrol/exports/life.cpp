// The exports that start and end the library.
#include "remotecontrol/exports/frame.h"

#include <new>

namespace {

void TraceCallbacks(const RPX_CALLBACK_TABLE& table)
{
#define TRACE_CALLBACK(name, end)                                                                            \
    DebugTrace("\n%s : pCallbackTable->" #name " : %p" end, "RPXInitEx", reinterpret_cast<void*>(table.name))

    TRACE_CALLBACK(progressProc, "");
    TRACE_CALLBACK(completionProc, "");
    TRACE_CALLBACK(sessionOrSnapshotDirtyNotifyProc, "");
    TRACE_CALLBACK(sessionLoadedNotifyProc, "");
    TRACE_CALLBACK(crashRecoveryNotifyProc, "");
    TRACE_CALLBACK(audioStatusNotifyProc, "");
    TRACE_CALLBACK(ioBoxStatusNotifyProc, "");
    TRACE_CALLBACK(syncStatusNotifyProc, "");
    TRACE_CALLBACK(fgsStatusNotifyProc, "");
    TRACE_CALLBACK(closeConsoleNotifyProc, "");
    TRACE_CALLBACK(praxitoneNeedsAttentionNotifyProc, "");
    TRACE_CALLBACK(importSessionNotifyProc, "");
    TRACE_CALLBACK(sessionRequireSyncNotifyProc, "");
    TRACE_CALLBACK(mirrorStatusNotifyProc, "");
    TRACE_CALLBACK(dawStatusNotifyProc, "");
    TRACE_CALLBACK(racksConfigChangedNotifyProc, "");
    TRACE_CALLBACK(praxitoneConnectionStatusProc, "");
    TRACE_CALLBACK(tempoRequestProc, "\n");
    TRACE_CALLBACK(racksConfigChangedNotifyExProc, "");
    TRACE_CALLBACK(pressAndSpinControlOwnershipProc, "");
#undef TRACE_CALLBACK
}

/// Runs the steps of a start, which put the core into `handle`, and undoes them after a failure.
int StartOrUndo(RPX_HANDLE& handle, const auto& start) noexcept
{
    handle = nullptr;
    int failure = RPX_FAILED;
    try {
        kvKalvoV9_9::ReadyToCatch();
        start();
        return RPX_OK;
    } catch (int result) {
        failure = result;
    } catch (...) {
    }

    if (handle)
        LiveCores::Destroy(handle);
    handle = nullptr;
    return failure;
}

} // namespace

int RPX_CALL RPXQueryInterfaceVersion()
{
    return RPX_INTERFACE_VERSION;
}

int RPX_CALL RPXInitEx(RPX_HANDLE* ppCoreHandle, const RPX_CALLBACK_TABLE* pCallbackTable, void* pHostContext,
                       int statusTimeoutInSeconds, const char* pDefaultSessionFile,
                       int physicalMemoryThreshold, const char* pRedirectionPath, const char* pVendorId,
                       const char* pConsoleType, const char* pConsoleName, const char* pDataPathForKalvo,
                       const char* pNicNameForDiscovery, int flags)
{
    if (!ppCoreHandle)
        return RPX_BAD_ARGUMENT;
    // The old value is only looked up: it may be a handle that was released long ago.
    const bool holdsLiveCore = static_cast<bool>(LiveCores::Use(*ppCoreHandle));
    if (!pCallbackTable || !pHostContext || !pDefaultSessionFile || !pRedirectionPath || !pVendorId ||
        !pConsoleType || !pConsoleName || !pDataPathForKalvo || !pNicNameForDiscovery) {
        // A stale handle left behind would pass for a good one; a live one is the host's only hold
        // on its core.
        if (!holdsLiveCore)
            *ppCoreHandle = nullptr;
        return RPX_BAD_ARGUMENT;
    }
    if (holdsLiveCore)
        return RPX_ALREADY_INITIALIZED;

    const bool launchMode = flags & RPX_FLAG_LAUNCH;
    const bool audioNetwork = flags & RPX_FLAG_AUDIO_NETWORK;
    const bool ipv6 = flags & RPX_FLAG_IPV6;
    DebugTrace("\n%s : Pointer to receive the Core Handle : %p, pVendorId : %s, pConsoleType : %s, "
               "pConsoleName : %s, statusTimeoutInSeconds : %d, pDefaultSessionFile : %s, "
               "pRedirectionPath : %s, pNicNameForDiscovery  : %s, isFGNetwork : %s, "
               "physicalMemoryThreshold : %d, launchPraxitone: %s, pDataPathForKalvo : %s, "
               "connectivity: %s, flags: 0x%x",
               __func__, Address(ppCoreHandle), pVendorId, pConsoleType, pConsoleName, statusTimeoutInSeconds,
               pDefaultSessionFile, pRedirectionPath, pNicNameForDiscovery,
               audioNetwork ? "FG Discovery" : "Non-FG Discovery", physicalMemoryThreshold,
               launchMode ? "Yes" : "No", pDataPathForKalvo, ipv6 ? "IPv6" : "IPv4",
               static_cast<unsigned>(flags));
    TraceCallbacks(*pCallbackTable);

    return StartOrUndo(*ppCoreHandle, [&] {
        StartupSettings settings{
            .launch = {.consoleType = pConsoleType,
                       .statusTimeoutInSeconds = statusTimeoutInSeconds,
                       .physicalMemoryThreshold = physicalMemoryThreshold,
                       .defaultSessionFile = pDefaultSessionFile},
            .discovery = {.adapterName = pNicNameForDiscovery,
                          .vendorId = pVendorId,
                          .consoleType = pConsoleType,
                          .consoleName = pConsoleName,
                          .audioNetwork = audioNetwork,
                          .ipv6 = ipv6},
            .dataPath = *pDataPathForKalvo ? pDataPathForKalvo : GetHostModuleDirectory(),
        };
        if (!launchMode)
            ReadConfig(settings.connection, settings.dataPath);

        std::unique_ptr<KCRPCCore> made(new (std::nothrow)
                                            KCRPCCore(*pCallbackTable, pHostContext, std::move(settings)));
        if (!made)
            throw int{RPX_OUT_OF_MEMORY};

        // Handed over before Init, whose threads may call back before this returns.
        KCRPCCore& core = LiveCores::Add(std::move(made));
        *ppCoreHandle = &core;
        core.Init(launchMode, pRedirectionPath);
    });
}

int RPX_CALL RPXInit(RPX_HANDLE* ppCoreHandle, const RPX_CALLBACK_TABLE* pCallbackTable, void* pHostContext,
                     int statusTimeoutInSeconds, const char* pDefaultSessionFile, int physicalMemoryThreshold,
                     RPX_BOOL launchPraxitone, const char* pRedirectionPath, const char* pVendorId,
                     const char* pConsoleType, const char* pConsoleName, const char* pDataPathForKalvo)
{
    return RPXInitEx(ppCoreHandle, pCallbackTable, pHostContext, statusTimeoutInSeconds, pDefaultSessionFile,
                     physicalMemoryThreshold, pRedirectionPath, pVendorId, pConsoleType, pConsoleName,
                     pDataPathForKalvo, "", launchPraxitone ? RPX_FLAG_LAUNCH : 0);
}

int RPX_CALL RPXShutdown(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::ShutdownPraxitone);
}

int RPX_CALL RPXRelease(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    const int result =
        Invoke(core, [](KCRPCCore& self) { return self.BeginRelease() ? RPX_OK : RPX_RELEASE_REFUSED; });
    if (result == RPX_OK)
        LiveCores::Destroy(core);
    return result;
}

int RPX_CALL RPXGetSystemStatus(RPX_HANDLE core, RPX_SYSTEM_STATUS* pSystemStatus)
{
    return Invoke(core, &KCRPCCore::GetSystemStatus, pSystemStatus);
}
