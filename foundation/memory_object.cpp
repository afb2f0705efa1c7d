#include "foundation/memory_object.h"

#include "foundation/heap.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace kvKalvoV9_9::Utils {

KCStConstMemObj::KCStConstMemObj() = default;

KCStConstMemObj::KCStConstMemObj(unsigned int n) : m_block(NewKTPtr(n)), m_size(n) {}

KCStConstMemObj::KCStConstMemObj(const void* data, unsigned int n) : m_size(n)
{
    DuplicateKTPtr(const_cast<void*>(data), n, m_block);
}

KCStConstMemObj::KCStConstMemObj(const KCStConstMemObj& other) : KCStConstMemObj(other.m_block, other.m_size)
{
}

KCStConstMemObj::~KCStConstMemObj()
{
    DisposeKTPtr(m_block);
}

void KCStConstMemObj::Memset(char c)
{
    if (m_block)
        std::memset(m_block, c, m_size);
}

int KCStConstMemObj::Compare(const KCStConstMemObj& a, const KCStConstMemObj& b)
{
    if (a.m_size != b.m_size)
        return static_cast<int>(a.m_size - b.m_size);
    if (a.Empty() || b.Empty())
        return b.Empty() - a.Empty();
    return std::clamp(std::memcmp(a.m_block, b.m_block, a.m_size), -1, 1);
}

KCStMemObj::KCStMemObj() = default;

KCStMemObj::KCStMemObj(unsigned int n) : KCStConstMemObj(n) {}

KCStMemObj::KCStMemObj(const void* data, unsigned int n) : KCStConstMemObj(data, n) {}

KCStMemObj::KCStMemObj(const KCStConstMemObj& other) : KCStConstMemObj(other) {}

KCStMemObj::KCStMemObj(const KCStMemObj& other) : KCStConstMemObj(other) {}

KCStMemObj& KCStMemObj::operator=(const KCStConstMemObj& other)
{
    if (this != &other)
        Assign(static_cast<const char*>(other.GetPtr()), other.GetPtrSize());
    return *this;
}

KCStMemObj& KCStMemObj::operator=(const KCStMemObj& other)
{
    return *this = static_cast<const KCStConstMemObj&>(other);
}

KCStMemObj::~KCStMemObj() = default;

KTErr KCStMemObj::Append(const char* data, unsigned int n)
{
    if (n == 0)
        return eNoErr;
    if (!data)
        return eMemNullPointer;
    if (const KTErr error = Grow(SizeWith(n), data))
        return error;
    std::memmove(Bytes() + m_size, data, n);
    m_size += n;
    return eNoErr;
}

KTErr KCStMemObj::Append(const KCStMemObj& other)
{
    return Append(other.Bytes(), other.m_size);
}

KTErr KCStMemObj::AppendAndReserve(const char* data, unsigned int n)
{
    // Without room for twice the need, there may still be room for the need itself.
    if (SizeWith(n) > m_allocated)
        Grow(2 * SizeWith(n), data);
    return Append(data, n);
}

KTErr KCStMemObj::AppendAndReserve(const KCStMemObj& other)
{
    return AppendAndReserve(other.Bytes(), other.m_size);
}

KTErr KCStMemObj::Assign(const char* data, unsigned int n)
{
    if (!data || n == 0)
        return ResizePtr(0);
    if (const KTErr error = Grow(n, data))
        return error;
    std::memmove(m_block, data, n);
    m_size = n;
    return eNoErr;
}

KTErr KCStMemObj::Assign(const char* first, const char* last)
{
    return Assign(first, static_cast<unsigned int>(last - first));
}

KTErr KCStMemObj::ReservePtr(unsigned int n)
{
    // The size exceeds the allocation only where a constructor got no block.
    return Grow(std::max(n, m_size));
}

KTErr KCStMemObj::ReserveHeadroom(unsigned int n)
{
    return Grow(SizeWith(n));
}

KTErr KCStMemObj::ResizePtr(unsigned int n)
{
    if (const KTErr error = Grow(n))
        return error;
    m_size = n;
    return eNoErr;
}

KTErr KCStMemObj::ResizePtrDelta(unsigned int n)
{
    if (const KTErr error = ReserveHeadroom(n))
        return error;
    m_size += n;
    return eNoErr;
}

KTErr KCStMemObj::ResizePtrAlign(unsigned int n, char fill)
{
    if (n == 0)
        return eGenericErr;
    if (m_size % n == 0)
        return eNoErr;
    const unsigned int pad = n - m_size % n;
    if (const KTErr error = ResizePtrDelta(pad))
        return error;
    std::memset(Bytes() + m_size - pad, fill, pad);
    return eNoErr;
}

void KCStMemObj::DisposePtr()
{
    DisposeKTPtr(m_block);
    m_size = m_allocated = 0;
}

void KCStMemObj::GiveAway(void*& ptr, unsigned int& size)
{
    ptr = std::exchange(m_block, nullptr);
    size = std::exchange(m_size, 0);
    m_allocated = 0;
}

void KCStMemObj::TakeOver(KCStMemObj& other)
{
    KCStMemObj taken;
    Swap(taken, other);
    Swap(taken, *this);
}

void KCStMemObj::Swap(KCStMemObj& a, KCStMemObj& b)
{
    std::swap(a.m_block, b.m_block);
    std::swap(a.m_size, b.m_size);
    std::swap(a.m_allocated, b.m_allocated);
}

KTErr KCStMemObj::Grow(std::uint64_t capacity)
{
    if (capacity <= m_allocated)
        return eNoErr;
    if (capacity > UINT_MAX)
        return eMemOutOfMemory;
    if (const KTErr error = ResizeKTPtr(m_block, static_cast<unsigned int>(capacity)))
        return error;
    m_allocated = static_cast<unsigned int>(capacity);
    return eNoErr;
}

// Data that lies in the block moves with it.
KTErr KCStMemObj::Grow(std::uint64_t capacity, const char*& data)
{
    const auto offset = reinterpret_cast<std::uintptr_t>(data) - reinterpret_cast<std::uintptr_t>(m_block);
    const bool own = offset < m_allocated;
    const KTErr error = Grow(capacity);
    if (own)
        data = Bytes() + offset;
    return error;
}

} // namespace kvKalvoV9_9::Utils
