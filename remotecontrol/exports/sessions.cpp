// The exports for sessions.
#include "remotecontrol/exports/frame.h"

int RPX_CALL RPXLoadSession(RPX_HANDLE core, const char* pFileName, const char* pTransferredFromIPAddress)
{
    TRACE_EXPORT(", pFileName = %s, pTransferredFromIPAddress = %s", Printable(pFileName),
                 Printable(pTransferredFromIPAddress));
    const auto load = [](KCRPCCore& self, const std::string& file, const std::string& source) {
        return self.LoadSession(file, source);
    };
    return Invoke(core, load, NonEmpty(pFileName), OrEmpty(pTransferredFromIPAddress));
}

int RPX_CALL RPXLoadSessionEX(RPX_HANDLE core, const char* pFileName, RPX_BOOL forcefully)
{
    TRACE_EXPORT(", pFileName = %s, forcefully load = %s", Printable(pFileName), forcefully ? "YES" : "NO");
    const auto load = [&](KCRPCCore& self, const std::string& file) {
        return self.LoadSession(file, forcefully != 0);
    };
    return Invoke(core, load, NonEmpty(pFileName));
}

int RPX_CALL RPXSaveSession(RPX_HANDLE core, const char* pFileName)
{
    TRACE_EXPORT(", pFileName = %s", Printable(pFileName));
    return Invoke(core, &KCRPCCore::SaveSession, NonEmpty(pFileName));
}

int RPX_CALL RPXNewSession(RPX_HANDLE core, const char* pSessionTemplateName)
{
    TRACE_EXPORT(", pSessionTemplateName = %p", Address(pSessionTemplateName));
    return Invoke(core, &KCRPCCore::NewSession, pSessionTemplateName);
}

int RPX_CALL RPXDeleteSession(RPX_HANDLE core, const char* pSessionName)
{
    TRACE_EXPORT(", pSessionName = %p", Address(pSessionName));
    return Invoke(core, &KCRPCCore::DeleteSession, pSessionName);
}

int RPX_CALL RPXRenameSession(RPX_HANDLE core, const char* pSourceName, const char* pTargetName)
{
    TRACE_EXPORT(", pSourceName = %p, pTargetName = %p", Address(pSourceName), Address(pTargetName));
    return Invoke(core, &KCRPCCore::RenameSession, pSourceName, pTargetName);
}

int RPX_CALL RPXRenameCurrentSession(RPX_HANDLE core, const char* pTargetName)
{
    TRACE_EXPORT(", pTargetName = %p", Address(pTargetName));
    return Invoke(core, &KCRPCCore::RenameSession, "", pTargetName);
}

int RPX_CALL RPXRecoverLastKnownGoodState(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::RecoverLastKnownGoodState);
}

int RPX_CALL RPXGetSessionDirectoryPath(RPX_HANDLE core, char* pSessionDirectoryPath)
{
    const int result = Invoke(core, &KCRPCCore::GetSessionDirectoryPath, pSessionDirectoryPath);
    // After a failure the buffer holds whatever the host left there, which need not be a text.
    if (result == RPX_OK)
        TRACE_EXPORT(", pSessionDirectoryPath retrieved from Praxitone is = %s", pSessionDirectoryPath);
    return result;
}

int RPX_CALL RPXGetSessionDirtyState(RPX_HANDLE core, RPX_BOOL* pDirty)
{
    return Invoke(core, &KCRPCCore::GetSessionDirtyState, pDirty);
}

int RPX_CALL RPXGetListOfSessionTemplates(RPX_HANDLE core, RPX_SESSION_TEMPLATES* pAvailableSessionTemplates)
{
    TRACE_EXPORT(", pAvailableSessionTemplates = %p", Address(pAvailableSessionTemplates));
    return Invoke(core, &KCRPCCore::GetListOfSessionTemplates, pAvailableSessionTemplates);
}
