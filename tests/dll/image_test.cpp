// What the DLL's file asks of the system and what it offers.
#include <gmock/gmock.h>

#include <windows.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing;

constexpr const char* kDll = "PraxitoneRemote.dll";

class Image : public Test {
protected:
    void SetUp() override { ASSERT_NE(m_module, nullptr); }
    ~Image() override { FreeLibrary(m_module); }

    std::vector<std::string> Imports() const
    {
        std::vector<std::string> names;
        for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name;
             ++entry)
            names.push_back(CharLowerA(std::string(At<char>(entry->Name)).data()));
        return names;
    }

    /// Those in which the pattern is found.
    std::set<std::string> Exports(const char* pattern) const
    {
        const std::regex expression(pattern);
        const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::set<std::string> names;
        for (DWORD i = 0; i < table->NumberOfNames; ++i) {
            const char* const name = At<char>(At<DWORD>(table->AddressOfNames)[i]);
            if (std::regex_search(name, expression))
                names.insert(name);
        }
        return names;
    }

private:
    template <class T>
    const T* At(DWORD offset) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(m_module) + offset);
    }

    template <class T>
    const T* Directory(int index) const
    {
        const auto* headers = At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    HMODULE m_module = LoadLibraryA(kDll);
};

TEST_F(Image, ImportsSystemLibrariesOnly)
{
    EXPECT_THAT(Imports(),
                IsSubsetOf({"advapi32.dll", "bcrypt.dll", "cfgmgr32.dll", "iphlpapi.dll", "kernel32.dll",
                            "msvcrt.dll", "mswsock.dll", "ole32.dll", "psapi.dll", "setupapi.dll",
                            "shell32.dll", "user32.dll", "userenv.dll", "version.dll", "ws2_32.dll"}));
}

/// What the pattern's group matches, wherever in the header.
std::set<std::string> NamesIn(const char* header, const char* pattern)
{
    std::ifstream file(header);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

TEST_F(Image, ExportsTheConsolesFunctionsUnderTheirPlainNames)
{
    const auto declared = NamesIn(RPX_HEADER, R"(RPX_FUNCTION\((RPX\w+))");
    EXPECT_EQ(declared.size(), 60u);
    EXPECT_EQ(Exports("RPX"), declared);
}

TEST_F(Image, ExportsTheParsersWholeInterface)
{
    auto declared = NamesIn(EXPAT_HEADER, R"(XMLPARSEAPI\(.*?\)\s+(?:XML_ATTR_.*\s+)*(XML_\w+))");
    declared.erase("XML_GetAttributeInfo"); // an option that expat is built without
    EXPECT_EQ(Exports("^XML_"), declared);
}

TEST_F(Image, ExportsTheClassInterface)
{
    for (const char* name : {"KCFixedStringILj100000E", "KTErrName", "ThreadConditionSignal", "KURectIsE3Set",
                             "ReadFromXML_KURectIdE", "element_name_max_length"})
        EXPECT_THAT(Exports(name), Not(IsEmpty())) << name;
}

TEST_F(Image, ExportsNoInsides)
{
    // A mangled name begins with its namespace, after TV, TI or TS for a class's tables.
    EXPECT_THAT(Exports("^(?!RPX|XML_|_Z(T[VIS])?NK?(11kvKalvoV9_9|8kvThread))"), IsEmpty());
    EXPECT_THAT(Exports("KCRPC|Voxlane|3rpc|4asio|5boost|8platform|6Worker|BuilderImpl|InsertXMLEntities"),
                IsEmpty());
}

TEST_F(Image, StatesItsVersion)
{
    std::vector<char> resource(GetFileVersionInfoSizeA(kDll, nullptr));
    ASSERT_TRUE(GetFileVersionInfoA(kDll, 0, resource.size(), resource.data()));
    void* value = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueA(resource.data(), R"(\StringFileInfo\040904B0\FileVersion)", &value, &size));
    EXPECT_STREQ(static_cast<const char*>(value), VERSION);

    ASSERT_TRUE(VerQueryValueA(resource.data(), "\\", &value, &size));
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(std::to_string(HIWORD(fixed.dwFileVersionMS)) + '.' +
                  std::to_string(LOWORD(fixed.dwFileVersionMS)) + '.' +
                  std::to_string(HIWORD(fixed.dwFileVersionLS)),
              VERSION);
}

} // namespace
