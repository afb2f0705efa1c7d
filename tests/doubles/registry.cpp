#include "tests/doubles/registry.h"
#include "platform/registry.h"

#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {

using Values = std::map<std::string, std::uint32_t>;

std::mutex mutex;
std::map<std::string, Values> keys;

} // namespace

struct UserKey::State {
    Values& values;
};

UserKey::UserKey() = default;

UserKey::~UserKey() = default;

bool UserKey::Open(const char* path)
{
    const std::scoped_lock lock(mutex);
    m_state = keys.contains(path) ? std::make_unique<State>(keys[path]) : nullptr;
    return m_state != nullptr;
}

bool UserKey::Create(const char* path)
{
    const std::scoped_lock lock(mutex);
    m_state = std::make_unique<State>(keys[path]);
    return true;
}

bool UserKey::ReadNumber(const char* name, std::uint32_t& number) const
{
    const std::scoped_lock lock(mutex);
    if (!m_state->values.contains(name))
        return false;
    number = m_state->values[name];
    return true;
}

bool UserKey::WriteNumber(const char* name, std::uint32_t number)
{
    if (doubles::registryReadOnly)
        return false;
    const std::scoped_lock lock(mutex);
    m_state->values[name] = number;
    return true;
}

} // namespace platform
