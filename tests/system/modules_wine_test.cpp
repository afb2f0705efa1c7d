#include "foundation/system/process.h"
#include "foundation/system/version.h"
#include "tests/fm/on_disk.h"
#include "tests/system/child.h"

#include <windows.h>

namespace kvKalvoV9_9::Utils {
namespace {

using FM::KCStPath;

TEST(Module, IsFoundByAnAddressAndCountedUntilItIsReleased)
{
    const char* const name = "msimg32.dll";
    LoadLibraryA(name);
    const auto address = reinterpret_cast<int>(LoadLibraryA(name)) + 0x1000;
    KTNativeDLLRefType* module = nullptr;
    ASSERT_EQ(GetNativeDLLRefOfFunction(address, module), eNoErr);

    KCStPath path;
    GetPathToOpenDLL(module, path);
    EXPECT_EQ(path.GetLeaf(), name);
    GetPathToCurrentApplication(path);
    EXPECT_EQ(path.GetLeaf(), "system_test.exe");

    for (const int count : {2, 1}) {
        EXPECT_EQ(GetDLLRetainCount(module), count);
        ReduceDLLRetainCount(module);
    }
    EXPECT_EQ(GetDLLRetainCount(module), kUnknownRetainCount);
    EXPECT_EQ(GetDLLRetainCount(reinterpret_cast<KTNativeDLLRefType*>(GetModuleHandleA(nullptr))), -1);
    for (const int nowhere : {address, 0}) {
        EXPECT_EQ(GetNativeDLLRefOfFunction(nowhere, module), eDLLNotFound);
        EXPECT_EQ(module, nullptr);
    }
}

class VersionText : public FM::OnDisk {
protected:
    static std::string Of(const KCStPath& file, bool versionNumber)
    {
        KCFixedString<63> text = "old";
        const KTErr error = GetVersionString(file, text, versionNumber);
        return std::string(KTErrName(error)) + ' ' + text.c_str();
    }

    /// The child's program, with a text of its resource overwritten.
    std::string ProgramWith(std::wstring_view old, std::wstring_view replacement) const
    {
        const auto bytes = [](std::wstring_view text) {
            return std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
        };
        std::string image = disk.Read(support::ChildProgram());
        return image.replace(image.find(bytes(old)), 2 * replacement.size(), bytes(replacement));
    }
};

TEST_F(VersionText, ComesFromAFileOrFromABundlesExecutable)
{
    const KCStPath program = support::ChildProgram().c_str();
    EXPECT_EQ(Of(program, true), "eNoErr 1.2.3.4");
    EXPECT_EQ(Of(program, false), "eNoErr A child for the tests");

    disk.Write("Gate.bundle/Contents/Win32/Gate.dll", ProgramWith(L"1.2.3.4", L"5"));
    EXPECT_EQ(Of(At("Gate.bundle"), true), "eNoErr 5.2.3.4");
}

TEST_F(VersionText, IsNeverASuccessWithoutAText)
{
    for (const KCStPath& file : {Written("plain", "text"), At("missing"), At("Gate.bundle"), KCStPath()})
        EXPECT_EQ(Of(file, true), "eMemNullPointer old");
    EXPECT_EQ(Of(Written("german.exe", ProgramWith(L"040904B0", L"0407")), true), "eGenericErr old");
    EXPECT_EQ(Of(Written("blank.exe", ProgramWith(L"1.2.3.4", {L"", 1})), true), "eGenericErr old");
}

} // namespace
} // namespace kvKalvoV9_9::Utils
