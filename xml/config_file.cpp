#include "xml/config_file.h"

using namespace kvKalvoV9_9;

namespace {

/// A few short keys take a few hundred bytes. What is larger this library has not written, and its tree
/// could take more memory than the host can spare: a tree takes some thirty times the size of its text.
constexpr unsigned long long kLargestFile = 1024 * 1024;

} // namespace

KTErr KCXMLConfigFile::Read()
{
    m_index = {};
    m_dirty = false;
    // Asked of a copy, which keeps a failure to itself: a missing file is for the read to report.
    if (FM::KCStPath(m_path).GetFileSize() > kLargestFile)
        SetError(eGenericErr);
    else if (KCXMLFile::Read() == eNoErr)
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
        // Every byte, as an old key takes it: a NUL is for the writer to refuse, not to end the value.
        m_root.push_back(new XML::CXMLElement(name, value.data(), static_cast<unsigned int>(value.size())));
        m_index.AddEntry(m_root.m_children.back());
    }
    m_dirty = true;
}
