#pragma once

#include "rpc/method.h"
#include "rpc/reader.h"
#include "rpc/writer.h"

#include <functional>
#include <tuple>

namespace rpc {

struct Request;

struct Caller {
    /// Numeric, without port or zone. An IPv4 caller of an IPv6 server has its IPv4 form.
    std::string address;
};

namespace detail {

/// How the servant's side holds a parameter, hands it over and returns it.
template <class T>
struct Slot {
    T value{};
    T&& pass() { return std::move(value); }
    void give_back(Writer&) const {}
};

template <class T>
struct Slot<const T*> {
    std::optional<T> value;
    const T* pass() const { return value ? &*value : nullptr; }
    void give_back(Writer&) const {}
};

template <class T>
struct Slot<T&> {
    T value{};
    T& pass() { return value; }
    void give_back(Writer& reply) const { reply(value); }
};

template <class... Params, class Result, class... Taken>
constexpr bool takes_exactly(const std::function<Result(Taken...)>*)
{
    using Given = std::tuple<std::remove_cvref_t<Taken>...>;
    return std::is_same_v<Given, std::tuple<std::remove_cvref_t<Params>...>> ||
           std::is_same_v<Given, std::tuple<Caller, std::remove_cvref_t<Params>...>>;
}

/// Being callable is not enough: an int parameter would silently cut a 64-bit handle.
template <class Function, class... Params>
constexpr bool fits()
{
    if constexpr (requires(Function function) { std::function{function}; })
        return takes_exactly<Params...>(
            std::add_pointer_t<decltype(std::function{std::declval<Function>()})>{});
    else
        return true; // A generic lambda has no signature to compare.
}

/// Throws the exception in flight as the Error that the caller is to see.
[[noreturn]] void rethrow_for_caller();

/// Arguments missing at the end keep their defaults.
template <class T>
void read_argument(Reader& in, Slot<T>& slot)
{
    if (!in.at_end())
        in(slot.value);
}

inline void read_arguments(Reader&, const auto&) {}

/// Tells `refused` of a first argument that could be read when a later one cannot.
template <class First, class... Rest>
void read_arguments(Reader& in, const auto& refused, Slot<First>& first, Slot<Rest>&... rest)
{
    read_argument(in, first);
    try {
        (read_argument(in, rest), ...);
    } catch (...) {
        refused(first.pass());
        throw;
    }
}

struct heedless {
    void operator()(const auto&) const noexcept {}
};

} // namespace detail

/// The methods that a server offers under one binding name.
class Servant {
public:
    explicit Servant(std::string_view binding) : m_binding(binding) {}

    /// Sets what a method does. The function takes the method's parameters, by value or by reference,
    /// after a `const Caller&` if it wants one. It runs on the server's threads, for several
    /// connections at once; what it throws goes to the caller as an error.
    template <int Id, class... Params, class Function>
    void on(Method<Id, Params...>, Function function)
    {
        set_handler<Id, Params...>(std::move(function), detail::heedless{});
    }

    /// The same, for a method whose first argument says what the call is about: `refused` is given
    /// that argument when it can be read and a later one cannot. Then `function` does not run, and
    /// the caller is answered with the failure all the same.
    template <int Id, class First, class Second, class... Rest, class Function, class Refused>
    void on(Method<Id, First, Second, Rest...>, Function function, Refused refused)
    {
        static_assert(std::is_nothrow_invocable_v<const Refused&, First>,
                      "what reads the arguments must not throw anew");
        set_handler<Id, First, Second, Rest...>(std::move(function), std::move(refused));
    }

    /// Runs `heard` as each request that can be read arrives, before the method's own function.
    void on_each_request(std::function<void()> heard) { m_heard = std::move(heard); }

    enum class Transport { stream, datagram };

    /// For servers: runs one request and leaves the frame to send back, or nothing, in `reply`.
    /// False when the connection is to be closed instead.
    bool serve(std::string_view message, const Caller& caller, Transport transport, std::string& reply) const;

private:
    using Handler = std::function<void(const Caller&, Reader& arguments, Writer& returned)>;

    template <int Id, class... Params, class Function, class Refused>
    void set_handler(Function function, Refused refused)
    {
        static_assert(detail::fits<Function, Params...>(), "the parameters are not the method's");
        m_handlers[Id] = [function = std::move(function),
                          refused = std::move(refused)](const Caller& caller, Reader& in, Writer& out) {
            const auto run = [&](detail::Slot<Params>&... slots) {
                detail::read_arguments(in, refused, slots...);
                try {
                    if constexpr (std::is_invocable_v<const Function&, Params...>)
                        function(slots.pass()...);
                    else
                        function(caller, slots.pass()...);
                } catch (...) {
                    detail::rethrow_for_caller();
                }
                (slots.give_back(out), ...);
            };
            std::tuple<detail::Slot<Params>...> slots;
            std::apply(run, slots);
        };
    }

    const Handler& handler_for(const Request& request) const;
    void run(const Request& request, const Caller& caller, std::string& reply) const;

    std::string m_binding;
    std::map<int, Handler> m_handlers;
    std::function<void()> m_heard;
};

} // namespace rpc
