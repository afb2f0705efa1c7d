/*
 * Gives each test a temporary folder, and helpers that turn names in it into paths, write files
 * there and change their permissions. Content and PrintTo make blocks and paths comparable and
 * readable in test output.
 */
#pragma once

#include "foundation/fm/path.h"
#include "foundation/memory_object.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace kvKalvoV9_9::FM {

/// The fixture of the tests that work in a folder of their own.
class OnDisk : public testing::Test {
protected:
    KCStPath At(std::string_view name) const { return disk.Path(name).c_str(); }
    KCStPath Written(std::string_view name, std::string_view bytes) const
    {
        return disk.Write(name, bytes).c_str();
    }

    void MakeReadOnly(std::string_view name) const
    {
        // Replaces all permissions by this one, whereas MakeWritable adds its own to those there
        // are.
        std::filesystem::permissions(disk.Path(name), std::filesystem::perms::owner_read);
    }
    void MakeWritable(std::string_view name) const
    {
        std::filesystem::permissions(disk.Path(name), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }

    support::TempFolder disk;
};

inline std::string Content(const Utils::KCStConstMemObj& block)
{
    // Built from two pointers, so zero bytes in the block are kept.
    return {static_cast<const char*>(block.GetPtr()), static_cast<const char*>(block.GetPtrEnd())};
}

// GoogleTest finds this by the namespace of its argument, so it has to stay in that of KCStPath.
inline void PrintTo(const KCStPath& path, std::ostream* out)
{
    *out << path.GetPathString() << " (" << path.ErrorName() << ')';
}

} // namespace kvKalvoV9_9::FM
