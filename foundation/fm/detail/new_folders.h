#pragma once

#include "foundation/fm/detail/path_object.h"

#include <vector>

namespace kvKalvoV9_9::FM {

/// Makes a folder with the parents that it lacks, and removes what it made again unless told to keep it:
/// a call that is refused after the folders leaves nothing behind. A folder that something has been put
/// in since stays.
class NewFolders {
public:
    NewFolders() = default;
    NewFolders(const NewFolders&) = delete;
    NewFolders& operator=(const NewFolders&) = delete;
    ~NewFolders();

    /// The codes of CreateFolder, which checks the names on the way to the folder.
    KTErr Create(const fs::path& folder);
    /// The same for a folder that something is to be made in, whose own name is checked too.
    KTErr CreateToHold(const fs::path& folder);
    void Keep() { m_made.clear(); }

private:
    std::vector<fs::path> m_made;
};

} // namespace kvKalvoV9_9::FM
