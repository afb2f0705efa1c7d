/*
 * Checks that text is hashed as 32-bit FNV-1a, with byte 0xFF mixed in as 255 rather than
 * sign-extended, and compares the int result as unsigned.
 */
#include "foundation/text_hash.h"

#include <gmock/gmock.h>

namespace kvKalvoV9_9::Utils {
namespace {

TEST(TextHash, IsFnv1aOverUnsignedBytes)
{
    const std::pair<const char*, unsigned int> cases[] = {
        {"", 0x811C9DC5}, {"a", 0xE40C292C}, {"foobar", 0xBF9CF968}, {"\xFF", 0x7A0B824E}};
    for (const auto& [text, expected] : cases) {
        int hash = 0;
        GetHashFromString(text, hash);
        EXPECT_EQ(static_cast<unsigned int>(hash), expected) << text;
    }
}

} // namespace
} // namespace kvKalvoV9_9::Utils
