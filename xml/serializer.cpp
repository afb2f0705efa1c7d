/*
 * Starts both the root and the current element at the given one.
 */
#include "xml/serializer.h"

namespace kvKalvoV9_9::XML {

KCXMLSerializer::KCXMLSerializer(CXMLElement* element) : m_root(element), m_current(element) {}

KCXMLSerializer::~KCXMLSerializer() = default;

} // namespace kvKalvoV9_9::XML
