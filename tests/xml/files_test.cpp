/*
 * Reads and writes XML files in a fresh temporary folder per test, through the configuration
 * class, the plain file class, the tree builder and objects that serialize themselves. Most tests
 * put a document on the disk, run one operation, and then compare its code, the values and the
 * bytes left in the file. After a refused write the old file must be unchanged, and several tests
 * also list the folder to see that no other file remains. The last part stores paths as text and
 * reads them back.
 */
#include "foundation/fm/file.h"
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"
#include "xml/config_file.h"
#include "xml/converters.h"
#include "xml/xmlable.h"

namespace kvKalvoV9_9::XML {
namespace {

class Files : public testing::Test {
protected:
    FM::KCStPath Path(const char* name) const { return folder.Path(name).c_str(); }

    static std::string Value(KCXMLConfigFile& config, const char* key)
    {
        // The mark stays in place when the key is missing, which tells a missing key from an empty
        // one.
        std::string value = "(none)";
        config.GetElementText(key, value);
        return value;
    }

    support::TempFolder folder;
};

TEST_F(Files, TheConfigurationIsWrittenByteForByte)
{
    KCXMLConfigFile config(Path("new/folders/RemotePraxitone.config"));
    // A new configuration names its root after the file, without folder and extension. Write
    // creates the missing folders.
    EXPECT_EQ(config.GetXML().m_name, "RemotePraxitone");
    config.GetXML().m_name = "Connection";
    config.SetElementText("LCPxIP", "first");
    config.SetElementText("LCPXTCPPort", "5000");
    // Setting a key again replaces its value where it stands, so LCPxIP stays in front of the
    // port.
    config.SetElementText("LCPxIP", "127.0.0.1");

    EXPECT_EQ(config.Write(), eNoErr);
    EXPECT_EQ(folder.Read("new/folders/RemotePraxitone.config"), "<Connection>\n"
                                                                 "    <LCPxIP>127.0.0.1</LCPxIP>\n"
                                                                 "    <LCPXTCPPort>5000</LCPXTCPPort>\n"
                                                                 "</Connection>\n");
    EXPECT_EQ(config.GetXML().GetError(), -6006);
}

TEST_F(Files, NoConfigurationIsReadOrWrittenUnderADevicesName)
{
    // Windows would read and write the device, and a read of AUX may wait for good.
    for (const char* name : {"AUX/RemotePraxitone.config", "nul.config", "Com1 .config"}) {
        SCOPED_TRACE(name);
        KCXMLConfigFile read(Path(name));
        EXPECT_EQ(read.Read(), eFMTranslateFileNameFailed);
        KCXMLConfigFile written(Path(name));
        // A key is set because a configuration without changes is not written at all.
        written.SetElementText("LCPxIP", "10.0.0.7");
        EXPECT_EQ(written.Write(), eFMTranslateFileNameFailed);
    }
    // The refusal comes before any folder is made, so not even the AUX of the first name is left.
    EXPECT_THAT(folder.Names(), testing::IsEmpty());
}

TEST_F(Files, KeysAreTheRootsFirstChildrenOfTheirName)
{
    folder.Write("c", "<?xml version='1.0'?><!-- by hand --><Any>\r\n<A> 1 </A><A>2</A><In><B>3</B></In>"
                      "<C k='v'><![CDATA[4]]></C><cut");
    KCXMLConfigFile config(Path("c"));
    EXPECT_EQ(config.Read(), eNoErr);
    // The document breaks off within a tag. The keys read so far can be used and Read reports no
    // error, but the root keeps -6006.
    EXPECT_EQ(config.GetXML().GetError(), -6006);
    // The first A counts, without the spaces around its text. B lies one level too deep to be a
    // key, and C has its value from a CDATA section.
    EXPECT_EQ(Value(config, "A") + Value(config, "B") + Value(config, "C"), "1(none)4");
}

TEST_F(Files, EveryReadRenewsTheKeys)
{
    // One object reads all three documents, so a key left over from an earlier one would show: B
    // must be gone after the second. The wrong end tag of the third costs even the A before it.
    KCXMLConfigFile config(Path("c"));
    for (const auto& [document, values] : {std::pair{"<r><A>1</A><B>2</B></r>", "12"},
                                           {"<r><A>3</A></r>", "3(none)"},
                                           {"<r><A>4</A></wrong>", "(none)(none)"}}) {
        folder.Write("c", document);
        config.Read();
        EXPECT_EQ(Value(config, "A") + Value(config, "B"), values);
    }
}

TEST_F(Files, TheConfigurationIsWrittenOnlyWhenChangedAndSound)
{
    const auto afterSetting = [&](const char* document, const char* value) {
        KCXMLConfigFile config(folder.Write("c", document).c_str());
        const KTErr result = config.Read();
        config.SetElementText("A", value);
        // After a failed read, Write returns the code of that read and leaves the file alone, so a
        // damaged file is not replaced by the part that could be read.
        EXPECT_EQ(config.Write(), result);
        return folder.Read("c");
    };
    // Setting the value that is already there is no change, and the file keeps its own layout. A
    // real change writes the whole document anew with indents, and an empty value becomes an empty
    // element.
    EXPECT_EQ(afterSetting("<r><A>1</A></r>", "1"), "<r><A>1</A></r>");
    EXPECT_EQ(afterSetting("<r><A>1</B></r>", "2"), "<r><A>1</B></r>");
    EXPECT_EQ(afterSetting("<r><A>1</A><B k='v'/></r>", ""), "<r>\n    <A/>\n    <B k=\"v\"/>\n</r>\n");
}

// A few short keys take a few hundred bytes; the tree of a large file could take all the host's memory.
TEST_F(Files, AConfigurationOfMoreThanAMebibyteIsNotRead)
{
    const std::string keys = "<r><A>1</A></r>";
    // Line breaks after the root fill the file up without adding to the tree. Exactly 1048576
    // bytes are still read, and one more is refused.
    for (const auto& [size, result, value] :
         {std::tuple{1024 * 1024, eNoErr, "1"}, {1024 * 1024 + 1, eGenericErr, "(none)"}}) {
        KCXMLConfigFile config(folder.Write("c", keys + std::string(size - keys.size(), '\n')).c_str());
        EXPECT_EQ(config.Read(), result) << size;
        EXPECT_EQ(Value(config, "A"), value) << size;
    }
}

TEST_F(Files, NoConfigurationIsWrittenLargerThanItIsRead)
{
    const auto writeB = [&](const std::string& value) {
        KCXMLConfigFile config(Path("c"));
        config.SetElementText("A", "1");
        config.SetElementText("B", value);
        return config.Write();
    };
    ASSERT_EQ(writeB("x"), eNoErr);
    // The size of the file less the one x is what the rest of the document takes, so a B of this
    // length makes a file of exactly one mebibyte.
    const std::size_t room = 1024 * 1024 - (folder.Read("c").size() - 1);
    ASSERT_EQ(writeB(std::string(room, 'x')), eNoErr);
    const std::string old = folder.Read("c");
    EXPECT_EQ(old.size(), 1024u * 1024);

    // As written, where each ampersand takes five bytes.
    for (const std::string& value : {std::string(room + 1, 'x'), std::string(room / 5 + 1, '&')}) {
        EXPECT_EQ(writeB(value), eFMFileSizeTooBig) << value.size();
        // Compared within EXPECT_TRUE, so that a failure does not print two documents of a
        // mebibyte each.
        EXPECT_TRUE(folder.Read("c") == old) << value.size();
    }
    KCXMLConfigFile config(Path("c"));
    EXPECT_EQ(config.Read(), eNoErr);
    EXPECT_EQ(Value(config, "A"), "1");
}

TEST_F(Files, EachFailureHasItsCode)
{
    // In order: a path that is not absolute, a missing file, a folder, an empty file, an element
    // that is never closed, and text that is no XML. Read returns the code and the object keeps
    // it.
    const std::pair<std::string, KTErr> cases[] = {
        {"relative.xml", -1012},
        {folder.Path("missing"), -1002},
        {folder.Path(), -1002},
        {folder.Write("empty", ""), -1},
        {folder.Write("short", "<a>"), -4003},
        {folder.Write("junk", "junk!"), -6001},
    };
    for (const auto& [path, code] : cases) {
        KCXMLFile file(path.c_str());
        EXPECT_EQ(file.Read(), code) << path;
        EXPECT_EQ(file.GetError(), code) << path;
    }
    EXPECT_EQ(KCXMLFile("relative.xml").Write(), -1012);
    // The file junk stands where a folder would be needed, so the path below it cannot be created.
    EXPECT_NE(KCXMLFile(Path("junk/below")).Write(), eNoErr);
}

TEST_F(Files, ADocumentGoesThroughBlocksAndOpenFiles)
{
    CXMLElement root;
    CXMLTreeBuilder builder(root);
    Utils::KCStMemObj block;
    // An empty block is no error and does not use up the builder, which goes on to read the real
    // document.
    EXPECT_EQ(builder.BuildFromKCStMemObj(block), eNoErr);
    block.Assign("<a>a long way round</a>", 23);
    EXPECT_EQ(builder.BuildFromKCStMemObj(block), eNoErr);

    root.m_text = "x";
    builder.WriteToKCStMemObj(block);
    // The block now holds 9 bytes where it held 23, so its size must shrink too, or the end of the
    // longer document would follow.
    EXPECT_EQ(std::string(static_cast<char*>(block.GetPtr()), block.GetPtrSize()), "<a>x</a>\n");

    EXPECT_EQ(builder.AppendToOpenFile(FM::KCStFileWrite(folder.Write("log", "old").c_str()).GetFileRef()),
              eNoErr);
    EXPECT_EQ(folder.Read("log"), "old<a>x</a>\n");
    EXPECT_EQ(builder.AppendToOpenFile(FM::GetInvalidOpenFileRef()), -1026);
}

// SerializeXML runs in both directions: the same chain writes the port or fills it, depending on
// the serializer. The name of the root is noted on each run.
struct Settings : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        rootName = s.CurrentElement()->m_name;
        s.element_name("Port", 0).element_content(port).element_end();
    }

    KCFixedString<31> rootName;
    int port = 0;
};

TEST_F(Files, AnObjectIsStoredAndReadsWhateverIsThere)
{
    Settings written, read;
    EXPECT_EQ(ReadKCXMLableFromFile(Path("s"), read), -1);
    // The missing file gives an error, yet SerializeXML has run on a root with a name of its own.
    // An object must therefore cope with finding none of its elements.
    EXPECT_EQ(read.rootName, "Untitled");

    written.port = 7;
    EXPECT_EQ(WriteKCXMLableToFile(Path("s"), written, "Settings"), eNoErr);
    EXPECT_EQ(ReadKCXMLableFromFile(Path("s"), read), eNoErr);
    EXPECT_EQ(read.rootName, "Settings");
    EXPECT_EQ(read.port, 7);
}

struct Label : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        s.element_name("Label", 0).element_content(text).element_end();
    }

    std::string text;
};

TEST_F(Files, ATreeThatCannotBeReadBackIsNotWritten)
{
    const FM::KCStPath path = folder.Write("f", "old").c_str();
    // XML 1.0 allows no control characters but tab, line feed and carriage return, so a file with
    // this one would not parse again.
    CXMLElement root("r", "a\x01");
    CXMLTreeBuilder builder(root);
    EXPECT_EQ(builder.WriteToDataFork(path), eXMLTreeNotValid);
    EXPECT_EQ(builder.AppendToOpenFile(FM::KCStFileWrite(path).GetFileRef()), eXMLTreeNotValid);

    KCXMLConfigFile config(path);
    // One bad value holds back the whole configuration, including the key that is sound.
    config.SetElementText("A", "1");
    config.SetElementText("B", "\x1f");
    EXPECT_EQ(config.Write(), eXMLTreeNotValid);
    EXPECT_EQ(config.GetError(), eXMLTreeNotValid);

    Label label;
    label.text = "\x0b";
    EXPECT_EQ(WriteKCXMLableToFile(path, label, "Label"), eXMLTreeNotValid);

    EXPECT_EQ(folder.Read("f"), "old");
    EXPECT_THAT(folder.Names(), testing::ElementsAre("f"));
}

TEST_F(Files, AKeyIsSetWithEveryByteOfItsValue)
{
    // The length is given because the constructor would otherwise stop at the NUL and take two
    // characters.
    const std::string value("ab\0cd", 5);
    for (const std::string document : {"<r/>", "<r><A>1</A></r>"}) { // a new key, and one that is there
        KCXMLConfigFile config(folder.Write("c", document).c_str());
        ASSERT_EQ(config.Read(), eNoErr);
        config.SetElementText("A", value);
        EXPECT_EQ(Value(config, "A"), value) << document;
        // In memory the key has its five bytes, but a NUL cannot stand in a document, so the write
        // is refused and the file stays as it was.
        EXPECT_EQ(config.Write(), eXMLTreeNotValid) << document;
        EXPECT_EQ(folder.Read("c"), document);
    }
}

TEST_F(Files, NoWriteReplacesAReadOnlyFile)
{
    const FM::KCStPath path = folder.Write("locked", "old").c_str();
    // On POSIX systems a file can be replaced by renaming another over it without the right to
    // write it, so the refusal cannot be left to the rename.
    std::filesystem::permissions(folder.Path("locked"), std::filesystem::perms::owner_read);
    CXMLElement root("a", "new");
    EXPECT_EQ(KCXMLFile(path).Write(), eGenericErr);
    EXPECT_EQ(CXMLTreeBuilder(root).WriteToDataFork(path), eGenericErr);
    EXPECT_EQ(WriteKCXMLableToFile(path, Settings(), "Settings"), eGenericErr);
    EXPECT_EQ(folder.Read("locked"), "old");
    EXPECT_THAT(folder.Names(), testing::ElementsAre("locked"));
}

TEST_F(Files, APathReadsBackButARelativeOneIsRefused)
{
    CXMLElement element("e", "");
    const CXMLElement stored = Parsed(Written(*WriteToXML_KTPathRef(Path("a & b"), &element)));
    const CXMLElement relative("e", "relative");
    FM::KCStPath path;
    ReadFromXML_KTPathRef(&stored, path);
    // The path already holds the stored one at this point. The relative text must leave it as it
    // is.
    ReadFromXML_KTPathRef(&relative, path);
    EXPECT_TRUE(path == Path("a & b"));
}

// Beyond ASCII a path's text is in the code page of the file names, which is Windows-1252 both on the
// machine that the DLL is tested on and in the double of the checking builds.

TEST_F(Files, APathBeyondAsciiIsStoredInUtf8AndReadBackInTheCodePage)
{
    const FM::KCStPath base = folder.Path().c_str();
    const std::pair<const char*, std::string> names[] = {
        {"Shows/M\xFCller/Gr\xFC\xDF"
         "e take 1.wav",
         "Shows/M\xC3\xBCller/Gr\xC3\xBC\xC3\x9F"
         "e take 1.wav"},
        {"\x80 \x8A \xFF.wav", "\xE2\x82\xAC \xC5\xA0 \xC3\xBF.wav"},
    };
    // The text stored is UTF-8 while the path keeps single bytes: FC becomes C3 BC, and 80, the
    // euro sign in this code page, becomes E2 82 AC.
    for (const auto& [name, utf8] : names) {
        const FM::KCStPath path(base, name);
        const std::string text = path.GetPathString().c_str();
        // The folder's text is ASCII, and what follows it has the system's separators.
        std::string expected = text.substr(0, base.GetPathString().length() + 1) + utf8;
        // The character after the base folder is the system's separator. The names in the table
        // have slashes, so these are exchanged for it before comparing.
        std::ranges::replace(expected, '/', text[base.GetPathString().length()]);
        CXMLElement element("Take", "");
        EXPECT_EQ(WriteToXML_KTPathRef(path, &element)->m_text, expected);

        // The element also goes through a real file, since its bytes beyond ASCII have to survive
        // the writer and the parser.
        KCXMLFile file(Path("show.xml"));
        file.GetXML().push_back(new CXMLElement(element));
        ASSERT_EQ(file.Write(), eNoErr) << name;
        ASSERT_EQ(file.Read(), eNoErr) << name;
        FM::KCStPath read;
        ReadFromXML_KTPathRef(file.GetXML().m_children.at(0), read);
        EXPECT_EQ(read.GetPathString(), text);
    }
}

TEST_F(Files, APathIsReadOnlyFromUtf8ThatTheCodePageHolds)
{
    const std::string base = folder.Path();
    const std::string texts[] = {
        base + "/M\xFCller", // the code page's own bytes
        base + "/\xC5\x81\xC3\xB3"
               "d\xC5\xBA", // Łódź, whose Ł and ź a best fit would make L and z
        base + "/a" + '\0' + "b",
        base + "/\xC3",
    };
    const FM::KCStPath kept = Path("kept");
    for (const std::string& text : texts) {
        CXMLElement element("e", "");
        // Set directly, because a constructor that takes a C string would end the text at the NUL
        // of the third case.
        element.m_text = text;
        FM::KCStPath path = kept;
        ReadFromXML_KTPathRef(&element, path);
        // A text that is refused leaves the path at its earlier value, neither emptied nor filled
        // with a similar name.
        EXPECT_EQ(path.GetPathString(), kept.GetPathString()) << text;
    }
}

} // namespace
} // namespace kvKalvoV9_9::XML
