// A host may turn the file functions to the OEM code page. The path library follows them, and so does
// the conversion of path texts.
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"
#include "xml/converters.h"

#include <windows.h>

namespace kvKalvoV9_9::XML {
namespace {

struct OemFileNames : testing::Test {
    OemFileNames() { SetFileApisToOEM(); }
    ~OemFileNames() override { SetFileApisToANSI(); }

    support::TempFolder folder;
};

TEST_F(OemFileNames, APathIsConvertedFromTheirCodePage)
{
    ASSERT_EQ(GetOEMCP(), 437u);
    const FM::KCStPath path(FM::KCStPath(folder.Path().c_str()), "M\x81ller.wav"); // ü in code page 437
    CXMLElement element("e", "");
    EXPECT_THAT(WriteToXML_KTPathRef(path, &element)->m_text, testing::EndsWith("\\M\xC3\xBCller.wav"));
    FM::KCStPath read;
    ReadFromXML_KTPathRef(&element, read);
    EXPECT_EQ(read.GetPathString(), path.GetPathString());
}

} // namespace
} // namespace kvKalvoV9_9::XML
