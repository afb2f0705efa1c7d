#pragma once

#include <type_traits>
#include <utility>

namespace support {

/// Gives a double's control another value for a scope.
template <class T>
class [[nodiscard]] Override {
public:
    Override(T& control, std::type_identity_t<T> value)
        : m_control(control), m_before(std::exchange(control, std::move(value)))
    {
    }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { m_control = std::move(m_before); }

private:
    T& m_control;
    T m_before;
};

} // namespace support
