// Blocks of bytes that know their size. Nothing here throws: a constructor that gets no block
// leaves the object Empty().
#pragma once

#include "foundation/errors.h"

#include <cstdint>

namespace kvKalvoV9_9::Utils {

/// Owns a block of a fixed size.
class KV_API KCStConstMemObj {
public:
    /// Uninitialised.
    explicit KCStConstMemObj(unsigned int n);
    KCStConstMemObj(const void* data, unsigned int n);
    KCStConstMemObj(const KCStConstMemObj& other);
    KCStConstMemObj& operator=(const KCStConstMemObj&) = delete;
    ~KCStConstMemObj();

    KV_INLINE_API void* GetPtr() const { return m_block; }
    KV_INLINE_API unsigned int GetPtrSize() const { return m_size; }
    KV_INLINE_API void* GetPtrEnd() const { return m_block ? Bytes() + m_size : nullptr; }
    KV_INLINE_API bool Empty() const { return m_size == 0 || !m_block; }

    void Memset(char c);

    /// The difference of the sizes; for equal sizes -1, 0 or 1, by unsigned bytes.
    static int Compare(const KCStConstMemObj& a, const KCStConstMemObj& b);

protected:
    KCStConstMemObj();

    char* Bytes() const { return static_cast<char*>(m_block); }

    void* m_block = nullptr;
    unsigned int m_size = 0;
};

/// Owns a block that grows, to exactly what is needed unless a comment says otherwise, and never
/// shrinks. An operation that cannot grow it gives eMemOutOfMemory and changes nothing.
/// The bytes to append or assign may be the object's own.
class KV_API KCStMemObj : public KCStConstMemObj {
public:
    KCStMemObj();
    explicit KCStMemObj(unsigned int n);
    KCStMemObj(const void* data, unsigned int n);
    KCStMemObj(const KCStConstMemObj& other);
    KCStMemObj(const KCStMemObj& other);
    KCStMemObj& operator=(const KCStConstMemObj& other);
    KCStMemObj& operator=(const KCStMemObj& other);
    ~KCStMemObj();

    KV_INLINE_API unsigned int GetAllocatedPtrSize() const { return m_allocated; }

    KTErr Append(const char* data, unsigned int n);
    KTErr Append(const KCStMemObj& other);
    /// Grows to twice what is needed, so that building piece by piece takes linear time.
    KTErr AppendAndReserve(const char* data, unsigned int n);
    KTErr AppendAndReserve(const KCStMemObj& other);

    /// Null data empties the object.
    KTErr Assign(const char* data, unsigned int n);
    KTErr Assign(const char* first, const char* last);

    KTErr ReservePtr(unsigned int n);
    /// Makes room for n bytes after the content.
    KTErr ReserveHeadroom(unsigned int n);

    /// New bytes are uninitialised.
    KTErr ResizePtr(unsigned int n);
    KTErr ResizePtrDelta(unsigned int n);
    /// Pads the content to the next multiple of n, which must not be 0.
    KTErr ResizePtrAlign(unsigned int n, char fill);

    void DisposePtr();
    /// The caller then owns the block, and frees it with DisposeKTPtr.
    void GiveAway(void*& ptr, unsigned int& size);
    void TakeOver(KCStMemObj& other);
    static void Swap(KCStMemObj& a, KCStMemObj& b);

private:
    std::uint64_t SizeWith(unsigned int more) const { return std::uint64_t{m_size} + more; }
    KTErr Grow(std::uint64_t capacity);
    KTErr Grow(std::uint64_t capacity, const char*& data);

    unsigned int m_allocated = m_block ? m_size : 0;
};

} // namespace kvKalvoV9_9::Utils
