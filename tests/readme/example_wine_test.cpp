// README.md's example, built from the README's own text, run as its reader would run it: beside the
// DLL, with the configuration file in the folder that it names.
#include "foundation/system/command_line.h"
#include "include/rpx.h"
#include "platform/module.h"
#include "simulator/rack_host.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace testing;

const std::filesystem::path kShowFolder = "C:\\Show";

struct Outcome {
    int exitCode;
    std::vector<std::string> lines;
};

class ReadmeExample : public Test {
protected:
    ~ReadmeExample() override { std::filesystem::remove_all(kShowFolder); }

    static void WriteConfig(int port)
    {
        std::filesystem::create_directories(kShowFolder);
        std::ofstream(kShowFolder / "RemotePraxitone.config")
            << "<Connection><LCPxIP>127.0.0.1</LCPxIP><LCPXTCPPort>" << port << "</LCPXTCPPort></Connection>";
    }

    static Outcome Run()
    {
        auto program = std::filesystem::path(platform::HostExecutableFileName());
        kvKalvoV9_9::Utils::KCRunCommandLine runner;
        const auto patience = std::chrono::milliseconds(support::kPatience).count();
        EXPECT_EQ(runner.RunWithOptions(program.replace_filename("readme_example.exe").string().c_str(),
                                        nullptr, patience, true, false),
                  kvKalvoV9_9::eNoErr);

        std::string output;
        runner.GetOutput(output);
        Outcome outcome{runner.GetReturnValue(), {}};
        std::istringstream text(output);
        for (std::string line; std::getline(text, line);)
            outcome.lines.push_back(line.substr(0, line.find('\r')));
        return outcome;
    }
};

TEST_F(ReadmeExample, ShowsTheRackNameAndTheCompletionsOfTheStandIn)
{
    simulator::RackHost host;
    WriteConfig(host.Port());

    const Outcome outcome = Run();
    EXPECT_EQ(outcome.exitCode, RPX_OK);
    EXPECT_THAT(outcome.lines, ElementsAre("done: 0", "rack 1 is Vocals", "done: 0"));
    EXPECT_THAT(host.TakeCalls(), IsSupersetOf({"GetRackName 1", "RecallSnapshot 2"}));
}

TEST_F(ReadmeExample, GivesUpWithLinkDownWhenNoRackHostAnswers)
{
    WriteConfig(simulator::RackHost().Port());

    const Outcome outcome = Run();
    EXPECT_EQ(outcome.exitCode, RPX_LINK_DOWN);
    EXPECT_THAT(outcome.lines, IsEmpty());
}

} // namespace
