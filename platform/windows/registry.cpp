#include "platform/registry.h"

#include <windows.h>

namespace platform {

struct UserKey::State {
    ~State()
    {
        if (key)
            RegCloseKey(key);
    }
    HKEY key = nullptr;
};

UserKey::UserKey() = default;

UserKey::~UserKey() = default;

bool UserKey::Open(const char* path)
{
    m_state = std::make_unique<State>();
    return RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &m_state->key) == ERROR_SUCCESS;
}

bool UserKey::Create(const char* path)
{
    m_state = std::make_unique<State>();
    return RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &m_state->key, nullptr) == ERROR_SUCCESS;
}

bool UserKey::ReadNumber(const char* name, std::uint32_t& number) const
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExA(m_state->key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) !=
        ERROR_SUCCESS)
        return false;
    number = value;
    return true;
}

bool UserKey::WriteNumber(const char* name, std::uint32_t number)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(&number);
    return RegSetValueExA(m_state->key, name, 0, REG_DWORD, bytes, sizeof number) == ERROR_SUCCESS;
}

} // namespace platform
