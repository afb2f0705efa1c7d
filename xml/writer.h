// Trees to text.
#pragma once

#include "xml/element.h"

#include <iosfwd>

namespace kvKalvoV9_9::XML {

/// Writes the element and its tree, with line feeds and, if `indent`, four blanks a level.
/// With `checkValid`, the line "XML not valid" stands in for each element that is not valid.
///
/// What is written reads back as it is, but for what the reader changes by its own rules (see
/// CXMLTreeBuilder): a text loses the white space at its ends, so " lead" reads back as "lead", and a
/// text that is then four bytes in apostrophes loses those, so "'abcd'" reads back as "abcd". The CDATA
/// flag of an element without a text is not written.
///
/// A tree that would read back otherwise is not written at all, and the stream's failbit is set. So it
/// is for a tree that holds
/// - a name that the parser takes for none (an empty one, one with a blank or markup in it, one that
///   begins with a digit), or two attributes of one name;
/// - a name, a value or a text that is not UTF-8 (a console's code page, or a character cut short at
///   its end), or holds a character that XML cannot carry: NUL, a control other than tab, line feed and
///   carriage return, U+FFFE or U+FFFF;
/// - an attribute string that does not split wholly into records, or that holds other records than were
///   added, where a name or value spilled over its record's border (see CXMLElement::AddAttrib);
/// - an element more than 512 levels below the one written, which a reader at its default parse level
///   leaves out;
/// and for a text that does not fit into memory. Names, values and texts are written with every byte
/// they hold. Tab, line feed and carriage return in a value, and carriage return in a text, are written
/// as references; in a CDATA text, which can hold none, as a reference between two sections.
KV_API void WriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                             unsigned int level);

/// The same, but false for such a tree, with part of the text written, for the caller to throw away.
/// Not exported.
bool TryWriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                         unsigned int level);

inline std::ostream& operator<<(std::ostream& os, const CXMLElement& element)
{
    WriteXMLToStream(os, element, false, true, 0);
    return os;
}

} // namespace kvKalvoV9_9::XML
