#include "rpc/servant.h"
#include "tests/rpc/raw_peer.h"

#include <gmock/gmock.h>

namespace rpc::test {
namespace {

static_assert(ArgumentFor<int, std::int64_t> && ArgumentFor<const char (&)[2], std::string>);
static_assert(!ArgumentFor<std::int64_t, int> && !ArgumentFor<double, int> && !ArgumentFor<int, unsigned>);
static_assert(!ArgumentFor<bool, int> && !ArgumentFor<int, bool> && !ArgumentFor<const char*, bool>);
static_assert(!ArgumentFor<const std::string&, std::string&>);
static_assert(detail::fits<void (*)(const Caller&, const std::string&), std::string>());
static_assert(!detail::fits<void (*)(int), std::int64_t>());

template <class T>
T decoded(const std::string& hex)
{
    T value{};
    Reader(from_hex(hex), 0)(value);
    return value;
}

TEST(Reader, AcceptsWhatPeersMayAdd)
{
    EXPECT_TRUE(decoded<bool>("0000 0101 7f 02"));
    EXPECT_EQ(decoded<int>("0000 01 8004000000 07000000 02"), 7) << "a long length";
    EXPECT_EQ(decoded<int>("000d 05 026162 0163 0104 07000000 02"), 7) << "an id, a type name and a label";

    const auto entry = [](std::string key, std::string value) {
        return "0000 00000104" + key + "00000002 00000104" + value + "00000002 02";
    };
    const std::string entries = entry("05", "01") + entry("02", "02") + entry("05", "03");
    EXPECT_EQ((decoded<std::map<int, int>>("0000 000001040300000002" + entries + "02")),
              (std::map<int, int>{{2, 2}, {5, 1}}));
}

TEST(Reader, TakesATextListInEveryFormOfAListOfTexts)
{
    const std::string hex = "0000 00000104 04000000 02"                   // four
                            "0000 00000104 03000000 02 4f6e65 02"         // plainly
                            "0000 00000104 00000000 02 02"                // empty
                            "0000 0000 01 8004000000 02000000 02 6100 02" // a long length, a zero byte
                            "000c 026162 0163 00000104 01000000 02 7a 02" // a type name and a label
                            "02";
    const std::vector<std::string> texts{"One", "", std::string("a\0", 2), "z"};
    EXPECT_EQ(decoded<std::vector<std::string>>(hex), texts);

    const auto list = decoded<text_list>(hex);
    EXPECT_TRUE(list == text_list(texts));
    for (std::size_t index = 0; index < texts.size(); ++index)
        EXPECT_STREQ(list.c_str(index), texts[index].c_str()) << "with a zero byte after each, as in C";
}

TEST(Writer, WritesATextListAsAListOfTexts)
{
    const std::vector<std::string> texts{"One", "", std::string("a\0", 2), std::string(200, 'z')};
    std::string ofTexts, ofList;
    Writer(ofTexts, 0)(texts);
    Writer(ofList, 0)(text_list(texts));
    EXPECT_EQ(ofList, ofTexts);
}

TEST(Reader, BelievesNoCountOrSizeThatTheBytesDoNotBack)
{
    const std::string huge = "0000 00000104 ffffffff 02";
    EXPECT_EQ(failure_of([&] { decoded<std::string>(huge + "61 02"); }), ErrorId::out_of_data);
    EXPECT_EQ(failure_of([&] { decoded<std::vector<int>>(huge + "01000000 02"); }), ErrorId::out_of_data);
    const std::string emptyText = "0000 00000104 00000000 02 02";
    EXPECT_EQ(failure_of([&] { decoded<std::vector<std::string>>(huge + emptyText + "02"); }),
              ErrorId::bad_format);
    EXPECT_EQ(failure_of([&] { decoded<text_list>(huge + emptyText + "02"); }), ErrorId::bad_format);
    const std::string oneText = "0000 00000104 01000000 02";
    EXPECT_EQ(failure_of([&] { decoded<text_list>(oneText + huge + "61 02 02"); }), ErrorId::out_of_data);
    EXPECT_EQ(failure_of([&] { decoded<std::map<int, int>>(huge + "02"); }), ErrorId::bad_format);
    EXPECT_EQ(failure_of([&] { decoded<int>("0000 01 80ffffffff 00"); }), ErrorId::bad_format);
    EXPECT_EQ(failure_of([&] { decoded<int>("0004 80ffffffff 00"); }), ErrorId::out_of_data);
}

} // namespace
} // namespace rpc::test
