#include "platform/random.h"

#include <windows.h>

#include <bcrypt.h>

namespace platform {

Error FillWithRandomBytes(std::span<std::byte> bytes)
{
    const NTSTATUS status =
        BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(bytes.size()),
                        BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    return status >= 0 ? kSuccess : static_cast<Error>(HRESULT_FROM_NT(status));
}

} // namespace platform
