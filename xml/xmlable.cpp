/*
 * Lets one virtual SerializeXML serve both directions: ReadFromXML passes it a reader on the
 * element, WriteToXML a writer. The base version does nothing, so a class that does not override
 * it stores no members.
 */
#include "xml/xmlable.h"

#include "xml/serializer_reader.h"
#include "xml/serializer_writer.h"

namespace kvKalvoV9_9::XML {

KCXMLable::KCXMLable() = default;
KCXMLable::KCXMLable(const KCXMLable&) = default;
KCXMLable& KCXMLable::operator=(const KCXMLable&) = default;
KCXMLable::~KCXMLable() = default;

void KCXMLable::SerializeXML(KCXMLSerializer&) {}

void KCXMLable::SerializeXML(KCXMLSerializer& s) const
{
    // The cast selects the virtual overload; without it this function would call itself without
    // end.
    const_cast<KCXMLable*>(this)->SerializeXML(s);
}

void KCXMLable::ReadFromXML(CXMLElement* element)
{
    KCXMLSerializerReader reader(element);
    SerializeXML(reader);
}

CXMLElement* KCXMLable::WriteToXML(CXMLElement* element) const
{
    KCXMLSerializerWriter writer(element);
    SerializeXML(writer);
    return element;
}

} // namespace kvKalvoV9_9::XML
