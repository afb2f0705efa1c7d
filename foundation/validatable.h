#pragma once

#include "foundation/errors.h"

namespace kvKalvoV9_9 {

/// Base of the objects that carry the result of their last operation.
class KV_API KUValidatable {
public:
    KUValidatable(KTErr error = eNoErr) : m_error(error) {}
    KUValidatable(const KUValidatable&) = default;
    KUValidatable& operator=(const KUValidatable&) = default;
    virtual ~KUValidatable();

    /// The object is sound and holds no error.
    bool IsValid() const { return IsValidSelf() && m_error == eNoErr; }
    bool IsValid(KTErr& error) const;

    KTErr GetError() const { return m_error; }
    void SetError(KTErr error) const { m_error = error; }
    const char* ErrorName() const { return KTErrName(m_error); }

protected:
    /// A derived class's own test of soundness.
    virtual bool IsValidSelf() const { return true; }

private:
    mutable KTErr m_error;
};

} // namespace kvKalvoV9_9
