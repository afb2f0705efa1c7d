#pragma once

#include "foundation/fm/path.h"

#include <string>

namespace kvKalvoV9_9::FM {

/// A small file's whole content as a value, which the destructor writes back if it has changed.
/// No failure is reported: a file that cannot be read gives the default. No text may be null.
class KV_API KCStFileWithDefaultValue {
public:
    KCStFileWithDefaultValue(const KCStPath& path, const char* defaultText);
    ~KCStFileWithDefaultValue();

    KV_INLINE_API const std::string& GetValue() const { return m_value; }
    KV_INLINE_API void SetValue(const char* text) { m_value = text; }

private:
    std::string m_loaded;
    std::string m_value;
    KCStPath m_path;
};

} // namespace kvKalvoV9_9::FM
