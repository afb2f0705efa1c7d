/*
 * Plays one cue over a connection of its own and turns what goes wrong into a CueError: no
 * connection, no answer, or an answer that reports a failure.
 */
#include "simulator/cues.h"

#include "rpc/client.h"

namespace simulator {

std::string Cue(std::string cue, std::chrono::seconds patience)
{
    rpc::Client standIn(I_Cues::name, I_Cues::address, I_Cues::port);
    standIn.set_call_timeout(patience);
    try {
        standIn.connect();
    } catch (const rpc::Error& error) {
        throw CueError(error.id(), "no stand-in runs on this computer: nothing takes cues on port " +
                                       std::to_string(I_Cues::port) + " of " + std::string(I_Cues::address));
    }

    std::string failure;
    try {
        // Both strings are in-out parameters, so afterwards cue holds the answer, not what was
        // sent.
        standIn.call(I_Cues::Perform, cue, failure);
    } catch (const rpc::Error& error) {
        // These end the stand-in before it can answer.
        if (cue == "crash" || cue == "exit" || cue == "failed")
            return {};
        throw CueError(error.id(), error.id() == rpc::ErrorId::reply_timeout
                                       ? "the stand-in has not played the cue within " +
                                             std::to_string(patience.count()) + " s"
                                       : "the stand-in broke off before it had played the cue");
    }
    // Thrown outside the try: CueError is itself an rpc::Error, and the handler above would
    // replace its reason.
    if (!failure.empty())
        throw CueError(rpc::ErrorId::servant_exception, failure);
    return cue;
}

} // namespace simulator
