// From the bytes of the rack host's answer to the bytes of the host's record.
#include "tests/api/wire.h"
#include "tests/support/console/stage.h"

namespace {

using namespace support;
using namespace testing;
using namespace wire;

// The out buffer is filled with this byte before each call, so a byte that the library leaves
// alone can be told from a zero that it wrote.
constexpr char kUntouched = 0x55;
constexpr std::size_t kGuardSize = 8;

// One export that fetches a value, tied to the rack host's method that delivers it. size is the
// full size of the out parameter in bytes. Two getters may share a giveMethod, as GetRacksInfo and
// GetRacksInfoEx do with 25.
struct Getter {
    std::function<int(RPX_HANDLE, void* out)> call;
    std::size_t size;
    int giveMethod;
    /// Records are given without the zeros at their end.
    std::string withoutAnswer;

    // What goes over the wire and the bytes that must then stand in the record, again without the
    // zeros at the end.
    struct Case {
        Node answer;
        std::string record;
        int archiveVersion = 0;
    };
    std::vector<Case> cases;
};

// Joins the numbers' bytes as they lie in memory, so Words(4, 7) gives eight bytes. The fold has
// no start value, so at least one number is needed.
template <class... Numbers>
std::string Words(Numbers... numbers)
{
    return (std::string(rpc::bytes_of(numbers)) + ...);
}

// Cuts as well as pads: a text longer than size loses its end, a shorter one gets zero bytes,
// since resize() fills with '\0'.
std::string Padded(std::string text, std::size_t size)
{
    text.resize(size);
    return text;
}

// Recurses down to 0, so count must not be negative.
std::string Times(int count, const std::string& bytes)
{
    return count == 0 ? "" : bytes + Times(count - 1, bytes);
}

// A rack takes 4 + 64 + 24 = 92 bytes. With the count in front, 64 of them make the 5892 bytes of
// GetRacksInfo. In GetRacksInfoEx each is followed by 40 and 64 bytes more: 4 + 64 * 196 = 12548.
std::string FlatRack(int index, const std::string& name)
{
    return Words(index) + Padded(name, 64) + Words(15, 11, 13, 16, 12, 14);
}

/// Fits the out parameter's type.
struct Out {
    void* memory;
    // The compiler deduces T from the parameter that the export declares, so one void pointer
    // serves for names, numbers and records alike.
    template <class T>
    operator T*() const
    {
        return static_cast<T*>(memory);
    }
};

// Makes a Getter::call with the out parameter last. __VA_OPT__ adds the comma only when there are
// arguments before it, as in GetRackName with its 1.
#define CALL(name, ...)                                                                                      \
    [](RPX_HANDLE core, void* out) { return rpx.name(core, __VA_ARGS__ __VA_OPT__(, ) Out{out}); }

// The rows also fix what happens when a list outgrows its record. Of 200 presets the count says
// 200 and the first 128 are there (4 + 128 * 64 = 8196). Of 65 racks the count says 65 and no rack
// is given at all. Snapshots stop at the shortest of count, names and indexes: a count of 5 with
// one name and two indexes fills one entry.
std::vector<Getter> Getters()
{
    const auto x = [](std::size_t count) { return std::string(count, 'x'); };
    const auto racks = [](const Nodes& list) { return Record({List(list)}); };
    // A field of 64 bytes keeps its closing zero: 63 characters fit whole, the 64th is dropped.
    const std::vector<Getter::Case> names{{"Lead", "Lead"}, {x(63), x(63)}, {x(64), x(63)}};

    // clang-format off
    return {
        {CALL(GetRackName, 1), 64, 9, "", names},
        {CALL(GetSnapshotName, 1), 64, 12, "", names},
        {CALL(GetSessionDirectoryPath), 256, 28, "", {{"a/b\\c/", "a\\b\\c\\"}, {x(300), x(255)}}},
        {CALL(GetOperationMode), 4, 10, Words(0), {{7, Words(7)}}},
        {CALL(GetViewMode), 4, 11, Words(1), {{8, Words(8)}}},
        {CALL(GetMirroringMode), 4, 14, Words(1), {{9, Words(9)}}},
        {CALL(GetCurrentSnapshotNumber), 4, 34, Words(-1), {{10, Words(10)}}},
        {CALL(GetSessionDirtyState), 1, 33, "", {{true, "\1"}, {false, ""}}},
        {CALL(GetListOfPresets, 1, 1, 1), 8196, 35, "", {
            {Record({List({x(64), "b"})}), Words(2) + Padded(x(63), 64) + "b"},
            {Record({List(Nodes(200, "p"))}), Words(200) + Times(128, Padded("p", 64))}}},
        {CALL(GetListOfSessionTemplates), 4164, 32, "", {
            {Record({2, List({x(260), "b", "c"})}), Words(2) + Padded(x(259), 260) + "b"},
            {Record({5, List({"a"})}), Words(5) + "a"},
            {Record({-1, List({"a"})}), Words(-1)},
            {Record({17, List(Nodes(17, "t"))}), Words(17) + Times(16, Padded("t", 260))}}},
        {CALL(GetListOfSnapshots), 68004, 13, "", {
            {Record({2, List({x(64), "b", "c"}), Ints({4, 7, 9})}),
             Words(2) + Padded(Padded(x(63), 64) + "b", 64000) + Words(4, 7)},
            {Record({5, List({"a"}), Ints({4, 7})}), Words(5) + Padded("a", 64000) + Words(4)},
            {Record({5, List({"a", "b"}), Ints({4})}), Words(5) + Padded("a", 64000) + Words(4)},
            {Record({-1, List({"a"}), Ints({4})}), Words(-1)},
            {Record({2, List({std::string("a\0b", 3), ""}), Ints({4, 7})}),
             Words(2) + Padded("a", 64000) + Words(4, 7)},
            {Record({1001, List(Nodes(1001, x(63))), Ints(std::vector(1001, 6))}),
             Words(1001) + Times(1000, Padded(x(63), 64)) + Times(1000, Words(6))}}},
        {CALL(GetRacksInfo), 5892, 25, "", {
            {racks({Rack(4, x(64)), Rack(2, "b")}), Words(2) + FlatRack(4, x(63)) + FlatRack(2, "b")},
            {racks(Nodes(64, Rack(1, "r"))), Words(64) + Times(64, FlatRack(1, "r"))},
            {racks(Nodes(65, Rack(1, "r"))), Words(65)},
            {racks({Record({})}), Words(1, 0) + Padded("", 64) + Words(-1, 0, 0, -1), 2}}},
        {CALL(GetRacksInfoEx), 12548, 25, "", {
            {racks({Rack(4, "a"), Rack(2, "b")}), Words(2) + Padded(FlatRack(4, "a"), 196) + FlatRack(2, "b")},
            {racks({Rack(4, "a", Nodes{"A", "", "B"}, x(64))}),
             Words(1) + FlatRack(4, "a") + Padded("A", 40) + x(63), 1},
            {racks({Rack(4, "a", Nodes(10, "ABCDE"), "e")}),
             Words(1) + FlatRack(4, "a") + Times(8, Padded("ABCD", 5)) + "e", 1},
            {racks(Nodes(65, Rack(1, "r"))), Words(65)}}},
    };
    // clang-format on
}

class Answers : public ConnectedStage {
protected:
    using Give = std::function<void(Caller&, RequestHandle)>;

    /// Lets the rack host give and complete, and compares every byte of the record and some behind it.
    void Expect(const Getter& getter, const Give& give, int code, const std::string& record)
    {
        // For the usual case, where the export returns the very code that the rack host completes
        // with.
        Expect(getter, give, code, code, record);
    }

    // Here code is what the rack host says and result what the export must return. They differ
    // when the library itself finds fault with an answer.
    void Expect(const Getter& getter, const Give& give, int code, int result, const std::string& record)
    {
        host.InterceptAll([&](const simulator::Call& call) {
            // Calls the console on a connection of its own, which lets a test send answers that
            // RackHost::Answer would not.
            Caller rackHost(host.ConsolePort());
            give(rackHost, call.handle);
            // The completion goes last, after whatever give has sent, because it is what ends the
            // request.
            rackHost.Call(0, {call.handle, 2, code});
        });
        std::vector<char> out(getter.size + kGuardSize, kUntouched);
        // The getter returns only when the request is over, so the buffer can be compared at once.
        EXPECT_EQ(getter.call(core, out.data()), result);

        // The padding demands that the library clears the rest of the record: after "Lead" in a
        // name of 64 bytes come 60 zeros, then the eight guard bytes still at 0x55.
        const std::string expected = Padded(record, getter.size) + std::string(kGuardSize, kUntouched);
        // Both sides have the same length, so reaching the end of out means that they are equal.
        // The message names the first differing offset instead of printing up to 68004 bytes.
        const auto difference = std::ranges::mismatch(out, expected).in1;
        EXPECT_TRUE(difference == out.end())
            << "the record of " << getter.size << " bytes from method " << getter.giveMethod << " differs at "
            << difference - out.begin();
    }

    // The function returned holds references to the getter and the row, so both must outlive it.
    // Those in the fixture's getters do.
    static Give Giving(const Getter& getter, const Getter::Case& row)
    {
        return [&](Caller& rackHost, RequestHandle handle) {
            EXPECT_TRUE(rackHost.Call(getter.giveMethod, {handle, row.answer}, row.archiveVersion));
        };
    }

    const std::vector<Getter> getters = Getters();
};

TEST_F(Answers, FillTheWholeRecordAndNoMore)
{
    for (const Getter& getter : getters) {
        for (const Getter::Case& row : getter.cases) {
            SCOPED_TRACE(&row - getter.cases.data());
            Expect(getter, Giving(getter, row), RPX_OK, row.record);
        }
    }
}

// A good value comes first and the failure after it, so the library may not write to the caller's
// memory before it knows the completion.
TEST_F(Answers, LeaveTheRecordAloneAfterAFailure)
{
    for (const Getter& getter : getters)
        Expect(getter, Giving(getter, getter.cases[0]), 3, std::string(getter.size, kUntouched));
}

// The library accepts these answers, as Giving() expects, but the record gets the value for no
// answer, for instance -1 from GetCurrentSnapshotNumber.
TEST_F(Answers, OfAnotherKindOrForAnotherHandleLeaveTheStartValue)
{
    for (const Getter& getter : getters) {
        const auto giveAllElse = [&](Caller& rackHost, RequestHandle handle) {
            // Differs from the handle only above the low 32 bits: 5 becomes 4294967301. A
            // comparison cut to 32 bits would take it for the real one.
            const RequestHandle lookAlike = handle + (RequestHandle{1} << 32);
            for (const Getter& other : getters)
                Giving(other, other.cases[0])(rackHost,
                                              other.giveMethod == getter.giveMethod ? lookAlike : handle);
        };
        Expect(getter, giveAllElse, RPX_OK, getter.withoutAnswer);
    }
}

TEST_F(Answers, ThatCannotBeReadFailTheirRequestEvenBesideAGoodOne)
{
    const Node eightBytes = std::int64_t{2}; // where every answer has a node of another form
    Node nameTooShort;
    // Announces 50 characters and delivers four.
    nameTooShort.content = Node(50u).Bytes() + "Lead";
    Node indexesTooFew = Record({65536u});
    // Announces 65536 indexes and delivers two, behind a count and names that can be read.
    indexesTooFew.content += Words(4, 7);
    // By giveMethod. A getter that is not listed here is tried with the eight bytes alone.
    const std::map<int, Node> unreadable{{9, nameTooShort},
                                         {13, Record({2, List({"a", "b"}), indexesTooFew})}};

    // Which of the rack host's answers the library can read, in the order given.
    const std::vector<bool> stories[] = {{}, {true}, {false}, {false, true}, {true, false}};
    for (const Getter& getter : getters) {
        std::vector<Node> answers{eightBytes};
        if (const auto own = unreadable.find(getter.giveMethod); own != unreadable.end())
            answers.push_back(own->second);
        for (const Node& bad : answers) {
            for (const std::vector<bool>& story : stories) {
                SCOPED_TRACE(Message() << "method " << getter.giveMethod << ", answer " << &bad - &answers[0]
                                       << ", story " << &story - stories);
                const Getter::Case& good = getter.cases[0];
                const auto give = [&](Caller& rackHost, RequestHandle handle) {
                    // The caller learns of each answer whether it could be read, whatever came
                    // before it.
                    for (const bool readable : story)
                        EXPECT_EQ(rackHost.Call(getter.giveMethod, {handle, readable ? good.answer : bad},
                                                good.archiveVersion),
                                  readable);
                };
                // One unreadable answer is enough, before or after a good one: {false, true} and
                // {true, false} end alike.
                const bool refused = std::ranges::find(story, false) != story.end();
                const int result = refused ? RPX_REMOTE_CALL_FAILED : RPX_OK;
                // The rack host completes with 0 in every story, so a failure here is the
                // library's own verdict.
                Expect(getter, give, 0, result,
                       refused         ? std::string(getter.size, kUntouched)
                       : story.empty() ? getter.withoutAnswer
                                       : good.record);
                // The callback must report the same result as the return value, not the 0 that the
                // rack host sent.
                EXPECT_THAT(Heard(), ElementsAre("completion " + std::to_string(result)));
            }
        }
    }

    // The rack host's own failure says more than that.
    const Getter& getter = getters[0];
    const auto giveUnreadable = [&](Caller& rackHost, RequestHandle handle) {
        EXPECT_FALSE(rackHost.Call(getter.giveMethod, {handle, eightBytes}));
    };
    Expect(getter, giveUnreadable, 3, std::string(getter.size, kUntouched));
    EXPECT_THAT(Heard(), ElementsAre("completion 3"));
}

TEST_F(Answers, AreNotTakenFromAStrangerWhoTriesHandles)
{
    // Had handles been counted from 1, every request until then would have had one of these.
    constexpr RequestHandle kTried = 1000;
    for (const Getter& getter : getters) {
        // The stranger's connection is made just like the one in Expect(), so only the handle can
        // keep its answers out.
        const auto strangerGives = [&](Caller&, RequestHandle) {
            Caller stranger(host.ConsolePort());
            for (RequestHandle guess = 1; guess < kTried; ++guess)
                stranger.Tell(getter.giveMethod, {guess, getter.cases[0].answer});
            // Answered only once the library has dealt with all that came before it.
            EXPECT_TRUE(stranger.Call(getter.giveMethod, {kTried, getter.cases[0].answer}));
        };
        // The request itself is not harmed: it still completes with 0 and leaves the start value.
        Expect(getter, strangerGives, RPX_OK, getter.withoutAnswer);
    }
}

} // namespace
