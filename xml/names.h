// Names of elements and attributes, as the library stores, writes and reads them. Internal.
#pragma once

#include "xml/element.h"

#include <string_view>

namespace kvKalvoV9_9::XML {

/// A name as it is stored, written and looked up, so that all three agree: one of at most 31 bytes as it
/// is, a longer one cut to 31 bytes, or to the start of a well-formed character that the cut would split.
/// A stored name is stored again unchanged.
inline constexpr std::size_t kLongestName = CXMLElement::element_name_max_length;
std::string_view StoredName(std::string_view name);
CXMLElement::Name ElementName(const char* name);

/// Whether the parser takes the text as the name of an element or an attribute. It follows an older
/// edition of XML 1.0 than the newest, in which fewer characters are letters.
bool IsName(std::string_view name);

/// A name that a file's base name gives: each character that cannot stand in a name becomes an
/// underscore, and an underscore goes before a first one that cannot begin a name. A base name that is
/// a name keeps its bytes.
CXMLElement::Name NameAfter(std::string_view base);

} // namespace kvKalvoV9_9::XML
