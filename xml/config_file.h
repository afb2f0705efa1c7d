#pragma once

#include "xml/file.h"
#include "xml/map_names.h"

/// Keys and values: each direct child of the root is a key, and its text the value. Not exported.
class KCXMLConfigFile : public kvKalvoV9_9::KCXMLFile {
public:
    /// Does not read the file.
    explicit KCXMLConfigFile(const kvKalvoV9_9::FM::KCStPath& path) : KCXMLFile(path) {}
    // A copy's index would point into this tree.
    KCXMLConfigFile(const KCXMLConfigFile&) = delete;
    KCXMLConfigFile& operator=(const KCXMLConfigFile&) = delete;

    /// After a failure there are no keys. A file of more than 1 MiB is not read: eGenericErr, as for a
    /// file that cannot be mapped, with the tree left as it was.
    kvKalvoV9_9::KTErr Read() override;
    /// Does nothing unless a value has changed, nor after a Read or Write that failed. A file larger
    /// than Read takes is not written: eFMFileSizeTooBig, with the old file as it was.
    kvKalvoV9_9::KTErr Write() override;

    /// Of two keys with one name the first counts. False leaves the value as it was.
    bool GetElementText(const char* name, std::string& value);
    /// A new key goes last. The value is kept with every byte, a NUL and what follows it included.
    void SetElementText(const char* name, const std::string& value);

private:
    kvKalvoV9_9::XML::CMapNames m_index;
    bool m_dirty = false;
};
