#include "xml/value_text.h"

#include "foundation/numbers.h"

#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

namespace kvKalvoV9_9::XML {
namespace {

/// False, with the value unchanged, unless the text is just a number that fits.
template <class T>
bool ParseWhole(std::string_view text, T& value)
{
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = number;
    return true;
}

} // namespace

std::string FixedPointText(double value, int decimals)
{
    constexpr std::size_t maxLength = 31;

    char buffer[std::numeric_limits<double>::max_exponent10 + maxLength];
    std::string_view text(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals).ptr);
    if (text.size() > maxLength && text.find('.') > maxLength)
        text = {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
    return std::string(text.substr(0, maxLength));
}

double DoubleFromText(const std::string& text)
{
    double value = 0;
    return ParseWhole(text, value) ? value : KUAtof(text.c_str());
}

template <class T>
void Extract(const std::string& text, T& value)
{
    if (ParseWhole(text, value))
        return;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> value;
}

template void Extract(const std::string&, short&);
template void Extract(const std::string&, unsigned short&);
template void Extract(const std::string&, int&);
template void Extract(const std::string&, unsigned int&);
template void Extract(const std::string&, float&);
template void Extract(const std::string&, double&);

} // namespace kvKalvoV9_9::XML
