#pragma once

#include <concepts>
#include <type_traits>

namespace rpc {

/// One method of an interface, for its client and its servant alike. No method returns a value.
///
/// A parameter is declared as
///   T          sent to the servant;
///   const T*   the same, or null;
///   T&         sent, and returned as the servant left it.
/// T is bool, int, unsigned, std::int64_t, double, std::string, a std::vector or std::map of such,
/// a text_list, or a record (see rpc/codec.h).
template <int Id, class... Params>
struct Method {
    static constexpr int id = Id;
};

template <class From, class To>
concept Unnarrowed = requires(From value)
{
    To{value};
};

template <class A, class B>
concept BothOrNeitherBool = std::is_same_v < std::remove_cvref_t<A>,
bool > == std::is_same_v<B, bool>;

/// Whether an Arg may be passed for a Param: no number is narrowed, and a bool is no number.
template <class Arg, class Param>
concept ArgumentFor = std::convertible_to<Arg, Param> && BothOrNeitherBool<Arg, Param> &&
    (!std::is_arithmetic_v<Param> || Unnarrowed<Arg, Param>);

} // namespace rpc
