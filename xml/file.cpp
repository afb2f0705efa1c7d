#include "xml/file.h"

#include "xml/names.h"
#include "xml/tree_builder.h"
#include "xml/xmlable.h"

namespace kvKalvoV9_9 {

KCXMLFile::KCXMLFile() = default;

// The root's name is the library's own choice, which Read never looks at: one that a file name with
// blanks gives, the commonest kind, could not be read back.
KCXMLFile::KCXMLFile(const FM::KCStPath& path)
    : m_path(path), m_root(XML::NameAfter(path.GetBase().c_str()).c_str(), "")
{
}

KCXMLFile::KCXMLFile(const KCXMLFile&) = default;
KCXMLFile& KCXMLFile::operator=(const KCXMLFile&) = default;
KCXMLFile::~KCXMLFile() = default;

KTErr KCXMLFile::Read()
{
    if (!m_path.IsValid()) {
        SetError(m_path.GetError());
    } else if (!m_path.IsFile()) {
        SetError(eFMFileNotFound);
    } else {
        m_root.Clear();
        SetError(XML::CXMLTreeBuilder(m_root).BuildFromFile(m_path));
    }
    return GetError();
}

KTErr KCXMLFile::Write()
{
    SetError(m_path.IsValid() ? XML::CXMLTreeBuilder(m_root).WriteToDataFork(m_path) : m_path.GetError());
    return GetError();
}

KTErr XML::ReadKCXMLableFromFile(const FM::KCStPath& path, KCXMLable& object)
{
    CXMLElement root("Untitled", "");
    const KTErr result = CXMLTreeBuilder(root).BuildFromFile(path);
    object.ReadFromXML(&root);
    return result;
}

KTErr XML::WriteKCXMLableToFile(const FM::KCStPath& path, const KCXMLable& object, const char* rootName)
{
    CXMLElement root(rootName, "");
    object.WriteToXML(&root);
    return CXMLTreeBuilder(root).WriteToDataFork(path);
}

} // namespace kvKalvoV9_9
