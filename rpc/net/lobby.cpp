/*
 * Accepts connections and watches those without a whole request, on a single thread. run() repeats
 * attend(), which waits for readable sockets, reads from waiting sessions, takes back returned
 * ones and accepts new ones. A session with work leaves through the forward callback; readmit()
 * queues it again under the lock and rings the bell to wake the thread.
 */
#include "rpc/net/lobby.h"

#include <algorithm>

namespace rpc::net {
namespace {

/// After the system ran out of something, so as not to spin on it.
constexpr std::chrono::milliseconds pause_after_failure{20};

/// Accepted in one go, before those already waiting are heard again.
constexpr int arrivals_per_round = 32;

} // namespace

Lobby::Lobby(Context& context, const tcp::endpoint& endpoint, std::size_t longest_request, Forward forward)
    : m_longest_request(longest_request), m_forward(std::move(forward)), m_acceptor(context.io),
      m_bell(context)
{
    open(m_acceptor, endpoint.protocol());
    // An IPv6 endpoint then takes IPv4 callers too.
    if (endpoint.address().is_v6())
        m_acceptor.set_option(asio::ip::v6_only(false));
    m_acceptor.bind(endpoint);
    m_acceptor.listen();
    m_acceptor.non_blocking(true);
    m_endpoint = m_acceptor.local_endpoint();
}

bool Lobby::start()
{
    return m_worker.start([this] { run(); });
}

void Lobby::stop()
{
    // Before the ring: otherwise the thread could wake, silence the bell, see no stop and wait
    // again.
    m_worker.request_stop();
    m_bell.ring();
    m_worker.stop();
}

void Lobby::readmit(SessionPtr session)
{
    const std::scoped_lock lock(m_monitor);
    m_returning.push_back(std::move(session));
    m_bell.ring();
}

void Lobby::run()
{
    while (!m_worker.stop_requested()) {
        try {
            attend();
        } catch (const std::exception&) {
            m_worker.sleep(pause_after_failure);
        }
    }
    std::error_code ignored;
    m_acceptor.close(ignored);
    m_waiting.clear();
    const std::scoped_lock lock(m_monitor);
    m_returning.clear();
}

void Lobby::attend()
{
    // Positions in watched; the session m_waiting[i] is at 2 + i.
    enum { bell, door, first_session };
    std::vector<platform::WatchedSocket> watched{{m_bell.handle()}, {handle_of(m_acceptor)}};
    for (const SessionPtr& session : m_waiting)
        watched.push_back({session->stream().handle()});
    if (!platform::WaitForReadableSockets(watched))
        throw Error(ErrorId::receive_failed);

    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        if (watched[first_session + i].readable)
            hear(m_waiting[i]);
    }
    // Not sooner, since removing or seating a session shifts the positions that watched refers to.
    std::erase(m_waiting, nullptr);

    if (watched[bell].readable) {
        const std::scoped_lock lock(m_monitor);
        // readmit() rings under this same lock, so no ring is silenced while its session is left
        // behind.
        m_bell.silence();
        for (SessionPtr& session : std::exchange(m_returning, {}))
            seat(std::move(session));
    }
    if (watched[door].readable)
        accept();
}

// Leaves null where the session has moved on or ended.
void Lobby::hear(SessionPtr& session)
{
    try {
        // A closed connection also counts as readable; receive() then throws and the session ends.
        session->receive();
        if (session->has_work())
            m_forward(std::move(session));
    } catch (const std::exception&) {
        session.reset();
    }
}

void Lobby::accept()
{
    for (int arrivals = 0; arrivals < arrivals_per_round; ++arrivals) {
        const platform::Socket handle = platform::AcceptPrivateSocket(handle_of(m_acceptor));
        if (handle == platform::kNoSocket) {
            if (arrivals == 0)
                m_worker.sleep(pause_after_failure);
            return;
        }
        try {
            // The socket now owns the handle, and closes it if remote_endpoint() throws.
            tcp::socket socket(m_acceptor.get_executor(), m_endpoint.protocol(), handle);
            Caller caller{caller_text(socket.remote_endpoint().address())};
            seat(std::make_unique<Session>(std::move(caller), std::move(socket), m_longest_request));
        } catch (const std::system_error&) {
            // It has left already.
        }
    }
}

void Lobby::seat(SessionPtr session)
{
    if (m_waiting.size() == capacity) {
        // With 512 waiting, a first stranger at index 447 is 65 from the end, more than 64, and is
        // displaced. At 448 it is spared and the longest-waiting session goes instead, as it does
        // when there is no stranger and the distance is 0.
        const auto stranger = std::ranges::find(m_waiting, false, &Session::is_proven);
        // The last few strangers may be newcomers that have had no turn to speak.
        const bool has_had_a_turn = m_waiting.end() - stranger > 2 * arrivals_per_round;
        m_waiting.erase(has_had_a_turn ? stranger : m_waiting.begin());
    }
    m_waiting.push_back(std::move(session));
}

} // namespace rpc::net
