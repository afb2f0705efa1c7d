#pragma once

#include "foundation/fm/path.h"
#include "xml/element.h"

namespace kvKalvoV9_9 {

/// A tree and the file it is kept in. The error is the result of the last Read or Write.
class KV_API KCXMLFile : public KUValidatable {
public:
    /// Names the root after the file, without its extension: each character that cannot stand in a name
    /// becomes an underscore, and an underscore goes before a first one that cannot begin a name, so
    /// that "My Show.xml" gives My_Show. Does not touch the file.
    explicit KCXMLFile(const FM::KCStPath& path);
    KCXMLFile(const KCXMLFile& other);
    KCXMLFile& operator=(const KCXMLFile& other);
    ~KCXMLFile() override;

    /// Replaces the tree, unless the path is not valid or names no file (eFMFileNotFound).
    /// A file that stops early gives 0, with the root at eXMLElementIncomplete.
    virtual KTErr Read();
    /// Leaves either the old file or the whole new one, which has no declaration.
    /// The root is at eXMLElementIncomplete afterwards, or at eXMLTreeNotValid with that result for a
    /// tree that could not be read back as it would be written (see WriteXMLToStream).
    virtual KTErr Write();

    KV_INLINE_API const FM::KCStPath& GetFilePath() const { return m_path; }
    KV_INLINE_API XML::CXMLElement& GetXML() { return m_root; }

protected:
    KCXMLFile();

    FM::KCStPath m_path;
    XML::CXMLElement m_root;
};

namespace XML {

class KCXMLable;

/// The object reads whatever was built, also after a failure.
KV_API KTErr ReadKCXMLableFromFile(const FM::KCStPath& path, KCXMLable& object);
/// As CXMLTreeBuilder::WriteToDataFork.
KV_API KTErr WriteKCXMLableToFile(const FM::KCStPath& path, const KCXMLable& object, const char* rootName);

} // namespace XML
} // namespace kvKalvoV9_9
