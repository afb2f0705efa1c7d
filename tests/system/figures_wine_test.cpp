#include "foundation/system/desktop.h"
#include "foundation/system/memory_figures.h"
#include "foundation/system/process.h"
#include "foundation/system/ticks.h"
#include "tests/support/import_patch.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kvKalvoV9_9::Utils {
namespace {

using namespace testing;
using support::ImportPatch;

constexpr DWORDLONG kMegabyte = 1024 * 1024;

DWORDLONG freeMegabytesOfAddressSpace;

BOOL WINAPI MemoryStatus(MEMORYSTATUSEX* status)
{
    *status = {.ullTotalPhys = 8192 * kMegabyte,
               .ullAvailPhys = 5000 * kMegabyte + kMegabyte / 2,
               .ullTotalPageFile = 16000 * kMegabyte,
               .ullAvailPageFile = 4000 * kMegabyte,
               .ullTotalVirtual = 1000 * kMegabyte,
               .ullAvailVirtual = freeMegabytesOfAddressSpace * kMegabyte};
    return TRUE;
}

TEST(Memory, EachFigureComesFromItsOwnKindOfMemory)
{
    unsigned long long total = 0, available = 0, used = 0;
    GetPhysicalMemoryRawData(total, available, used);
    EXPECT_GT(available, 0u);

    const ImportPatch patch(GetModuleHandleA(nullptr), "GlobalMemoryStatusEx", MemoryStatus);
    freeMegabytesOfAddressSpace = 300;
    GetPhysicalMemoryRawData(total, available, used);
    EXPECT_EQ(total, 8192 * kMegabyte);
    GetVirtualMemoryRawData(total, available, used);
    EXPECT_THAT((std::array{total, available, used}),
                ElementsAre(1000 * kMegabyte, 300 * kMegabyte, 700 * kMegabyte));

    std::ostringstream report;
    ReportProcessMemory(report);
    EXPECT_EQ(report.str(), "free memory: physical: 5000.5 MB; paging file: 4000 MB; virtual: 300 MB;\n");

    double percent = 0;
    GetNormalizedMemoryUsagePercent(percent, false);
    EXPECT_EQ(percent, 75);
    for (const auto& [free, usage] : {std::pair{1200, 0.0}, {535, 50}, {70, 100}, {35, 99.4845}, {0, 100}}) {
        freeMegabytesOfAddressSpace = free;
        GetNormalizedMemoryUsagePercent(percent, true);
        EXPECT_NEAR(percent, usage, 0.001) << free;
    }
}

DWORD WINAPI LastTickCount()
{
    return 0xFFFFFFFE;
}

TEST(Time, ComesInTicksSecondsAndText)
{
    const double before = GetSecondsCount();
    const double ticks = GetTickExact();
    EXPECT_THAT(ticks, AllOf(Ge(before * 60), Le(GetSecondsCount() * 60)));

    KCFixedString<31> text = "old";
    GetCurrentDateAndTimeString(text);
    EXPECT_THAT(text.c_str(), MatchesRegex(R"(\w\w\w \w\w\w \d\d \d\d:\d\d:\d\d \d\d\d\d)"));
    KCFixedString<15> small;
    GetCurrentDateAndTimeString(small);
    EXPECT_EQ(small.length(), 14u);

    const ImportPatch patch(GetModuleHandleA(nullptr), "GetTickCount", LastTickCount);
    EXPECT_EQ(GetTickCount(), 252'645'134);
}

TEST(Screens, AreAppendedAsTopLeftBottomRight)
{
    KURect<short> primary{1, 1, 1, 1};
    GetScreenRectInPixels(primary);
    EXPECT_THAT(primary, FieldsAre(0, 0, GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CXSCREEN)));

    std::vector<KURect<short>> all(1);
    GetAllScreensRectsInPixels(all);
    EXPECT_EQ(std::ssize(all), 1 + GetSystemMetrics(SM_CMONITORS));
    EXPECT_THAT(all, Contains(primary));
}

TEST(Process, KnowsItsIdAndAll64BitsOfItsFlags)
{
    EXPECT_EQ(GetCurrentProcessID(), static_cast<int>(GetCurrentProcessId()));
    EXPECT_EQ(Init(1ull << 63 | 1), eNoErr);
    EXPECT_EQ(GetInitFlags(), 1ull << 63 | 1);
}

} // namespace
} // namespace kvKalvoV9_9::Utils
