#include "xml/converters.h"

#include "foundation/fm/utf8_text.h"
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
    value = FourCCFromText(element->m_text);
}

CXMLElement* WriteToXML_KCFourCC(KCFourCC value, CXMLElement* element)
{
    element->m_text = FourCCText(value, Apostrophes::Always);
    return element;
}

// Here the ANSI texts of the file manager meet the UTF-8 ones of the tree.

void ReadFromXML_KTPathRef(const CXMLElement* element, FM::KCStPath& value)
{
    // A path would end at a NUL, and name another file.
    if (element->m_text.find('\0') != std::string::npos)
        return;
    if (const auto text = FM::Utf8ToPathText(element->m_text))
        if (const FM::KCStPath path(text->c_str()); path.IsValid())
            value = path;
}

CXMLElement* WriteToXML_KTPathRef(const FM::KCStPath& value, CXMLElement* element)
{
    // A text that cannot be converted is kept as it is, and so refused by the writer if it is not UTF-8.
    const FM::KCPathString text = value.GetPathString();
    element->m_text = FM::PathTextToUtf8(text.c_str()).value_or(text.c_str());
    return element;
}

} // namespace kvKalvoV9_9::XML
