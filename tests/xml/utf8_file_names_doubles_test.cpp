// A system whose file names are UTF-8 already: its path texts are stored as they are.
#include "tests/doubles/code_page.h"
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"
#include "xml/converters.h"

namespace kvKalvoV9_9::XML {
namespace {

// The code page is a global of the test double, so the destructor sets Windows-1252 again;
// otherwise later tests in the same program would run with UTF-8 names.
class Utf8FileNames : public testing::Test {
protected:
    Utf8FileNames() { doubles::fileNameCodePage = doubles::CodePage::Utf8; }
    ~Utf8FileNames() override { doubles::fileNameCodePage = doubles::CodePage::Windows1252; }

    support::TempFolder folder;
};

TEST_F(Utf8FileNames, APathIsStoredAsItIsAndOnlyUtf8IsRead)
{
    // The literal is split because the d would otherwise count as a further hex digit of \xB3.
    const std::string text = folder.Path() + "/M\xC3\xBCller/\xC5\x81\xC3\xB3"
                                             "d\xC5\xBA.wav";
    CXMLElement element("e", "");
    EXPECT_EQ(WriteToXML_KTPathRef(text.c_str(), &element)->m_text, text);
    const CXMLElement stored = Parsed(Written(element));
    FM::KCStPath read;
    ReadFromXML_KTPathRef(&stored, read);
    EXPECT_EQ(read.GetPathString(), text);

    // A lone FC is not UTF-8. The path is still stored unchanged in the element, but the element
    // cannot be written as text, and reading it leaves the earlier path in `read`.
    const std::string notUtf8 = folder.Path() + "/M\xFCller";
    EXPECT_EQ(WriteToXML_KTPathRef(notUtf8.c_str(), &element)->m_text, notUtf8);
    EXPECT_EQ(Written(element), "");
    ReadFromXML_KTPathRef(&element, read);
    EXPECT_EQ(read.GetPathString(), text);
}

} // namespace
} // namespace kvKalvoV9_9::XML
