#include "simulator/cues.h"

#include "rpc/client.h"

namespace simulator {

std::string Cue(std::string cue)
{
    constexpr std::chrono::seconds kLongestCue{60};
    rpc::Client standIn(I_Cues::name, I_Cues::address, I_Cues::port);
    standIn.set_call_timeout(kLongestCue);
    standIn.connect();
    try {
        standIn.call(I_Cues::Perform, cue);
    } catch (const rpc::Error&) {
        const bool leavesNoAnswer = cue == "crash" || cue == "exit" || cue == "failed";
        if (!leavesNoAnswer)
            throw;
        cue.clear();
    }
    return cue;
}

} // namespace simulator
