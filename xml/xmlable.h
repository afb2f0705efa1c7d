#pragma once

#include "xml/serializer.h"

namespace kvKalvoV9_9::XML {

/// An object that is stored as XML. It names each member once, and that serves reading and writing:
///
///     void SerializeXML(KCXMLSerializer& s) override
///     {
///         s.element_name("Gain", 0).element_content(m_gain).element_end();
///     }
class KV_API KCXMLable {
public:
    KCXMLable();
    KCXMLable(const KCXMLable&);
    KCXMLable& operator=(const KCXMLable&);
    virtual ~KCXMLable();

    /// Must not throw: an exception cannot unwind through the library.
    virtual void SerializeXML(KCXMLSerializer& s);
    /// For writing a const object.
    void SerializeXML(KCXMLSerializer& s) const;

    /// A member that the element lacks keeps its value.
    virtual void ReadFromXML(CXMLElement* element);
    /// Adds to the element, and answers it.
    virtual CXMLElement* WriteToXML(CXMLElement* element) const;
};

} // namespace kvKalvoV9_9::XML
