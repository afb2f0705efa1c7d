#pragma once

#include "foundation/errors.h"

namespace kvKalvoV9_9 {

/// Base of the objects that carry the result of their last operation.
class KV_API KUValidatable {
public:
    KV_INLINE_API KUValidatable(KTErr error = eNoErr) : m_error(error) {}
    KUValidatable(const KUValidatable&) = default;
    KUValidatable& operator=(const KUValidatable&) = default;
    virtual ~KUValidatable();

    /// The object is sound and holds no error.
    KV_INLINE_API bool IsValid() const { return IsValidSelf() && m_error == eNoErr; }
    bool IsValid(KTErr& error) const;

    KV_INLINE_API KTErr GetError() const { return m_error; }
    KV_INLINE_API void SetError(KTErr error) const { m_error = error; }
    KV_INLINE_API const char* ErrorName() const { return KTErrName(m_error); }

protected:
    /// A derived class's own test of soundness.
    KV_INLINE_API virtual bool IsValidSelf() const { return true; }

private:
    mutable KTErr m_error;
};

} // namespace kvKalvoV9_9
