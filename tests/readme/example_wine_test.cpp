// README.md's example and rpx.h's look-up, built from their own text and run as their reader would run
// them: beside the DLL, with the configuration file in the folder that the example names, and the
// example beside the stand-in rack host that a console's maker gets.
#include "foundation/system/command_line.h"
#include "include/rpx.h"
#include "platform/module.h"
#include "simulator/cues.h"
#include "simulator/rack_host.h"
#include "tests/support/stand_in_program.h"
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

std::string Beside(const char* name)
{
    return std::filesystem::path(platform::HostExecutableFileName()).replace_filename(name).string();
}

/// Runs a program that stands beside this one, and takes what it prints line by line.
Outcome RunBeside(const char* name)
{
    kvKalvoV9_9::Utils::KCRunCommandLine runner;
    const auto patience = std::chrono::milliseconds(support::kPatience).count();
    EXPECT_EQ(runner.RunWithOptions(Beside(name).c_str(), nullptr, patience, true, false),
              kvKalvoV9_9::eNoErr);

    std::string output;
    runner.GetOutput(output);
    Outcome outcome{runner.GetReturnValue(), {}};
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);)
        outcome.lines.push_back(line.substr(0, line.find('\r')));
    return outcome;
}

class ReadmeExample : public Test {
protected:
    ~ReadmeExample() override { std::filesystem::remove_all(kShowFolder); }

    static void WriteConfig(int port)
    {
        std::filesystem::create_directories(kShowFolder);
        std::ofstream(kShowFolder / "RemotePraxitone.config")
            << "<Connection><LCPxIP>127.0.0.1</LCPxIP><LCPXTCPPort>" << port << "</LCPXTCPPort></Connection>";
    }
};

TEST_F(ReadmeExample, ShowsTheRackNameAndTheCompletionsOfTheStandIn)
{
    constexpr int port = 5100;
    const support::StandInProgram standIn(port);
    WriteConfig(port);

    const Outcome outcome = RunBeside("readme_example.exe");
    EXPECT_EQ(outcome.exitCode, RPX_OK);
    // The stand-in's start report, the getter's completion, and then the recall's.
    EXPECT_THAT(outcome.lines, ElementsAre("done: 0", "done: 0", "rack 1 is Vocals", "done: 0"));
    // The recall looks its snapshot up in the list first.
    EXPECT_EQ(simulator::Cue("calls"),
              "InitNotifier Front of house\nGetRackName 1\nGetListOfSnapshots\nRecallSnapshot 2");
}

TEST_F(ReadmeExample, GivesUpWithLinkDownWhenNoRackHostAnswers)
{
    WriteConfig(simulator::RackHost().Port());

    const Outcome outcome = RunBeside("readme_example.exe");
    EXPECT_EQ(outcome.exitCode, RPX_LINK_DOWN);
    EXPECT_THAT(outcome.lines, IsEmpty());
}

TEST(HeaderExample, LooksAFunctionUpByItsPlainNameInCAndInCpp)
{
    for (const char* program : {"header_example_c.exe", "header_example_cpp.exe"})
        EXPECT_EQ(RunBeside(program).exitCode, 0) << program;
}

} // namespace
