// A path in code page 932 names the file that its characters name, or is refused: none is replaced by a
// look-alike, and whatever the file manager writes, it reads.
#include "foundation/fm/folders.h"
#include "foundation/fm/system_folders.h"
#include "xml/file.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <filesystem>
#include <optional>

namespace {

using namespace kvKalvoV9_9;

class JapanesePath : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetACP(), 932u) << "Wine takes the code page from LC_ALL";
        std::filesystem::create_directories(folder);
    }
    ~JapanesePath() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string In(std::string_view leaf) const { return folder.string() + '\\' + std::string(leaf); }

    /// What reading gives of a file written under the name, or nothing when it could not be written.
    static std::optional<std::string> WrittenAndReadBack(const std::string& name)
    {
        KCXMLFile written{FM::KCStPath(name.c_str())};
        written.GetXML().push_back(new XML::CXMLElement("Rack", "1"));
        if (written.Write() != eNoErr)
            return std::nullopt;
        KCXMLFile read{FM::KCStPath(name.c_str())};
        const KTErr error = read.Read();
        if (error != eNoErr)
            return KTErrName(error);
        return read.GetXML().m_children.size() == 1 ? "the tree" : "another tree";
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "japanese_paths";
};

TEST_F(JapanesePath, ThatIsNotWholeCharactersIsRefusedAndMakesNoFile)
{
    // A first byte before one that cannot end a character, at the end, and a pair that names none.
    for (const char* leaf : {"a\x81 b.xml", "c\xFA", "\x85\x40x"}) {
        SCOPED_TRACE(leaf);
        EXPECT_EQ(FM::KCStPath(In(leaf).c_str()).GetError(), eFMTranslateFileNameFailed);
        const FM::KCStPath joined(FM::KCStPath(folder.string().c_str()), leaf);
        EXPECT_EQ(joined.GetError(), eFMTranslateFileNameFailed);
        FM::KCPathString normalized;
        EXPECT_EQ(FM::NormalizePathString(In(leaf).c_str(), normalized), eFMTranslateFileNameFailed);
        KCXMLFile file{FM::KCStPath(In(leaf).c_str())};
        EXPECT_NE(file.Write(), eNoErr);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(JapanesePath, OfACharacterThatTheCodePageLacksIsRefusedNotReplaced)
{
    // Café Łódź: none of its letters beyond ASCII is in the code page.
    const std::filesystem::path lacking = folder / L"caf\u00E9 \u0141\u00F3d\u017A.xml";
    CloseHandle(CreateFileW(lacking.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    ASSERT_TRUE(std::filesystem::exists(lacking));
    wchar_t shortName[MAX_PATH]{};
    ASSERT_NE(GetShortPathNameW(lacking.c_str(), shortName, MAX_PATH), 0u);
    char narrowShortName[MAX_PATH]{};
    ASSERT_NE(WideCharToMultiByte(CP_ACP, 0, shortName, -1, narrowShortName, MAX_PATH, nullptr, nullptr), 0);

    EXPECT_EQ(FM::KCStPath(narrowShortName).GetError(), eFMTranslateFileNameFailed) << narrowShortName;
    void* iterator = nullptr;
    FM::KTPathType* item = nullptr;
    EXPECT_EQ(FM::FindFirstFolderItem(FM::KCStPath(folder.string().c_str()).GetPathRef(), iterator, item),
              eFMTranslateFileNameFailed);
    EXPECT_EQ(item, nullptr);
    // The iteration goes on past the item, here to the end.
    ASSERT_NE(iterator, nullptr);
    EXPECT_EQ(FM::FindNextFolderItem(iterator, item), eFMEndOfFolder);
    EXPECT_EQ(iterator, nullptr);
}

TEST_F(JapanesePath, ThatWasWrittenIsReadAtAnyLength)
{
    // Folders of 日本語, six bytes and three characters in the code page, hold more bytes than Windows
    // takes characters. Each name is short, as a Linux file system takes 255 bytes of UTF-8; and a file's
    // is no shorter than the draft's that is written beside it, whose path has to fit as well.
    for (const std::string folderName : {"abcdef", "\x93\xFA\x96{\x8C\xEA"}) {
        for (const std::size_t length : {200, 259, 260, 261, 300, 450, 600, 1023, 1024}) {
            std::string name = In("");
            while (name.size() + folderName.size() + 1 + 20 <= length)
                name += folderName + '\\';
            name += std::string(length - name.size() - 4, 'x') + ".xml";
            const auto outcome = WrittenAndReadBack(name);
            if (length < MAX_PATH) {
                EXPECT_TRUE(outcome) << length << " bytes: " << name;
            }
            EXPECT_EQ(outcome.value_or("the tree"), "the tree") << length << " bytes: " << name;
        }
    }
}

/// Names a folder for the temporary files and makes it the current one, for the test's time.
class FolderForAWhile {
public:
    explicit FolderForAWhile(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        m_hadTemporary = GetEnvironmentVariableW(L"TMP", m_temporary, MAX_PATH) != 0;
        GetCurrentDirectoryW(MAX_PATH, m_current);
        SetEnvironmentVariableW(L"TMP", folder.c_str());
        SetCurrentDirectoryW(folder.c_str());
    }
    ~FolderForAWhile()
    {
        SetCurrentDirectoryW(m_current);
        SetEnvironmentVariableW(L"TMP", m_hadTemporary ? m_temporary : nullptr);
    }

private:
    bool m_hadTemporary = false;
    wchar_t m_temporary[MAX_PATH]{};
    wchar_t m_current[MAX_PATH]{};
};

TEST_F(JapanesePath, OfASystemFolderIsTheFoldersOwnOrNone)
{
    const std::pair<std::wstring, std::string> cases[] = {
        {L"\u65E5\u672C\u8A9E", In("\x93\xFA\x96{\x8C\xEA")}, // in the code page
        {L"caf\u00E9", ""},                                   // not: "cafe" would be another
    };
    for (const auto& [leaf, text] : cases) {
        const FolderForAWhile there(folder / leaf);
        SCOPED_TRACE(text);
        // The temporary folder's text ends in a separator, and so its path in ".".
        for (const auto& [which, end] : {std::pair{FM::eTemporaryFolder, "\\."}, {FM::eCurrentFolder, ""}}) {
            const FM::KCStPath path(FM::eUserDomain, which);
            EXPECT_EQ(path.GetError(), text.empty() ? eFMNoSuchSystemFolder : eNoErr);
            EXPECT_EQ(path.GetPathString(), text.empty() ? "" : text + end);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "cafe"));
}

TEST(JapaneseExtension, IsComparedWithoutRegardToTheCaseOfItsLettersOfOneByteOnly)
{
    EXPECT_TRUE(FM::IsSameExtension("x\x83\x61Ml", "X\x83\x61mL"));
    EXPECT_FALSE(FM::IsSameExtension("x\x83\x61", "x\x83\x41")); // ヂ and ア
}

} // namespace
