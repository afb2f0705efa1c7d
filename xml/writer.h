// Trees to text.
#pragma once

#include "xml/element.h"

#include <iosfwd>

namespace kvKalvoV9_9::XML {

/// Writes the element and its tree, with line feeds and, if `indent`, four blanks a level.
/// With `checkValid`, the line "XML not valid" stands in for each element that is not valid.
KV_API void WriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                             unsigned int level);

inline std::ostream& operator<<(std::ostream& os, const CXMLElement& element)
{
    WriteXMLToStream(os, element, false, true, 0);
    return os;
}

} // namespace kvKalvoV9_9::XML
