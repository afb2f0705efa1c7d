// Many callers against a rack host and a network that do everything wrong that they can.
#include "tests/faults/cable.h"
#include "tests/faults/dice.h"
#include "tests/support/console/stage.h"
#include "tests/support/wait.h"

#include <set>

namespace {

using namespace support;
using namespace testing;
using namespace std::chrono_literals;
using simulator::Call;

constexpr int kCallers = 4;
constexpr int kRequests = 400;

// Commands complete with a result that no getter has, so their completions can be told apart.
constexpr int kCommandCode = 40;
constexpr const char* kCommandCompletion = "completion 18";
/// A command's when no rack host can complete it any more.
constexpr const char* kAbandonedCompletion = "completion 35";

/// Every request carries a number of its own as its argument.
int NumberOf(const Call& call)
{
    return std::stoi(call.text.substr(call.text.find(' ')));
}

class Storm : public Stage {
protected:
    void SetUp() override
    {
        Connect();
        toConsole.emplace(host.ConsolePort());
        host.Adopt("127.0.0.1", toConsole->Port());
        Rejoin();
        host.InterceptAll([this](const Call& call) { Misbehave(call); });
        console.During([this](const std::string& line) { InCallback(line); });
    }

    void TearDown() override
    {
        EXPECT_EQ(Release(), RPX_OK);
        host.Vanish();
    }

    // ---- The console

    void Command()
    {
        const int number = ++lastNumber;
        const int result = rpx.ChangeControllerValue(core, number);
        EXPECT_THAT(result, AnyOf(RPX_OK, RPX_BUSY, RPX_LINK_DOWN, RPX_REMOTE_CALL_FAILED));
        if (result == RPX_OK)
            Note(accepted, number);
    }

    void Ask()
    {
        const int number = ++lastNumber;
        char name[RPX_NAME_SIZE] = "untouched";
        const int result = rpx.GetRackName(core, number, name);
        EXPECT_THAT(result, AnyOf(RPX_OK, RPX_BUSY, RPX_LINK_DOWN, RPX_REMOTE_CALL_FAILED, RPX_TIMEOUT));
        EXPECT_EQ(name, result == RPX_OK ? std::to_string(number) : "untouched");
        rightAnswers += result == RPX_OK;
    }

    void InCallback(const std::string& line)
    {
        if (line == kCommandCompletion)
            Note(completed, beingAnswered);
        abandoned += line == kAbandonedCompletion;
        if (received >= kRequests)
            return;
        if (dice.OneIn(4))
            Command();
        if (dice.OneIn(100)) // seldom: the answer may be queued behind this very callback
            Ask();
        if (RPX_SYSTEM_STATUS status; dice.OneIn(4))
            rpx.GetSystemStatus(core, &status);
    }

    // ---- The rack host

    void Misbehave(Call call)
    {
        ++received;
        const bool question = call.method == Handler::GetRackName.id;
        call.code = question ? simulator::kSuccess : kCommandCode;
        if (question)
            call.value =
                simulator::MakeNotice(Notifier::GiveRackName, call.handle, std::to_string(NumberOf(call)));

        if (dice.OneIn(3))
            AnswerWithheld();
        if (dice.OneIn(25))
            (dice.OneIn(2) ? toRackHost : *toConsole).Cut();
        if (dice.OneIn(60))
            host.Later([this] { Rejoin(); });

        // A question that is kept waiting costs its caller two seconds, so that is rare.
        const int rarity = question ? 200 : 8;
        if (dice.OneIn(rarity))
            return;
        if (dice.OneIn(rarity)) {
            const std::scoped_lock lock(mutex);
            withheld.push_back(call);
            return;
        }
        AnswerLater(call);
        if (dice.OneIn(5))
            AnswerLater(call);
    }

    void AnswerLater(const Call& call)
    {
        host.Later([=, this] {
            beingAnswered = NumberOf(call);
            Persist([&] { host.Answer(call); });
            Note(answered, beingAnswered);
        });
    }

    /// The newest first.
    void AnswerWithheld()
    {
        const std::scoped_lock lock(mutex);
        for (; !withheld.empty(); withheld.pop_back())
            AnswerLater(withheld.back());
    }

    void Rejoin()
    {
        if (dice.OneIn(2))
            Persist([&] { host.SayGoodbye(); });
        Persist([&] { host.Send(Notifier::Reconnect, toRackHost.Port(), 0, false); });
    }

    static void Persist(auto send)
    {
        EXPECT_TRUE(Eventually([&] {
            try {
                send();
                return true;
            } catch (const rpc::Error&) {
                return false;
            }
        }));
    }

    void Note(std::multiset<int>& numbers, int number)
    {
        const std::scoped_lock lock(mutex);
        numbers.insert(number);
    }

    Dice dice;
    Cable toRackHost{host.Port()};
    std::optional<Cable> toConsole;
    std::atomic<int> lastNumber, received, rightAnswers, abandoned;
    std::atomic<int> beingAnswered; ///< one at a time, and a command completes within its answer

    std::mutex mutex;
    std::vector<Call> withheld;
    std::multiset<int> accepted, answered, completed;
};

TEST_F(Storm, GettersGetTheirOwnAnswersAndCommandsCompleteOnce)
{
    const auto deadline = std::chrono::steady_clock::now() + 4 * kPatience;
    std::vector<std::jthread> callers(kCallers);
    for (std::jthread& caller : callers) {
        caller = std::jthread([&] {
            while (received < kRequests && std::chrono::steady_clock::now() < deadline) {
                dice.OneIn(2) ? Command() : Ask();
                dice.Dawdle(10ms);
            }
        });
    }
    callers.clear();
    AnswerWithheld();
    host.Settle();
    // The goodbye ends what is still waiting, so from now on every accepted command has ended.
    Persist([&] { host.SayGoodbye(); });

    EXPECT_GE(received, kRequests) << "the link has not come back";
    EXPECT_GT(rightAnswers, 0);
    EXPECT_THAT(completed, Not(IsEmpty()));
    // A command that the library ended when its link went is answered in vain.
    for (const int command : completed) {
        EXPECT_EQ(completed.count(command), 1u) << command;
        EXPECT_TRUE(accepted.contains(command) && answered.contains(command)) << command;
    }
    EXPECT_EQ(completed.size() + abandoned, accepted.size());
}

} // namespace
