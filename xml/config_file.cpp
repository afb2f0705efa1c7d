#include "xml/config_file.h"

using namespace kvKalvoV9_9;

KTErr KCXMLConfigFile::Read()
{
    m_index = {};
    m_dirty = false;
    if (KCXMLFile::Read() == eNoErr)
        m_index.MapElement(&m_root, 1);
    return GetError();
}

KTErr KCXMLConfigFile::Write()
{
    if (IsValid() && m_dirty) {
        KCXMLFile::Write();
        m_dirty = false;
    }
    return GetError();
}

bool KCXMLConfigFile::GetElementText(const char* name, std::string& value)
{
    return m_index.GetElementText(name, value) == eNoErr;
}

void KCXMLConfigFile::SetElementText(const char* name, const std::string& value)
{
    if (XML::CXMLElement* const key = m_index.FindElement(name)) {
        if (key->m_text == value)
            return;
        key->m_text = value;
    } else {
        m_root.push_back(new XML::CXMLElement(name, value.c_str()));
        m_index.AddEntry(m_root.m_children.back());
    }
    m_dirty = true;
}
