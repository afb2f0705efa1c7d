// The one road that every request takes, from the state checks to the host's completion callback.
#include "remotecontrol/core/core.h"
#include "remotecontrol/debug_trace.h"

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds kAnswerTimeout{2000};

struct Translation {
    int rackHostCode;
    int result;
};

constexpr Translation kTranslations[] = {
    {0, RPX_OK},
    {2, RPX_OUT_OF_MEMORY},
    {3, RPX_BAD_ARGUMENT},
    {13, 8},
    {15, RPX_START_FAILED},
    {17, RPX_TIMEOUT},
    {20, 36},
    {36, 26},
    {38, RPX_SNAPSHOT_OUT_OF_RANGE},
    {39, RPX_SNAPSHOT_NOT_LISTED},
    {40, 18},
    {41, 20},
    {42, 12},
    {43, 11},
    {44, 39},
    {46, 19},
    {47, 21},
    {49, 22},
    {50, 23},
    {51, 24},
    {52, 25},
    {53, 27},
    {54, 28},
    {55, RPX_SHUTDOWN_REFUSED},
    {56, RPX_WRONG_MIRROR_STATE},
    {61, 37},
    {62, 38},
    {63, 40},
};

} // namespace

int KCRPCCore::CheckState() const
{
    const auto flags = m_state.Get();
    if (!flags.initialised || flags.destroying)
        return RPX_NOT_INITIALIZED;
    if (!flags.ready)
        return RPX_NOT_READY;
    return m_link.IsUp() ? RPX_OK : RPX_LINK_DOWN;
}

int KCRPCCore::Admitted(CoreState::Turn turn, const std::function<int()>& operation)
{
    if (const int refusal = CheckState())
        return refusal;
    const CoreState::BusyMark mark(m_state, turn);
    if (!mark)
        return RPX_BUSY;
    // A turn that has been waited for may find the link gone.
    const int refusal = turn == CoreState::Turn::Await ? CheckState() : RPX_OK;
    return refusal ? refusal : operation();
}

int KCRPCCore::Deliver(const LiveRequests::Request& request, TraceNames names, const RemoteCall& call)
{
    auto connection = m_link.Current();
    return connection ? DeliverOn(std::move(connection), request, names, call) : RPX_LINK_DOWN;
}

int KCRPCCore::DeliverOn(std::shared_ptr<Connection> connection, const LiveRequests::Request& request,
                         TraceNames names, const RemoteCall& call)
{
    // Live before it is sent: the answer may arrive before the call returns.
    const RequestHandle handle = m_requests.AddRequest(request, connection->GetNumber());
    const auto withdraw = [&](int result) {
        // A command whose completion has come was carried out, whatever became of the call after.
        const bool completed = !m_requests.RemoveRequest(handle) && request->mode != Mode::CallerWaits;
        return completed ? RPX_OK : result;
    };
    try {
        const auto sent = Liveness::Clock::now();
        call(*connection, handle);
        if (request->mode == Mode::CallerWaits)
            connection->Owe(sent);
    } catch (const Connection::StillGreeting&) {
        return withdraw(RPX_BUSY);
    } catch (const Connection::GivenUp&) {
        return withdraw(RPX_LINK_DOWN);
    } catch (const rpc::Error&) {
        DebugTrace("\n%s : Remote Call %s failed", names.operation, names.method);
        return withdraw(RPX_REMOTE_CALL_FAILED);
    } catch (...) {
        DebugTrace("\n%s: Remote Call %s failed", names.operation, names.method);
        return withdraw(RPX_INTERNAL_ERROR);
    }
    connection = nullptr;
    return CompleteOrQueueRequest(handle, *request);
}

int KCRPCCore::CompleteOrQueueRequest(RequestHandle handle, KCRemoteRequest& request)
{
    if (request.mode != Mode::CallerWaits)
        return m_requests.Accept(handle) ? RPX_OK : RPX_LINK_DOWN;
    m_requests.Wait(handle, request, kAnswerTimeout,
                    [&](int progress) { RequestProgress(request, progress); });
    RequestCompleted(request);
    return request.result;
}

void KCRPCCore::UpdateStatus(RequestHandle handle, int statusNumber, int code)
try {
    const CallbackGate::Pass pass{m_host.Gate()};
    if (!pass) // the release ends the request
        return;
    const auto status = static_cast<Status>(statusNumber);
    const auto request =
        m_requests.SetStatus(handle, status, status == Status::Done ? TranslateRemoteError(code) : code);
    if (!request)
        return;
    if (status == Status::Done)
        RequestCompleted(*request);
    else if (IsProgress(status))
        RequestProgress(*request, code);
} catch (...) {
    DebugTrace("\n%s : Could not update the status of Remote Request!", "KCRPCCore::UpdateStatus");
}

void KCRPCCore::RequestProgress(const KCRemoteRequest& request, int progress)
{
    if (request.reporting != Reporting::Nothing)
        m_host[&RPX_CALLBACK_TABLE::progressProc](progress);
}

void KCRPCCore::RequestCompleted(const KCRemoteRequest& request)
{
    // What a rack host's answer means; one that never came means nothing.
    if (!request.abandoned) {
        if (const auto* load = dynamic_cast<const KCLoadSessionFromIPAddressRequest*>(&request))
            ReportSessionSynced(load->peer);
        if (request.action == Action::ShutdownPraxitone && request.result != RPX_SHUTDOWN_REFUSED)
            m_state.ShutdownCompleted();
    }

    const auto completion = m_host[&RPX_CALLBACK_TABLE::completionProc];
    if (completion && request.reporting == Reporting::All) {
        DebugTrace("%s: Remote Action : %d Result : %d", "KCRPCCore::RequestCompleted",
                   static_cast<int>(request.action), request.result);
        completion(request.result);
    }
}

// Any getter will do, and this one costs the rack host least. Sent as a command of the library's
// own, it waits for nobody, reaches no callback, and ends with its connection if it is never answered.
void KCRPCCore::AskForACallBack(std::shared_ptr<Connection> connection)
try {
    const auto request =
        std::make_shared<KCRemoteRequest>(Action::GetOperationMode, Mode::ReportLater, Reporting::Nothing);
    DeliverOn(
        std::move(connection), request, {"KCRPCCore::GetOperationMode", "GetOperationMode"},
        [](Connection& on, RequestHandle handle) { on.Call(I_KCRPCHandler::GetOperationMode, handle); });
} catch (...) {
    // Memory ran short: the rack host may still call of its own accord, and is greeted again.
}

// Taking a command out and reporting it is one step, which a release waits for or does itself:
// a command taken out and then barred from the host would have no completion.
void KCRPCCore::EndCommandsSentBefore(Connection::Number firstLive)
{
    const CallbackGate::Pass pass{m_host.Gate()};
    if (!pass)
        return;
    for (const auto& request : m_requests.Abandon(firstLive))
        RequestCompleted(*request);
}

int KCRPCCore::TranslateRemoteError(int code)
{
    const auto* found = std::ranges::find(kTranslations, code, &Translation::rackHostCode);
    return found == std::end(kTranslations) ? RPX_FAILED : found->result;
}
