// Whole files as memory objects. These are the only constructors of the library that throw, and they
// do so inline, in the caller's own module: an exception cannot unwind out of the DLL.
#pragma once

#include "foundation/fm/path.h"
#include "foundation/memory_object.h"

#include <exception>
#include <memory>

namespace kvKalvoV9_9::Utils {

/// A file could not be mapped.
class KCMappingError : public std::exception {
public:
    explicit KCMappingError(KTErr error) : m_error(error) {}

    KTErr GetError() const { return m_error; }
    const char* what() const noexcept override { return KTErrName(m_error); }

private:
    KTErr m_error;
};

/// A memory object whose block is a view of a file.
class KV_API KCStMappedMemObj : public KCStConstMemObj {
protected:
    KCStMappedMemObj();
    ~KCStMappedMemObj();

    KTErr MapExisting(const FM::KCStPath& path);
    KTErr MapNew(const FM::KCStPath& path, unsigned int size);

private:
    struct View;
    KTErr Show(std::unique_ptr<View> view, unsigned long long size);

    std::unique_ptr<View> m_view;
};

/// An existing file, which must not be written through the block. An empty file cannot be mapped.
class KV_API KCStFileReadMemObj : public KCStMappedMemObj {
public:
    explicit KCStFileReadMemObj(const FM::KCStPath& path)
    {
        if (const KTErr error = MapExisting(path))
            throw KCMappingError(error);
    }
};

/// A new or truncated file of `size` zero bytes. What is written to the block reaches the file.
class KV_API KCStFileWriteMemObj : public KCStMappedMemObj {
public:
    KCStFileWriteMemObj(const FM::KCStPath& path, unsigned int size)
    {
        if (const KTErr error = MapNew(path, size))
            throw KCMappingError(error);
    }
};

} // namespace kvKalvoV9_9::Utils
