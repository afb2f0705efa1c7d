#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// A registry key of the current user. Each operation answers whether it succeeded.
class UserKey {
public:
    UserKey();
    ~UserKey();

    bool Open(const char* path);
    /// Opens it, making it first where it is missing.
    bool Create(const char* path);

    /// A failure leaves the number alone.
    bool ReadNumber(const char* name, std::uint32_t& number) const;
    bool WriteNumber(const char* name, std::uint32_t number);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
