#include "foundation/base64.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kvKalvoV9_9 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLastValue = 63;
constexpr char kPad = '=';
constexpr unsigned int kBytesPerLine = 57;

} // namespace

void KCBase64::Encode(const unsigned char* data, unsigned int length, std::string& out)
{
    for (unsigned int done = 0; done < length;) {
        const unsigned int count = std::min(3u, length - done);
        unsigned int bits = 0;
        for (unsigned int i = 0; i < count; ++i)
            bits |= data[done++] << (16 - 8 * i);
        for (unsigned int i = 0; i < 4; ++i)
            out += i <= count ? Encode(bits >> (18 - 6 * i) & kLastValue) : kPad;
        if (done % kBytesPerLine == 0)
            out += '\n';
    }
}

void KCBase64::Encode(const std::vector<unsigned char>& data, std::string& out)
{
    Encode(data.data(), static_cast<unsigned int>(data.size()), out);
}

void KCBase64::Decode(const unsigned char* text, unsigned int length, std::vector<unsigned char>& out)
{
    std::string kept;
    std::copy_if(text, text + length, std::back_inserter(kept), IsBase64);
    kept.resize((kept.size() + 3) / 4 * 4, kAlphabet[0]);

    for (std::string_view group = kept; !group.empty(); group.remove_prefix(4)) {
        const unsigned int bits =
            Decode(group[0]) << 18 | Decode(group[1]) << 12 | Decode(group[2]) << 6 | Decode(group[3]);
        out.push_back(bits >> 16);
        if (group[2] != kPad)
            out.push_back(bits >> 8);
        if (group[3] != kPad)
            out.push_back(bits);
    }
}

void KCBase64::Decode(const std::string& text, std::vector<unsigned char>& out)
{
    Decode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()), out);
}

char KCBase64::Encode(unsigned char value)
{
    return kAlphabet[std::min<std::size_t>(value, kLastValue)];
}

unsigned char KCBase64::Decode(char c)
{
    return static_cast<unsigned char>(std::min(kAlphabet.find(c), kLastValue));
}

bool KCBase64::IsBase64(char c)
{
    return c == kPad || kAlphabet.find(c) != kAlphabet.npos;
}

} // namespace kvKalvoV9_9
