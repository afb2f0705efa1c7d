#include "xml/converters.h"

#include "xml/value_text.h"

namespace kvKalvoV9_9::XML {

template <class T>
void ReadFromXML_Int(const CXMLElement* element, T& value)
{
    Extract(element->m_text, value);
}

template void ReadFromXML_Int(const CXMLElement*, short&);
template void ReadFromXML_Int(const CXMLElement*, unsigned short&);
template void ReadFromXML_Int(const CXMLElement*, int&);
template void ReadFromXML_Int(const CXMLElement*, unsigned int&);

template <class T>
void ReadFromXML_Float(const CXMLElement* element, T& value)
{
    Extract(element->m_text, value);
}

template void ReadFromXML_Float(const CXMLElement*, float&);
template void ReadFromXML_Float(const CXMLElement*, double&);

void ReadFromXML_Bool(const CXMLElement* element, bool& value)
{
    value = element->m_text != "false" && element->m_text != "no";
}

void ReadFromXML_KCFourCC(const CXMLElement* element, KCFourCC& value)
{
    std::string_view text = element->m_text;
    if (text.starts_with('\'')) {
        text.remove_prefix(1);
        if (text.ends_with('\''))
            text.remove_suffix(1);
    }
    value = KCFourCC::FromText(text);
}

CXMLElement* WriteToXML_KCFourCC(KCFourCC value, CXMLElement* element)
{
    element->m_text = '\'' + std::string(value.GetText().c_str()) + '\'';
    return element;
}

void ReadFromXML_KTPathRef(const CXMLElement* element, FM::KCStPath& value)
{
    if (const FM::KCStPath path(element->m_text.c_str()); path.IsValid())
        value = path;
}

CXMLElement* WriteToXML_KTPathRef(const FM::KCStPath& value, CXMLElement* element)
{
    element->m_text = value.GetPathString().c_str();
    return element;
}

} // namespace kvKalvoV9_9::XML
