#include "foundation/fm/file_with_default_value.h"

#include "foundation/fm/file.h"

namespace kvKalvoV9_9::FM {

KCStFileWithDefaultValue::KCStFileWithDefaultValue(const KCStPath& path, const char* defaultText)
    : m_path(path)
{
    if (!m_path.IsFile() || KCStFileRead(m_path).ReadToStdString(m_loaded) != eNoErr)
        m_loaded = defaultText;
    m_value = m_loaded;
}

KCStFileWithDefaultValue::~KCStFileWithDefaultValue()
{
    if (m_value != m_loaded)
        KCStFileCreate(m_path, eCreateOrTruncate, eWriteOnly, kDefaultFileMode).WriteFromString(m_value);
}

} // namespace kvKalvoV9_9::FM
