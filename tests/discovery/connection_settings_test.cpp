/*
 * Writes and reads the connection file in a temporary folder. Reading fills a fresh settings
 * object, so a key that the file lacks leaves its default to be seen. Failures are not reported by
 * either call, and the tests find them by reading back or by listing the folder.
 */
#include "remotecontrol/connection_settings.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

constexpr const char* kFile = "RemotePraxitone.config";

class ConfigFile : public Test {
protected:
    static KCConnectionSettings Read(const std::string& path)
    {
        KCConnectionSettings settings;
        ReadConfig(settings, path);
        return settings;
    }

    support::TempFolder folder;
};

TEST_F(ConfigFile, AllKeysAreReadUnderAnyRootButARewriteKeepsTwo)
{
    folder.Write(kFile, "<Any><LoggingPath>C:\\logs</LoggingPath><LCPXTCPPort> 5000 </LCPXTCPPort>"
                        "<Logging>2</Logging><LoggingLevel>3</LoggingLevel><LCPxIP>fe80::7</LCPxIP></Any>");
    // The blanks around the port are skipped, and a Logging of 2 counts as true.
    EXPECT_THAT(Read(folder.Path()), FieldsAre("fe80::7", 5000, true, 3, "C:\\logs"));

    WriteConfig(folder.Path(), "10.0.0.7", 5100);
    EXPECT_EQ(folder.Read(kFile), "<Connection>\n"
                                  "    <LCPxIP>10.0.0.7</LCPxIP>\n"
                                  "    <LCPXTCPPort>5100</LCPXTCPPort>\n"
                                  "</Connection>\n");

    // The rewrite has dropped the logging keys, so reading gives their defaults again.
    WriteConfig(folder.Path(), "", 0);
    EXPECT_THAT(Read(folder.Path()), FieldsAre("", 0, false, 0, ""));
}

TEST_F(ConfigFile, APortIsTheNumberThatItsTextBeginsWithAndNeverWraps)
{
    // Reading is decimal, so 010 is ten and not octal eight. The last three would each wrap to
    // 5000: they are 2^32 + 5000, 5000 - 2^32 and 2^64 + 5000. Out of range gives 0 instead.
    const std::pair<std::string, int> cases[] = {
        {"+5000 tcp", 5000},
        {"010", 10},
        {"-1", -1},
        {"port", 0},
        {"", 0},
        {"4294972296", 0},
        {"-4294962296", 0},
        {"18446744073709556616", 0},
    };
    for (const auto& [text, port] : cases) {
        folder.Write(kFile, "<Connection><LCPXTCPPort>" + text + "</LCPXTCPPort></Connection>");
        EXPECT_EQ(Read(folder.Path()).port, port) << text;
    }
}

TEST_F(ConfigFile, AMalformedFileGivesNothing)
{
    folder.Write(kFile, "<Connection><LCPxIP>10.0.0.7</LCPxIP><LCPXTCPPort>1</LCPXTCPPort></Other>");
    // Both values stand before the wrong closing tag, yet neither is kept.
    EXPECT_THAT(Read(folder.Path()), FieldsAre("", 0, _, _, _));
}

TEST_F(ConfigFile, AFolderThatCannotHoldItIsNoError)
{
    // No folder, a relative one, a file in place of a folder, and a name too long for the file
    // system.
    for (const std::string& path : {std::string(), std::string("relative"), folder.Write("file", "x"),
                                    folder.Path(std::string(2000, 'x'))}) {
        WriteConfig(path, "10.0.0.7", 5100);
        EXPECT_THAT(Read(path), FieldsAre("", 0, _, _, _)) << path;
    }
    // Nothing but the test's own file is there, so no attempt left anything behind.
    EXPECT_THAT(folder.Names(), ElementsAre("file"));
}

// The default folder: on Windows, the host program's name followed by "\..\".
TEST_F(ConfigFile, AFolderMayBeNamedByWayOfAProgramInIt)
{
    folder.Write("console.exe", "MZ");
    // POSIX systems refuse to go through a file by "..", while Windows shortens the text first.
    // The path works on both only if it is shortened before use.
    const std::string path = folder.Path("console.exe/../");

    WriteConfig(path, "10.0.0.7", 5100);
    EXPECT_THAT(folder.Names(), ElementsAre(kFile, "console.exe"));
    EXPECT_THAT(Read(path), FieldsAre("10.0.0.7", 5100, _, _, _));
}

} // namespace
