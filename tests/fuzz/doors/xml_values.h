#pragma once

#include "xml/element.h"

namespace fuzz {

/// Reads the element with every converter, and writes what each has read.
void ConvertEveryWay(const kvKalvoV9_9::XML::CXMLElement& element);

/// Reads an object with every kind of member from the element, and writes it into a new one.
kvKalvoV9_9::XML::CXMLElement Reserialized(kvKalvoV9_9::XML::CXMLElement& element);

} // namespace fuzz
