// The rack host's news, from its bytes to the host's callbacks and the trace.
#include "tests/api/wire.h"
#include "tests/support/console/stage.h"

namespace {

using namespace support;
using namespace testing;
using namespace wire;

// One call from the rack host and all that must come of it. Rows fill the fields by position, so
// the two trailing numbers are easily confused: "1, 2" at the end of a row means one line that is
// traced even without callbacks, sent with archive version 2.
struct News {
    int method;
    Nodes arguments;
    // Empty where the call has to be accepted without any callback, as for method 3 with {6, 701}:
    // 6 goes with 601 or 602, and 701 belongs to 7.
    Lines heard;
    /// Each line without its "KCRPCCore::", where it has one.
    Lines trace;
    /// How many of those are written although the host has no callbacks.
    int alwaysTraced = 0;
    // Travels with the arguments. The method 29 rows use 0 for a record without a mirroring port,
    // which is then reported as port 0, and 1 for a record that has one.
    int archiveVersion = 0;
};

// Operation("CLOSE_CONSOLE") gives "NotifyRemoteOperation: [KCPX_RC_NOTIFY_CLOSE_CONSOLE]", the
// text as it stands once Trace() has cut the prefix.
std::string Operation(const std::string& tags)
{
    return "NotifyRemoteOperation: [KCPX_RC_NOTIFY_" + tags + "]";
}

// For "a", 5100, 0 and "Connected" the line ends in "Port for Mirroring : [0], Status :
// [Connected]".
std::string LinkTrace(const std::string& address, int port, int mirroringPort, const std::string& status)
{
    return "NotifyPXConnectionStatus: IP Address : [" + address + "], Port : [" + std::to_string(port) +
           "], Port for Mirroring : [" + std::to_string(mirroringPort) + "], Status : [" + status + "]";
}

std::vector<News> AllNews()
{
    // Typed as 64 bits, since a bare 1 would be an int.
    const std::int64_t handle = 1;
    // Goes into three lists of the method 19 row, whose remaining list is empty, so that filled
    // and empty lists are both accepted.
    const Node device =
        Record({"a", "b", "c", "d", 5, true, false, true, false, true, "k", Record(Nodes(8, 1u)), 13});
    const Node devices = List({device});
    // The longest address and machine name that are heard whole. The row that uses them appends
    // "cut" to both and expects exactly these 63 and 127 characters back.
    const std::string longAddress(63, 'a'), longMachine(127, 'm');
    // An empty link record means disconnected, and the units are then reported off before the link
    // itself. The trace of the same row has the link first and the units after it.
    const Lines unitsOff{"ioBoxStatus 0", "fgsStatus 0", "dawStatus 0", "audioStatus 0",
                         "connectionStatus 0  -1 0 "};

    // clang-format off
    return {
        {2, {true, false}, {"sessionOrSnapshotDirty 1 0"}, {"NotifySessionOrSnapshotDirty: false"}},
        {2, {false, true}, {"sessionOrSnapshotDirty 0 1"}, {"NotifySessionOrSnapshotDirty: true"}},
        {4, {42}, {"progress 42"}, {"NotifyProgress: 42"}},
        {7, {5}, {"syncStatus 5"}, {"NotifySyncStatus: true"}},
        {7, {0}, {"syncStatus 0"}, {"NotifySyncStatus: false"}},
        {18, {"p", true}, {"sessionRequireSync p 1"}, {"NotifySessionRequireSync, require=1"}},
        {18, {"p", false}, {"sessionRequireSync p 0"}, {"NotifySessionRequireSync, require=0"}},
        {38, {2}, {"pressAndSpinControlOwnership 2"}, {"NotifyPressAndSpinControlOwnership [owner 2]"}},

        {5, {true}, {"fgsStatus 1"}, {"NotifyFGSStatus: true"}, 1},
        {6, {true}, {"audioStatus 1"}, {"NotifyAudioStatus: true"}, 1},
        {6, {false}, {"audioStatus 0"}, {"NotifyAudioStatus: false"}, 1},
        {8, {true}, {"ioBoxStatus 1"}, {"NotifyIOBoxStatus: true"}, 1},
        {15, {true}, {"dawStatus 1"}, {"NotifyDAWStatus: true"}, 1},

        {3, {6, 601}, {"sessionLoaded 2"}, {Operation("PARAM_SESSION_LOADED PX_NEW_SESSION")}},
        {3, {6, 602}, {"sessionLoaded 1"}, {Operation("PARAM_SESSION_LOADED PX_LOAD_SESSION")}},
        {3, {7, 701}, {"importSession 3"}, {Operation("PARAM_IMPORT_SESSION_STARTED PX_IMPORT_SESSION_STARTED")}},
        {3, {7, 702}, {"importSession 4"}, {Operation("PARAM_IMPORT_SESSION_STARTED PX_IMPORT_SESSION_COMPLETED")}},
        {3, {8, 601}, {"closeConsole"}, {Operation("CLOSE_CONSOLE")}},
        {3, {9, 0}, {"praxitoneNeedsAttention"}, {Operation("PRAXITONE_NEEDS_ATTENTION")}},
        {3, {704, -1}, {"tempoRequest"}, {Operation("TEMPO_REQUEST")}},
        {3, {6, 701}}, {3, {7, 602}}, {3, {5, 601}}, {3, {703, 704}},

        {17, {"p", 0}, {"mirrorStatus p 0"}, {"NotifyMirrorStatus: [p 0]"}},
        {17, {"p", 1}, {"mirrorStatus p 1"}, {"NotifyMirrorStatus: [p 1]"}},
        {17, {"p", 2}, {"mirrorStatus p 2", "sessionRequireSync p 1"},
         {"NotifyMirrorStatus: [p 2]", "NotifySessionRequireSync, require=1"}},
        {17, {"p", 3}, {"mirrorStatus p 0"}, {"NotifyMirrorStatus: [p 0]"}},
        {17, {"p", 4}, {"mirrorStatus p 1"}, {"NotifyMirrorStatus: [p 1]"}},
        {17, {"p", 5}, {"mirrorStatus p 2", "sessionRequireSync p 1"},
         {"NotifyMirrorStatus: [p 2]", "NotifySessionRequireSync, require=1"}},
        {17, {"p", 6}, {"mirrorStatus p 6"}, {"NotifyMirrorStatus: [p 6]"}},
        {17, {"127.0.0.1", 5}, {},
         {"NotifyMirrorStatus: [127.0.0.1 5] It's Stage where PX broken mirror with itself"}, 1},

        {16, {Record({List({Rack(4, "Lead")})})}, {"racksConfigChanged 1"},
         {"NotifyRacksConfigChanged", "Nos of Racks 1",
          "\nRack Index 4, Rack Name : Lead, Rack starting Input channel Index : 15"}},
        {16, {Record({List(Nodes(65, Rack(4, "Lead")))})}, {"racksConfigChanged 65"},
         {"NotifyRacksConfigChanged", "Nos of Racks 65"}},
        {36, {Record({List({Rack(4, "Lead")})}), 7, 8}, {"racksConfigChangedEx 1 7 8"},
         {"NotifyRacksConfigChangedEx"}},

        {29, {Record({5100, true, longMachine + "cut", longAddress + "cut", 5200})},
         {"connectionStatus 1 " + longAddress + " 5100 5200 " + longMachine},
         {LinkTrace(longAddress, 5100, 5200, "Connected")}, 1, 1},
        {29, {Record({5100, true, "m", "a"})}, {"connectionStatus 1 a 5100 0 m"},
         {LinkTrace("a", 5100, 0, "Connected")}, 1, 0},
        {29, {Record({})}, unitsOff,
         {LinkTrace("", -1, 0, "Disconnected"), "NotifyIOBoxStatus: false", "NotifyFGSStatus: false",
          "NotifyDAWStatus: false", "NotifyAudioStatus: false"}, 1, 2},

        {1, {std::int64_t{1234}, 0}, {"completion 0"}, {"NotifyPraxitoneStarted: 0"}},
        {19, {handle, Record({1, 2, "a", "b", "c", "d", devices, devices, List({}), devices})}},
        {20, {handle, 1}}, {21, {handle, 1}}, {22, {handle, "a"}}, {23, {handle, "a"}}, {27, {handle, 1}},
        {24, {handle, Record({List({Record({1, List({"a", "b"})})})})}},
        {26, {handle, Record({true, false, true, false, true, false, 7})}},
    };
    // clang-format on
}

class Notifications : public Stage {
protected:
    // Cuts the common prefix so that the rows can leave it out.
    static Lines Trace()
    {
        const std::string prefix = "KCRPCCore::";
        Lines lines = TakeTrace();
        for (std::string& line : lines) {
            // A line that came without its prefix would look right after the cut below, so it has
            // to be caught before.
            EXPECT_THAT(line, Not(StartsWith("Notify")));
            // Lines such as "Nos of Racks 1" have no prefix; for them this erases zero characters.
            line.erase(0, line.starts_with(prefix) ? prefix.size() : 0);
        }
        return lines;
    }
};

// Callbacks and trace are compared after each call, so a late or extra line fails the row that
// caused it and is not blamed on the next.
TEST_F(Notifications, ReachTheirCallbacksAndTheTrace)
{
    Connect();
    settings.callbacks = {}; // the library has its own copy
    Caller rackHost(host.ConsolePort());
    for (const News& news : AllNews()) {
        SCOPED_TRACE(news.method);
        EXPECT_TRUE(rackHost.Call(news.method, news.arguments, news.archiveVersion));
        EXPECT_EQ(Heard(), news.heard);
        EXPECT_EQ(Trace(), news.trace);
    }
}

TEST_F(Notifications, WithoutCallbacksAreMostlyNotEvenTraced)
{
    // This has to come before Connect, because clearing them afterwards does not reach the copy
    // that the library works with.
    settings.callbacks = {};
    Connect();
    Caller rackHost(host.ConsolePort());
    for (const News& news : AllNews()) {
        SCOPED_TRACE(news.method);
        EXPECT_TRUE(rackHost.Call(news.method, news.arguments, news.archiveVersion));
        // The disconnected row lists five trace lines with alwaysTraced at 1, so its link line
        // alone is expected here; a row with 0 expects an empty trace.
        EXPECT_EQ(Trace(), Lines(news.trace.begin(), news.trace.begin() + news.alwaysTraced));
    }

    EXPECT_EQ(rpx.RemoveMirror(core, "peer"), RPX_OK);
    EXPECT_EQ(rpx.LoadSession(core, "file", "peer"), RPX_OK);
    host.Settle();
    // Only the lines that the exports write themselves may be left. A completion would show up as
    // "RequestCompleted", since Trace() cuts its prefix.
    EXPECT_THAT(Trace(), Each(StartsWith("\nRPX")));
}

TEST_F(Notifications, HandOverTheRacksFlat)
{
    Connect();
    // Archive version 1 goes with the short names and the extended text, which the method 36 row
    // of AllNews() does without at version 0.
    Caller(host.ConsolePort()).Call(36, {Record({List({Rack(4, "Lead", Nodes{"EQ"}, "Wide")})}), 0, 0}, 1);
    const RPX_RACK_INFO_EX rack = console.LastRacks().racks[0];
    // The six channel numbers all differ, so two swapped fields would show. The 15 is the one that
    // the trace calls the starting input channel.
    EXPECT_THAT(rack.rack, FieldsAre(4, StrEq("Lead"), 15, 11, 13, 16, 12, 14));
    EXPECT_STREQ(rack.shortNames[0], "EQ");
    EXPECT_STREQ(rack.extendedText, "Wide");
}

// A refused call must neither reach a callback nor cost the console its ability to take the next
// one.
TEST_F(Notifications, ThatAreUnknownMalformedOrTooLongAreRefused)
{
    Connect();
    Caller rackHost(host.ConsolePort());
    EXPECT_FALSE(rackHost.Call(39, {}));
    EXPECT_FALSE(rackHost.Call(4, {"no number"}));
    EXPECT_FALSE(rackHost.Call(26, {std::int64_t{1}, Record({true})}));
    // Long but still accepted, which shows that the refusal of the next call, about a hundred
    // characters longer, is due to its length. Method 22 has no callback, so nothing is heard of
    // it either.
    EXPECT_TRUE(rackHost.Call(22, {std::int64_t{1}, std::string(102'300, 'x')}));
    EXPECT_FALSE(rackHost.Call(18, {std::string(102'400, 'x'), true}));
    EXPECT_THAT(Heard(), IsEmpty());

    // Comes after the refusals on purpose: the console still has to listen.
    host.Send(Notifier::NotifyProgress, 1);
    EXPECT_THAT(Heard(), ElementsAre("progress 1"));
}

} // namespace
