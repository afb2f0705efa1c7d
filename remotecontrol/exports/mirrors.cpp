// The exports for mirrors and session transfers.
#include "remotecontrol/exports/frame.h"

int RPX_CALL RPXPrepareForSessionTransfer(RPX_HANDLE core, const char* pIPAddress, int mirroringPort,
                                          const char* pTempFileName)
{
    TRACE_EXPORT(", pIPAddress = %s, mirroring port = %d, pTempFileName = %s", Printable(pIPAddress),
                 mirroringPort, Printable(pTempFileName));
    return Invoke(core, &KCRPCCore::PrepareForSessionTransfer, NonEmpty(pIPAddress), mirroringPort,
                  NonEmpty(pTempFileName));
}

int RPX_CALL RPXSessionTransferComplete(RPX_HANDLE core, const char* pIPAddress)
{
    TRACE_EXPORT(", pIPAddress = %s", Printable(pIPAddress));
    return Invoke(core, &KCRPCCore::SessionTransferComplete, NonEmpty(pIPAddress));
}

int RPX_CALL RPXAddMirror(RPX_HANDLE core, const char* pIPAddress, int port)
{
    TRACE_EXPORT(", pIPAddress = %s", Printable(pIPAddress));
    return Invoke(core, &KCRPCCore::AddMirror, NonEmpty(pIPAddress), port);
}

int RPX_CALL RPXRemoveMirror(RPX_HANDLE core, const char* pIPAddress)
{
    TRACE_EXPORT(", pIPAddress = %s", Printable(pIPAddress));
    return Invoke(core, &KCRPCCore::RemoveMirror, NonEmpty(pIPAddress), /*internal=*/false);
}
