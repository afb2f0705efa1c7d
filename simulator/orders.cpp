/*
 * Ties the rack host's remote methods to changes of a Show. ServeOrders registers a handler per
 * method on the servant; the handler puts the call into words and passes the receiver an effect to
 * run on the show. An effect changes the show or leaves a notice in the call as its value, and a
 * Refusal thrown on the way becomes the call's code. The helpers ahead of ServeOrders do the
 * checking that ends an order by such a throw.
 */
#include "simulator/orders.h"

#include "remotecontrol/i_kcrpchandler.h"

#include <algorithm>
#include <numeric>

namespace simulator {
namespace {

using Notifier = I_KCRPCNotifier;
using Text = const std::string&;

/// Ends an order with one of the rack host's result codes.
struct Refusal {
    Code code;
};

// Gives an iterator, so that callers can read, assign, erase or insert before the entry. With
// three entries, 0 to 2 pass, while -1 and 3 are refused with the code the caller chose.
template <class List>
auto At(List& list, int position, Code otherwise)
{
    if (position < 0 || position >= std::ssize(list))
        throw Refusal{otherwise};
    return list.begin() + position;
}

auto Rack(Show& show, int index)
{
    return At(show.racks, index, kBadArgument);
}

auto Snapshot(Show& show, int number)
{
    return At(show.snapshots, number, kNoSuchSnapshot);
}

/// Each plug-in of a rack has those of the show.
std::vector<std::string>& PresetsOf(Show& show, int rack)
{
    Rack(show, rack);
    return show.presets;
}

/// Refuses what the show lacks.
template <class List, class Projection = std::identity>
void Known(const List& list, const auto& value, Projection projection = {})
{
    if (std::ranges::find(list, value, projection) == std::ranges::end(list))
        throw Refusal{kBadArgument};
}

void Open(Show& show, Text session)
{
    show.sessions.insert(show.currentSession = session);
    show.dirty = false;
}

void Forget(Show& show, Text session)
{
    if (!show.sessions.erase(session))
        throw Refusal{kBadArgument};
}

void Rename(Show& show, std::string from, Text to)
{
    if (from.empty())
        from = show.currentSession;
    // Forgetting comes before the insert: an unknown name is refused with nothing changed, and a
    // session renamed to its own name stays listed.
    Forget(show, from);
    show.sessions.insert(to);
    if (show.currentSession == from)
        show.currentSession = to;
}

// A number equal to the count appends: with three snapshots, 3 is taken and 4 refused. The name
// comes by value because DuplicateSnapshot passes an element of the very list that grows here.
void InsertSnapshot(Show& show, int number, std::string name)
{
    const bool atEnd = number == std::ssize(show.snapshots);
    show.snapshots.insert(atEnd ? show.snapshots.end() : Snapshot(show, number), std::move(name));
}

void DeleteSnapshots(Show& show, const std::vector<int>& numbers)
{
    // The set drops repeats and runs from the highest number down, so that no erasure shifts a
    // snapshot still to be erased: 1, 3, 1 erases 3 and then 1. A number past the end comes first
    // and is refused before anything is gone.
    for (const int number : std::set(numbers.begin(), numbers.end(), std::greater()))
        show.snapshots.erase(Snapshot(show, number));
}

void NameSnapshots(Show& show, const SNAPSHOTS_BATCH_INFO* batch)
{
    // The two lists are read in pairs, so unequal lengths are refused before a name is written.
    if (!batch || batch->indexes.size() != batch->names.size())
        throw Refusal{kBadArgument};
    for (size_t i = 0; i < batch->indexes.size(); ++i)
        *Snapshot(show, batch->indexes[i]) = batch->names[i];
}

SNAPSHOTS_INFO ListSnapshots(const Show& show)
{
    std::vector<int> numbers(show.snapshots.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    return {int(numbers.size()), rpc::text_list(show.snapshots), numbers};
}

// A number becomes decimal text, a bool 1 or 0, and a string stays itself, each after a blank;
// other types, such as a batch pointer, add nothing. RenameSession with A and B thus reads
// "RenameSession A B".
template <class T>
std::string Word(const T& argument)
{
    if constexpr (std::is_arithmetic_v<T>)
        return ' ' + std::to_string(argument);
    else if constexpr (std::is_same_v<T, std::string>)
        return ' ' + argument;
    else
        return {};
}

template <int Id, class... Params, class Function>
void Serve(rpc::Servant& servant, const Receiver& receiver, const char* name,
           rpc::Method<Id, RequestHandle, Params...> method, Function function)
{
    // The handler outlives Serve and so copies the receiver and the function. The effect, however,
    // refers to the handler's own arguments, so a receiver must run it before returning.
    servant.on(method, [=](RequestHandle handle, Params... arguments) {
        receiver({Id, handle, (std::string(name) + ... + Word(arguments))}, [&](Show& show, Call& call) {
            // Caught inside the effect, a refusal looks to the receiver like an ordinary return,
            // and the call is still recorded and answered.
            try {
                function(show, call, arguments...);
            } catch (const Refusal& refusal) {
                call.code = refusal.code;
            }
        });
    });
}

} // namespace

// Each takes the method's name, its parameters after the handle, and what it does to `show` or gives.
#define PARAMETERS(...) (Show & show, [[maybe_unused]] Call & call __VA_OPT__(, ) __VA_ARGS__)
// The actions are joined by commas and run from left to right, so a check placed first stops those
// after it by throwing.
#define ORDER(method, parameters, ...)                                                                       \
    Serve(servant, receiver, #method, I_KCRPCHandler::method, [] PARAMETERS parameters { __VA_ARGS__; })
// The notice is kept in the call; RackHost::Answer sends it later, ahead of the status. A refusal
// while its arguments are worked out leaves the value unset.
#define QUESTION(method, parameters, give, ...)                                                              \
    ORDER(method, parameters, call.value = MakeNotice(Notifier::give, call.handle, __VA_ARGS__))
#define ACCEPT(method) Serve(servant, receiver, #method, I_KCRPCHandler::method, [](auto&...) {})

void ServeOrders(rpc::Servant& servant, const Receiver& receiver)
{
    ORDER(LoadSession, (Text file, bool, Text), Open(show, file));
    ORDER(LoadSessionEx, (Text file, bool, bool, Text, bool), Known(show.sessions, file), Open(show, file));
    // Without a peer, the saved file becomes the current, clean session; with one, only that
    // peer's mirror state changes. The cast gives both branches the type void.
    ORDER(SaveSession, (Text file, bool, Text peer, unsigned, int),
          peer.empty() ? Open(show, file) : void(show.mirrors[peer] = kReceiving));
    ORDER(NewSession, (Text from), Known(show.templates, from), Open(show, "Untitled"));
    ORDER(DeleteSession, (Text name), Forget(show, name));
    ORDER(RenameSession, (Text from, Text to), Rename(show, from, to));
    QUESTION(GetSessionDirectoryPath, (), GiveSessionDirectoryPath, show.sessionDirectory);
    QUESTION(GetSessionDirtyState, (), GivesessionDirtyState, show.dirty);
    QUESTION(GetListOfSessionTemplates, (), GiveListOfSessionTemplates,
             {int(show.templates.size()), show.templates});
    ACCEPT(RecoverLastKnownGoodState);
    ACCEPT(ShutdownPraxitone);

    ORDER(RecallSnapshot, (int number), Snapshot(show, number), show.currentSnapshot = number);
    ORDER(StoreSnapshot, (), show.dirty = true);
    ORDER(StoreSnapshotAs, (const SNAPSHOTS_BATCH_INFO* batch), NameSnapshots(show, batch));
    ORDER(SetSnapshotName, (const SNAPSHOTS_BATCH_INFO* batch), NameSnapshots(show, batch));
    ORDER(InsertSnapshot, (int number, Text name), InsertSnapshot(show, number, name));
    ORDER(DuplicateSnapshot, (int number), InsertSnapshot(show, number, *Snapshot(show, number)));
    // The two snapshots change places and those between stay: moving 0 to 2 turns A B C into C B
    // A.
    ORDER(MoveSnapshot, (int from, int to), std::iter_swap(Snapshot(show, from), Snapshot(show, to)));
    ORDER(DeleteSnapshot, (int, const std::vector<int>& numbers), DeleteSnapshots(show, numbers));
    ORDER(HighlightSnapshot, (int number), Snapshot(show, number));
    QUESTION(GetSnapshotName, (int number), GiveSnapshotName, *Snapshot(show, number));
    QUESTION(GetListOfSnapshots, (), GiveListOfSnapshots, ListSnapshots(show));
    QUESTION(GetCurrentSnapshotNumber, (), GiveCurrentSnapshotNumber, show.currentSnapshot);

    ORDER(SetRackName, (int rack, Text name), Rack(show, rack)->name = name, show.dirty = true);
    QUESTION(GetRackName, (int rack), GiveRackName, Rack(show, rack)->name);
    QUESTION(GetRacksInfo, (int), GiveRacksInfo, {show.racks});
    QUESTION(GetListOfPresets, (int rack, int, int), GiveListOfPresets, {PresetsOf(show, rack)});
    ORDER(LoadPresetByIndex, (int rack, int, int, int preset),
          At(PresetsOf(show, rack), preset, kBadArgument));
    ORDER(SetRackState, (int rack, int, int, Text), Rack(show, rack));
    ORDER(ShowRackByStartingChannelIndex, (int channel),
          Known(show.racks, channel, &PX_RACK_INFO::startingInputChannel));
    ACCEPT(NavigateRack);
    ORDER(SetPlugState, (int rack, int, int, int), Rack(show, rack));
    ORDER(ControlPluginParameter, (int rack, int, Text, Text, double), Rack(show, rack));
    ACCEPT(ShowPlugin);
    ACCEPT(NavigatePlugin);

    ORDER(SetOperationMode, (int mode), show.operationMode = mode);
    ORDER(SetViewMode, (int mode), show.viewMode = mode);
    ORDER(SetMirroringMode, (int mode), show.mirroringMode = mode);
    QUESTION(GetOperationMode, (), GiveOperationMode, show.operationMode);
    QUESTION(GetViewMode, (), GiveViewMode, show.viewMode);
    QUESTION(GetMirroringMode, (), GiveMirroringMode, show.mirroringMode);
    ACCEPT(TurnAudioOnOff);
    ACCEPT(GiveConsoleChannelsInfo);
    ACCEPT(ChangeControllerValue);
    ACCEPT(SwitchControllerValue);
    ACCEPT(OwnPressAndSpinControl);

    ORDER(AddMirror, (Text peer, int), show.mirrors[peer] = kMirroring);
    ORDER(RemoveMirror, (Text peer), show.mirrors[peer] = kRemoved);
    ORDER(SetVLMirrorState, (Text peer, int state), show.mirrors[peer] = state);
    QUESTION(GetVLMirrorState, (Text peer), GiveVLMirrorState, show.mirrors[peer]);
}

} // namespace simulator
