#include "foundation/geometry.h"

namespace kvKalvoV9_9 {

template struct KCPoint2D<short>;
template struct KCPoint2D<unsigned short>;
template struct KCPoint2D<int>;
template struct KCPoint2D<float>;
template struct KCPoint2D<double>;

template class KCSize2D<unsigned short>;
template class KCSize2D<unsigned int>;
template class KCSize2D<double>;

template struct KURect<short>;
template struct KURect<int>;
template struct KURect<double>;

} // namespace kvKalvoV9_9
