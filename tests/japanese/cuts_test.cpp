// What the library cuts to a capacity of its own keeps whole characters of the system's code page.
#include "foundation/system/version.h"
#include "tests/fm/cut_names.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace kvKalvoV9_9;

class Japanese : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 932u) << "Wine takes the code page from LC_ALL"; }
    ~Japanese() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "japanese_test";
};

TEST_F(Japanese, APartOfAPathIsCutBetweenCharacters)
{
    const FM::KCStPath at(folder.string().c_str());
    for (const FM::CutName& name : FM::CutNamesOf932())
        ExpectCutBetweenCharacters(at, name);
}

/// This program, with "abcdefghijklmn" and 日本語 as the description of its version resource.
std::string DescribedInJapanese()
{
    const auto bytes = [](std::wstring_view text) {
        return std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
    };
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::ostringstream image;
    image << std::ifstream(self, std::ios::binary).rdbuf();
    std::string described = image.str();
    // Widened here, so that the resource holds the only wide copy.
    const std::string_view narrow = "Replaced by tests";
    const std::wstring old(narrow.begin(), narrow.end());
    described.replace(described.find(bytes(old)), 2 * old.size(), bytes(L"abcdefghijklmn\u65E5\u672C\u8A9E"));
    return described;
}

TEST_F(Japanese, AVersionTextIsCutBetweenCharacters)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "described.exe";
    std::ofstream(program, std::ios::binary) << DescribedInJapanese();

    KCFixedString<20> whole;
    EXPECT_EQ(Utils::GetVersionString(program.string().c_str(), whole, false), eNoErr);
    EXPECT_EQ(whole, "abcdefghijklmn\x93\xFA\x96{\x8C\xEA");
    KCFixedString<15> cut;
    EXPECT_EQ(Utils::GetVersionString(program.string().c_str(), cut, false), eNoErr);
    EXPECT_EQ(cut, "abcdefghijklmn");
}

} // namespace
