// Trees to text.
#pragma once

#include "xml/element.h"

#include <iosfwd>

namespace kvKalvoV9_9::XML {

/// Writes the element and its tree, with line feeds and, if `indent`, four blanks a level.
/// With `checkValid`, the line "XML not valid" stands in for each element that is not valid.
/// A tree that holds a byte which XML cannot carry, in a name, a value or a text, writes nothing and
/// sets the stream's failbit.
KV_API void WriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                             unsigned int level);

/// The same, but false at such a byte, with part of the text written, for the caller to throw away.
/// Not exported.
bool TryWriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                         unsigned int level);

inline std::ostream& operator<<(std::ostream& os, const CXMLElement& element)
{
    WriteXMLToStream(os, element, false, true, 0);
    return os;
}

} // namespace kvKalvoV9_9::XML
