#include "foundation/fm/devices.h"
#include "tests/doubles/code_page.h"
#include "tests/doubles/drives.h"
#include "tests/support/override.h"

#include <gmock/gmock.h>

namespace kvKalvoV9_9::FM {
namespace {

using doubles::storage;
using platform::DriveType;
using testing::ElementsAre;

std::string Summary(const KCDevice& device)
{
    KCFixedString<255> text;
    text << device.FriendlyName() << '|' << device.DeviceId() << '|';
    const std::pair<bool, const char*> flags[] = {
        {device.IsRemovable(), " removable"},     {device.IsWritable(), " writable"},
        {device.IsUnmountable(), " unmountable"}, {device.IsBoot(), " boot"},
        {device.IsNetwork(), " network"},         {device.IsUSB(), " usb"}};
    for (const auto& [set, name] : flags)
        text << (set ? name : "");
    return text.c_str();
}

class Devices : public testing::Test {
protected:
    static constexpr std::uint32_t kOptical = 2;
    static constexpr std::uint32_t kDisk = 7;

    static void Mount(char letter, const doubles::Drive& drive, const std::string& disk = "")
    {
        storage.drives[{letter, ':', '\\'}] = drive;
        if (disk.empty())
            return;
        const std::string path = R"(\\?\)" + disk + "#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
        storage.numbers[Volume(letter)] = storage.numbers[path] = {kDisk, static_cast<std::uint32_t>(letter)};
        storage.diskInterfaces.push_back(path);
    }

    static std::string Volume(char letter) { return std::string(R"(\\.\)") + letter + ':'; }

    static std::vector<std::string> Walk()
    {
        std::vector<std::string> found;
        KTDeviceIterator* iterator = nullptr;
        KCDevice device;
        for (KTErr error = FindFirstDevice(iterator, device); !error;
             error = FindNextDevice(iterator, device))
            found.push_back(Summary(device));
        EXPECT_EQ(FindNextDevice(iterator, device), eFMNoSuchVolume);
        DisposeDeviceIterator(iterator);
        return found;
    }

    const support::Override<doubles::Storage> machine{storage, {.systemDirectory = R"(d:\windows\system32)"}};
};

TEST_F(Devices, EachDriveIsDescribedByItsVolumeAndItsDisk)
{
    storage.diskInterfaces.push_back("one that cannot be opened");
    Mount('C', {DriveType::Fixed, {"Data"}}, "ide#diskfast#5&2a1b&0&0.0.0");
    Mount('D', {DriveType::Fixed, {""}}, "usbstor#disk#abc&0");
    Mount('E', {DriveType::Removable, {"Stick", true}}, "usbstor#disk&ven_x&rev_1#4c5300&0");
    Mount('Z', {DriveType::Remote, {"Far"}}, "scsi#disk#a0&1");
    EXPECT_THAT(Walk(), ElementsAre("Data|5&2A1B&0| writable", R"(Disk (D:\)|| writable boot)",
                                    "Stick|4C5300| removable unmountable usb", "Far|A0| writable network"));
}

TEST_F(Devices, ADriveThatCannotBeIdentifiedIsSkipped)
{
    Mount('B', {DriveType::Removable, {"Floppy"}}, "fdc#disk#b&0");
    Mount('E', {DriveType::Removable, {"Zeros"}}, "usbstor#disk#0000&0");
    Mount('F', {DriveType::Removable, {"No serial"}}, "usbstor#disk#&0");
    Mount('G', {DriveType::Remote, {"Share"}});
    Mount('H', {DriveType::Optical, {"Numbered like a disk"}});
    storage.numbers[Volume('H')] = {kOptical, 'K'};
    Mount('I', {DriveType::Undetermined, {"Odd"}}, "scsi#disk#i&0");
    Mount('J', {DriveType::NoSuchRoot, {"Gone"}}, "scsi#disk#j&0");
    Mount('K', {DriveType::Fixed, {"Sound"}}, "scsi#disk#k&0");

    testing::internal::CaptureStdout();
    const auto found = Walk();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Problem calling GetDriveType on I:\\\nProblem calling GetDriveType on J:\\\n");
    EXPECT_THAT(found, ElementsAre("Sound|K| writable"));
}

TEST_F(Devices, TextsAreCutBetweenCharactersOfTheFileNamesCodePage)
{
    const doubles::FileNameCodePage japanese(doubles::CodePage::ShiftJis);
    const std::string sun = "\x93\xFA"; // 日
    const std::string label(254, 'L');
    const std::string serial(62, '1');
    Mount('C', {DriveType::Fixed, {label + sun}}, "usbstor#disk#" + serial + sun + "&0");
    KTDeviceIterator* iterator = nullptr;
    KCDevice device;
    ASSERT_EQ(FindFirstDevice(iterator, device), eNoErr);
    DisposeDeviceIterator(iterator);
    EXPECT_EQ(device.FriendlyName(), label);
    EXPECT_EQ(device.DeviceId(), serial);
}

TEST_F(Devices, OnlyLettersOfOneByteAreUpperCased)
{
    const doubles::FileNameCodePage japanese(doubles::CodePage::ShiftJis);
    // ヂッ, whose second bytes are the letters a and b, and イ, whose second byte is C.
    storage.systemDirectory = "\x83\x43"
                              "d:\\windows";
    Mount('C', {DriveType::Fixed, {"C"}}, "usbstor#disk#ab\x83\x61\x83\x62z&0");
    Mount('D', {DriveType::Fixed, {"D"}});
    EXPECT_THAT(Walk(), ElementsAre("C|AB\x83\x61\x83\x62Z| writable usb", "D|| writable boot"));
}

TEST_F(Devices, TheBootDeviceIsWrittenOnlyWhenThereIsOne)
{
    Mount('C', {DriveType::Fixed, {"Data"}}, "scsi#disk#c&0");
    KCDevice device;
    device.DeviceId() = "old";
    EXPECT_EQ(GetBootDevice(device), eFMNoSuchVolume);
    EXPECT_EQ(Summary(device), "|old|");

    Mount('D', {DriveType::Fixed, {"System"}});
    EXPECT_EQ(GetBootDevice(device), eNoErr);
    EXPECT_EQ(Summary(device), "System|| writable boot");
    device.clear();
    EXPECT_EQ(Summary(device), "||");
}

} // namespace
} // namespace kvKalvoV9_9::FM
