// PraxitoneVLCI.exe: the stand-in rack host as a process. Its manual is usage.md, which --help prints.
#include "simulator/cues.h"
#include "simulator/program/player.h"
#include "simulator/program/usage.h"

#include <future>
#include <iostream>
#include <sstream>

namespace {

using namespace simulator;

std::string Opening()
{
    const char* cues = std::getenv(kOpeningVariable);
    return cues ? cues : "started";
}

void PerformOpening(RackHost& host)
{
    std::istringstream cues(Opening());
    for (std::string cue; std::getline(cues, cue, ',');) {
        if (cue != "wait")
            Perform(host, cue);
    }
}

void RunUntilShutDown(RackHost& host, bool launched)
{
    host.Intercept(I_KCRPCHandler::InitNotifier,
                   [&](const Call&) { host.Later([&] { PerformOpening(host); }); });

    // The console sees a shutdown's completion before it sees the process end.
    std::promise<Call> shutdown;
    host.Intercept(I_KCRPCHandler::ShutdownPraxitone, [&](const Call& call) { shutdown.set_value(call); });

    rpc::Servant servant(I_Cues::name);
    servant.on(I_Cues::Perform, [&](std::string& cue) { cue = Perform(host, cue); });
    rpc::TcpServer prompter(I_Cues::address);
    prompter.start(std::move(servant), I_Cues::port);

    if (!launched)
        std::cout << "listening on port " << host.Port() << std::endl;
    else if (Opening() != "mute")
        PublishPort(host.Port());

    host.Answer(shutdown.get_future().get());
    host.Vanish();
}

} // namespace

int main(int argc, char** argv)
try {
    const std::string option = argc == 3 ? argv[1] : "";
    if (argc == 2 && argv[1] == std::string_view("--help")) {
        std::cout << kUsage;
    } else if (option == "--cue") {
        std::cout << Cue(argv[2]) << std::endl;
    } else if (option == "--remote") {
        RackHost host("0.0.0.0", std::stoi(argv[2]));
        RunUntilShutDown(host, false);
    } else {
        RackHost host;
        RunUntilShutDown(host, true);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
}
