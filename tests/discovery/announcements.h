// The datagrams that tests expect, in hexadecimal. The broadcasting server's tests hold these to
// recorded traffic.
#pragma once

#include <boost/algorithm/hex.hpp>

#include <string>

namespace announcements {

/// Below 65536.
inline std::string Number(std::size_t value)
{
    return boost::algorithm::hex_lower(std::string{char(value), char(value >> 8), 0, 0});
}

inline std::string Int(std::size_t value)
{
    return "00000104" + Number(value) + "02";
}

inline std::string Text(const std::string& text)
{
    return "0000" + Int(text.size()) + boost::algorithm::hex_lower(text) + "02";
}

inline std::string OneWayCall(const std::string& method, const std::string& arguments)
{
    const std::string message =
        "01060b495f42726f6164636173740000" + method + "0101000b000000000000" + arguments;
    return Number(message.size() / 2) + message;
}

inline std::string Nameless(int port, const std::string& address)
{
    return OneWayCall("00", Int(port) + Text(address));
}

/// Of the console "Type 7" by the vendor "K".
inline std::string Named(int port, const std::string& consoleName, const std::string& address)
{
    return OneWayCall("01",
                      Int(port) + Text("K") + Text("Type 7") + Text(consoleName) + Int(23) + Text(address));
}

} // namespace announcements
