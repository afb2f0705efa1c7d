#include "audionode/diagnostics/logger.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/posix_time/time_formatters.hpp>

namespace Voxlane {
namespace {

constexpr const char* level_names[] = {"FRAME", "TRACE", "WARN", "BUG", "FATAL"};

/// Leaves nothing behind when the library is unloaded.
struct logger_owner_type {
    ~logger_owner_type() { logger_type::instance(/*destroy=*/true); }

    std::atomic<logger_type*> m_logger{nullptr};
};

constinit logger_owner_type owner;

} // namespace

logger_type* logger_type::instance(bool destroy)
{
    if (destroy) {
        delete owner.m_logger.exchange(nullptr);
        return nullptr;
    }
    logger_type* logger = owner.m_logger;
    if (logger)
        return logger;
    std::unique_ptr<logger_type> made(new logger_type);
    return owner.m_logger.compare_exchange_strong(logger, made.get()) ? made.release() : logger;
}

bool logger_type::open(const std::string& path, log_level threshold)
{
    const kvThread::ScopedLock lock(m_mutex);
    m_stream = std::ofstream(path, std::ios::app);
    m_threshold = threshold;
    return m_open = m_stream.is_open();
}

bool logger_type::accepts(log_level level) const
{
    return m_open && m_threshold <= level && (level != log_level::frame || m_frame_trace);
}

void logger_type::begin_line(log_level level, const char* category)
{
    m_stream << to_simple_string(boost::posix_time::microsec_clock::local_time()) << " [" << category << "] ["
             << level_names[static_cast<int>(level)] << "] ";
}

} // namespace Voxlane
