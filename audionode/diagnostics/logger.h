#pragma once

#include "foundation/threads/mutex.h"

#include <atomic>
#include <fstream>
#include <string>

namespace Voxlane {

enum class log_level { frame, trace, warn, bug, fatal };

/// The process's levelled log. It writes nothing until it is opened, and the library never opens it.
class logger_type {
public:
    /// Makes the logger on first use. With `destroy`, for when nobody writes, deletes it and answers null.
    static logger_type* instance(bool destroy = false);

    virtual ~logger_type() = default;

    /// From now on, lines of the threshold's level and above are appended to the file.
    bool open(const std::string& path, log_level threshold);

    /// Frame-level lines need this switch besides.
    void set_frame_trace(bool on) { m_frame_trace = on; }

    bool accepts(log_level level) const;

    template <class... Parts>
    void write_line(log_level level, const Parts&... parts)
    {
        if (!accepts(level))
            return;
        const kvThread::ScopedLock lock(m_mutex);
        begin_line(level, "General");
        (m_stream << ... << parts) << std::endl;
    }

private:
    logger_type() = default;

    void begin_line(log_level level, const char* category);

    std::atomic<log_level> m_threshold{log_level::trace};
    std::atomic<bool> m_frame_trace{false};
    std::ofstream m_stream;
    std::atomic<bool> m_open{false};
    kvThread::ThreadMutex m_mutex;
};

template <class... Parts>
void log_line(log_level level, const Parts&... parts)
{
    logger_type::instance()->write_line(level, parts...);
}

/// Switches frame-level lines on for a scope.
class [[nodiscard]] scoped_frame_trace_type : kvThread::noncopyableobject {
public:
    scoped_frame_trace_type() { logger_type::instance()->set_frame_trace(true); }
    ~scoped_frame_trace_type() { logger_type::instance()->set_frame_trace(false); }
};

} // namespace Voxlane
