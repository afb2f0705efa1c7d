/*
 * Hands out the stored error with the verdict, which can be false even when that error is eNoErr.
 */
#include "foundation/validatable.h"

namespace kvKalvoV9_9 {

KUValidatable::~KUValidatable() = default;

bool KUValidatable::IsValid(KTErr& error) const
{
    error = m_error;
    return IsValid();
}

} // namespace kvKalvoV9_9
