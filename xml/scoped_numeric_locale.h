#pragma once

#include "foundation/fixed_string.h"

namespace kvKalvoV9_9::XML {

/// Switches LC_NUMERIC for as long as it lives. That reaches every thread of the process, so the
/// converters do without it.
class KV_API KCScopedNumericLocale {
public:
    explicit KCScopedNumericLocale(const char* name);
    KCScopedNumericLocale(const KCScopedNumericLocale&) = delete;
    KCScopedNumericLocale& operator=(const KCScopedNumericLocale&) = delete;
    ~KCScopedNumericLocale();

private:
    KCFixedString<63> m_previous;
};

} // namespace kvKalvoV9_9::XML
