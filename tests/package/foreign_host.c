/* A host that shares nothing with the DLL's compiler: ./run package builds it for Microsoft's ABI,
 * without a C runtime. That rpx.h compiles proves the records' layout; the calls prove the import
 * library and the calling convention. The exit code is the number of wrong answers. */
#include <rpx.h>

/* expat.h would need a C runtime's headers. */
__declspec(dllimport) const char* XML_ExpatVersion(void);

int Start(void)
{
    static const RPX_CALLBACK_TABLE callbacks;
    static int context;
    RPX_HANDLE core = NULL;
    char name[RPX_NAME_SIZE];

    int wrong = RPXQueryInterfaceVersion() != RPX_INTERFACE_VERSION;
    wrong += RPXGetRackName(core, 0, name) != RPX_BAD_ARGUMENT;
    wrong +=
        RPXInitEx(&core, &callbacks, &context, 0, "", 0, "", "vendor", "type", "name", "", "", 0) != RPX_OK;
    wrong += RPXGetRackName(core, 0, name) != RPX_LINK_DOWN;
    wrong += RPXRelease(core) != RPX_OK;
    wrong += XML_ExpatVersion()[0] != 'e';
    return wrong;
}
