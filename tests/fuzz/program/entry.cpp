// libFuzzer's two entries. It leaves arguments that begin with "--" to us:
//   fuzz --door=NAME [libFuzzer's arguments]    knocks on that door
//   fuzz --door=NAME --seed=FOLDER              writes its seeds there, and ends
#include "tests/fuzz/doors/door.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <span>

namespace {

const fuzz::Door* door = nullptr;

std::string Option(std::span<char*> arguments, std::string_view prefix)
{
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix))
            return std::string(argument.substr(prefix.size()));
    }
    return {};
}

void WriteSeeds(const std::string& folder)
{
    int number = 0;
    for (const std::string& seed : door->seeds())
        std::ofstream(folder + "/seed-" + std::to_string(++number), std::ios::binary) << seed;
}

/// libFuzzer's watchdog is a signal, which would now and then fail a door's own socket call.
bool ResumeCallsAfterAlarms()
{
    struct sigaction action = {};
    sigaction(SIGALRM, nullptr, &action);
    action.sa_flags |= SA_RESTART;
    return sigaction(SIGALRM, &action, nullptr) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values)
{
    const std::span arguments(*values, *count);
    const auto found = std::ranges::find(fuzz::kDoors, Option(arguments, "--door="), &fuzz::Door::name);
    if (found == std::end(fuzz::kDoors)) {
        std::fputs("error: --door=NAME must name a door\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    door = *found;

    if (const std::string folder = Option(arguments, "--seed="); !folder.empty()) {
        WriteSeeds(folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not earlier: libFuzzer sets its handler after LLVMFuzzerInitialize.
    [[maybe_unused]] static const bool resumes = ResumeCallsAfterAlarms();
    door->feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
