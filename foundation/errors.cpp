#include "foundation/errors.h"

#include <boost/interprocess/errors.hpp>

namespace kvKalvoV9_9 {

const char* KTErrName(KTErr code)
{
    switch (code) {
#define KV_ERROR(name, value)                                                                                \
    case name:                                                                                               \
        return #name;
#include "foundation/error_codes.inc"
#undef KV_ERROR
    default: return "eUnknownErr";
    }
}

KTErr ConvertErrorWIN(unsigned long winError)
{
    enum : unsigned long {
        success = 0,
        fileNotFound = 2,
        pathNotFound = 3,
        notEnoughMemory = 8,
        outOfMemory = 14,
        moduleNotFound = 126,
        alreadyExists = 183,
        badExecutableFormat = 193,
    };

    switch (winError) {
    case success: return eNoErr;
    case fileNotFound:
    case pathNotFound:
    case moduleNotFound: return eFMFileNotFound;
    case notEnoughMemory: return eMemOutOfMemory;
    case outOfMemory: return eMemNewFailed;
    case alreadyExists: return eFMFileAllreadyExists;
    case badExecutableFormat: return eWrongModuleFormat;
    default: return eGenericErr;
    }
}

KTErr ConvertErrorInterprocess(int error)
{
    namespace ipc = boost::interprocess;

    if (error == 0)
        return eNoErr;
    switch (ipc::error_info(static_cast<ipc::native_error_t>(error)).get_error_code()) {
    case ipc::security_error:
    case ipc::read_only_error: return eFMPermissionErr;
    case ipc::io_error: return eFMIOError;
    case ipc::path_error:
    case ipc::not_found_error: return eFMFileNotFound;
    case ipc::busy_error: return eFMBusyErr;
    case ipc::already_exists_error: return eFMFileAllreadyExists;
    case ipc::not_empty_error: return eFMFileNotEmpty;
    case ipc::is_directory_error: return eFMIsAFolder;
    case ipc::out_of_space_error: return eFMDiskFull;
    case ipc::out_of_memory_error:
    case ipc::out_of_resource_error: return eMemOutOfMemory;
    default: return eGenericErr;
    }
}

} // namespace kvKalvoV9_9
