// What the DLL's file asks of the system and what it offers.
#include <gmock/gmock.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

using namespace testing;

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

    std::vector<std::string> Exports() const
    {
        const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::vector<std::string> names;
        for (DWORD i = 0; i < table->NumberOfNames; ++i)
            names.push_back(At<char>(At<DWORD>(table->AddressOfNames)[i]));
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

    HMODULE m_module = LoadLibraryA("PraxitoneRemote.dll");
};

TEST_F(Image, ImportsSystemLibrariesOnly)
{
    EXPECT_THAT(Imports(),
                IsSubsetOf({"advapi32.dll", "bcrypt.dll", "cfgmgr32.dll", "iphlpapi.dll", "kernel32.dll",
                            "msvcrt.dll", "mswsock.dll", "ole32.dll", "psapi.dll", "setupapi.dll",
                            "shell32.dll", "user32.dll", "userenv.dll", "version.dll", "ws2_32.dll"}));
}

TEST_F(Image, ExportsTheClassInterface)
{
    for (const char* name : {"KCFixedStringILj100000E", "KTErrName", "ThreadConditionSignal", "KURectIsE3Set",
                             "ReadFromXML_KURectIdE", "element_name_max_length", "XML_ParserCreate"})
        EXPECT_THAT(Exports(), Contains(HasSubstr(name)));
}

} // namespace
