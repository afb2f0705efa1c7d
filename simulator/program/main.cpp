// PraxitoneVLCI.exe: the stand-in rack host as a process. Its manual is usage.md, which --help prints.
#include "simulator/cues.h"
#include "simulator/program/player.h"
#include "simulator/program/usage.h"

#include <charconv>
#include <future>
#include <iostream>
#include <regex>
#include <span>
#include <sstream>

namespace {

using namespace simulator;

using Words = std::span<char* const>;

/// A command line that usage.md does not describe.
struct Misuse : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// What a command line asks for.
struct Order {
    enum Kind { kHelp, kCue, kRemote, kLaunched } kind = kHelp;
    std::string cue;
    int port = 0;
};

std::string Joined(Words words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text.append(i ? " " : "").append(words[i]);
    return text;
}

int Port(std::string_view text)
{
    constexpr int kHighestPort = 65535;
    int port = 0;
    const char* const end = text.data() + text.size();
    if (const auto read = std::from_chars(text.data(), end, port);
        read.ec != std::errc() || read.ptr != end || port < 1 || port > kHighestPort)
        throw Misuse("not a port from 1 to " + std::to_string(kHighestPort) + ": " + std::string(text));
    return port;
}

/// As a console in launch mode writes it: the session in quotes, "recover" or neither, then options
/// whose values are not quoted, so that a blank in one makes two words of it.
bool IsLaunchLine(Words words)
{
    static const std::regex form("(.+ )?-c.* -t-?[0-9]+ -m-?[0-9]+ -i-?[0-9]+ -r.*");
    return std::regex_match(Joined(words), form);
}

/// The words after the program's name. Throws Misuse.
Order Read(Words words)
{
    const std::string_view first = words.empty() ? "" : words.front();
    if (first == "--help" && words.size() == 1)
        return {Order::kHelp};
    if (first == "--cue") {
        if (words.size() == 1)
            throw Misuse("--cue needs a cue");
        return {Order::kCue, Joined(words.subspan(1))};
    }
    if (first == "--remote") {
        if (words.size() != 2)
            throw Misuse("--remote needs a port, and nothing after it");
        return {Order::kRemote, {}, Port(words[1])};
    }
    if (IsLaunchLine(words))
        return {Order::kLaunched};
    throw Misuse(words.empty() ? "no option given"
                               : "neither an option nor a console's launch line: " + Joined(words));
}

/// Only one takes cues on a computer. What holds their port and does not answer at once is none.
void EnsureNoOtherRuns()
{
    std::string process;
    try {
        process = Cue("process-id", std::chrono::seconds(2));
    } catch (const rpc::Error&) {
        return;
    }
    throw std::runtime_error("another stand-in runs on this computer, as process " + process +
                             ": only one can, for each takes its cues on port " +
                             std::to_string(I_Cues::port) + " of " + std::string(I_Cues::address));
}

/// Runs what opens a port, and says in words what stood in its way.
auto Listening(const std::string& port, auto open)
{
    try {
        return open();
    } catch (const rpc::Error&) {
        throw std::runtime_error("cannot listen on " + port +
                                 ": another program holds it, or Windows has reserved it");
    }
}

std::string Opening()
{
    const char* cues = std::getenv(kOpeningVariable);
    return cues ? cues : "started";
}

/// The cues of the opening, but for those that do nothing when it is played.
std::vector<std::string> OpeningCues()
{
    std::vector<std::string> played;
    std::istringstream cues(Opening());
    for (std::string cue; std::getline(cues, cue, ',');) {
        if (cue != "wait" && cue != "mute")
            played.push_back(cue);
    }
    return played;
}

/// Throws Misuse unless each cue of the opening can be played.
void CheckOpening()
{
    for (const std::string& cue : OpeningCues()) {
        try {
            Check(cue);
        } catch (const std::invalid_argument& refused) {
            throw Misuse(std::string(kOpeningVariable) + " holds what cannot be played: " + refused.what());
        }
    }
}

// What the console does not take ends the opening. A cue that fails otherwise, such as a find that
// finds no console, is said and passed over.
void PerformOpening(RackHost& host)
{
    for (const std::string& cue : OpeningCues()) {
        try {
            Perform(host, cue);
        } catch (const rpc::Error&) {
            throw;
        } catch (const std::exception& error) {
            std::cerr << "the opening's cue " << cue << ": " << error.what() << std::endl;
        }
    }
}

void RunUntilShutDown(RackHost& host, bool launched)
{
    host.OnFirstGreeting([&] { PerformOpening(host); });

    // The console sees a shutdown's completion before it sees the process end.
    std::promise<Call> shutdown;
    host.Intercept(I_KCRPCHandler::ShutdownPraxitone, [&](const Call& call) { shutdown.set_value(call); });

    rpc::Servant servant(I_Cues::name);
    servant.on(I_Cues::Perform, [&](std::string& cue, std::string& failure) {
        try {
            cue = Perform(host, cue);
        } catch (const rpc::Error& error) {
            failure = Unheard(host, error);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    rpc::TcpServer prompter(I_Cues::address);
    Listening("port " + std::to_string(I_Cues::port) + " of " + std::string(I_Cues::address) + " for cues",
              [&] { return prompter.start(std::move(servant), I_Cues::port); });

    if (!launched)
        std::cout << "listening on port " << host.Port() << std::endl;
    else if (Opening() != "mute")
        PublishPort(host.Port());

    host.Answer(shutdown.get_future().get());
    host.Vanish();
}

int Run(const Order& order)
{
    switch (order.kind) {
    case Order::kHelp: std::cout << kUsage; break;
    case Order::kCue: std::cout << Cue(order.cue) << std::endl; break;
    case Order::kRemote: {
        EnsureNoOtherRuns();
        const std::string port = "port " + std::to_string(order.port);
        auto host = Listening(port, [&] { return std::make_unique<RackHost>("0.0.0.0", order.port); });
        RunUntilShutDown(*host, false);
        break;
    }
    case Order::kLaunched: {
        EnsureNoOtherRuns();
        auto host = Listening("a port of 127.0.0.1", [] { return std::make_unique<RackHost>(); });
        RunUntilShutDown(*host, true);
        break;
    }
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int kMisused = 2;
    Order order;
    try {
        order = Read(Words(argv + 1, argv + argc));
    } catch (const Misuse& misuse) {
        std::cerr << "PraxitoneVLCI.exe: " << misuse.what() << "\n\n" << kSynopsis;
        return kMisused;
    }
    try {
        if (order.kind == Order::kRemote || order.kind == Order::kLaunched)
            CheckOpening();
    } catch (const Misuse& misuse) {
        std::cerr << "PraxitoneVLCI.exe: " << misuse.what() << std::endl;
        return kMisused;
    }
    try {
        return Run(order);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
