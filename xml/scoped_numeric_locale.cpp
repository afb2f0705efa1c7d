/*
 * Copies the current LC_NUMERIC name before switching, since later setlocale calls may overwrite
 * it, and restores it on destruction.
 */
#include "xml/scoped_numeric_locale.h"

#include <clocale>

namespace kvKalvoV9_9::XML {

KCScopedNumericLocale::KCScopedNumericLocale(const char* name)
    : m_previous(std::setlocale(LC_NUMERIC, nullptr))
{
    std::setlocale(LC_NUMERIC, name);
}

KCScopedNumericLocale::~KCScopedNumericLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
}

} // namespace kvKalvoV9_9::XML
