// Points, sizes and rectangles.
#pragma once

#include "foundation/export.h"

namespace kvKalvoV9_9 {

template <class T>
struct KCPoint2D {
    T h{};
    T v{};

    bool operator==(const KCPoint2D&) const = default;
};

template <class T>
class KCSize2D {
public:
    KCSize2D() = default;
    KV_TEMPLATE_API KCSize2D(T width, T height) : m_width(width), m_height(height) {}

    KV_TEMPLATE_API T& Width() { return m_width; }
    KV_TEMPLATE_API T Width() const { return m_width; }
    KV_TEMPLATE_API T& Height() { return m_height; }
    KV_TEMPLATE_API T Height() const { return m_height; }

    bool operator==(const KCSize2D&) const = default;

private:
    T m_width{};
    T m_height{};
};

template <class T>
struct KURect {
    T top{};
    T left{};
    T bottom{};
    T right{};

    KV_TEMPLATE_API T Width() const { return static_cast<T>(right - left); }
    KV_TEMPLATE_API T Height() const { return static_cast<T>(bottom - top); }
    KV_TEMPLATE_API void Set(T newTop, T newLeft, T newBottom, T newRight)
    {
        *this = {newTop, newLeft, newBottom, newRight};
    }

    bool operator==(const KURect&) const = default;
};

extern template struct KCPoint2D<short>;
extern template struct KCPoint2D<unsigned short>;
extern template struct KCPoint2D<int>;
extern template struct KCPoint2D<float>;
extern template struct KCPoint2D<double>;

extern template class KCSize2D<unsigned short>;
extern template class KCSize2D<unsigned int>;
extern template class KCSize2D<double>;

extern template struct KURect<short>;
extern template struct KURect<int>;
extern template struct KURect<double>;

} // namespace kvKalvoV9_9
