// Names longer than the 255 bytes that the parts of a path hold, in code page 932. Its characters of two
// bytes begin with 0x81 to 0x9F or 0xE0 to 0xFC, and may end with one of those too.
#pragma once

#include "foundation/fm/path.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace kvKalvoV9_9::FM {

struct CutName {
    std::string leaf;
    std::string cutLeaf;
    std::string base;
    std::string extension;
};

inline std::string Repeated(std::string_view part, std::size_t times)
{
    std::string text;
    for (; times > 0; --times)
        text += part;
    return text;
}

inline std::vector<CutName> CutNamesOf932()
{
    const std::string run(254, 'a');
    const std::string sun = "\x93\xFA";    // whose second byte begins no character
    const std::string equals = "\x81\x81"; // whose second byte begins one
    return {
        {run + sun + "bc.xml", run, run, "xml"},
        {"x." + run + sun + "bc", "x." + run.substr(1), "x", run},
        {'a' + Repeated(equals, 130) + ".xml", 'a' + Repeated(equals, 127), 'a' + Repeated(equals, 127),
         "xml"},
    };
}

inline void ExpectCutBetweenCharacters(const KCStPath& folder, const CutName& name)
{
    const KCStPath path(folder, name.leaf.c_str());
    ASSERT_TRUE(path.IsValid()) << name.leaf;
    EXPECT_EQ(path.GetLeaf(), name.cutLeaf) << name.leaf;
    EXPECT_EQ(path.GetBase(), name.base) << name.leaf;
    EXPECT_EQ(path.GetExtension(), name.extension) << name.leaf;
}

} // namespace kvKalvoV9_9::FM
