// The program and the DLL each have a C++ runtime of their own. These cases hand across what could
// trip over that: strings, streams, heap objects, virtual calls in both directions, data and exceptions.
// ./run package builds this file again, so it includes only what the package holds.
#include "foundation/fm/file.h"
#include "foundation/fm/folders.h"
#include "foundation/mapped_file.h"
#include "foundation/threads/thread.h"
#include "xml/converters.h"
#include "xml/file.h"
#include "xml/map_names.h"
#include "xml/tree_builder.h"
#include "xml/writer.h"
#include "xml/xmlable.h"

#include <expat.h>
#include <gmock/gmock.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace {

using namespace kvKalvoV9_9;
using namespace kvKalvoV9_9::XML;

class Classes : public testing::Test {
protected:
    ~Classes() override { FM::DeleteFileSystemObjectRecursively(folder); }

    const FM::KCStPath folder{(std::filesystem::temp_directory_path() / "classes_test").string().c_str()};
    const FM::KCStPath path{folder, "Show.xml"};
};

TEST_F(Classes, StringsOfAnyCapacityMeetTheProgramsStreams)
{
    KCFixedString<31> exported("Rack ");
    exported << 12 << std::string(" at ") << PDoubleWithPrecision(-3.5, 1);
    std::stringstream stream;
    stream << exported.substr(5, 99);
    KCFixedString<10> own;
    EXPECT_EQ(own << stream << " dB", "12 at -3.5");
}

TEST_F(Classes, ConstantsCanBeTakenByReference)
{
    EXPECT_EQ(kIDAttribName, "ID");
    EXPECT_EQ(CXMLElement::attrib_text_max_length, 255u);
    EXPECT_EQ(KCFixedStringBase::npos, CMapNames::kAnyDepth);
}

TEST_F(Classes, AFileIsWrittenReadAndMapped)
{
    const std::string text(100, 'x');
    EXPECT_EQ(FM::KCStFileCreate(path, FM::eCreateNewOnly, FM::eWriteOnly, FM::kDefaultFileMode)
                  .WriteFromString(text),
              eNoErr);
    EXPECT_TRUE(path.IsFile());
    EXPECT_EQ(path.GetBase(), "Show");

    std::string read;
    EXPECT_EQ(FM::KCStFileRead(path).ReadToStdString(read), eNoErr);
    EXPECT_EQ(read, text);
    const Utils::KCStFileReadMemObj mapped(path);
    EXPECT_EQ(std::string(static_cast<const char*>(mapped.GetPtr()), mapped.GetPtrSize()), text);
}

TEST_F(Classes, AFailedMappingIsCaughtOutsideTheLibrary)
{
    using namespace testing;
    EXPECT_THAT([&] { Utils::KCStFileReadMemObj{path}; },
                Throws<Utils::KCMappingError>(Property(&Utils::KCMappingError::GetError, eFMFileNotFound)));
    EXPECT_THROW(Utils::KCStFileWriteMemObj("relative", 1), std::exception);

    // The same failure, thrown and caught inside.
    CXMLElement root;
    EXPECT_EQ(CXMLTreeBuilder(root).BuildFromFile(path), eGenericErr);
}

TEST_F(Classes, ATreeMadeHereIsStoredAndReadBack)
{
    struct OwnFile : KCXMLFile {
        using KCXMLFile::KCXMLFile;
    } written(path);
    KCXMLFile read(path);
    written.GetXML().push_back(new CXMLElement("Mask", 255, std::hex));
    written.GetXML().push_back(WriteToXML_KCSize<double>({12.5, 1}, new CXMLElement("Size", "")));
    ASSERT_EQ(written.Write(), eNoErr);
    ASSERT_EQ(read.Read(), eNoErr);

    KCSize2D<double> size;
    ReadFromXML_KCSize(CMapNames(&read.GetXML()).FindElement("Size"), size);
    EXPECT_EQ(size.Width(), 12.5);

    delete read.GetXML().m_children.back();
    read.GetXML().m_children.pop_back();
    std::ostringstream stream;
    stream << read.GetXML();
    EXPECT_EQ(stream.str(), "<Show>\n    <Mask>ff</Mask>\n</Show>\n");
}

TEST_F(Classes, AFileWithTextAfterItsRootIsNotReadThoughItEndsInsideACharacter)
{
    ASSERT_EQ(FM::KCStFileCreate(path, FM::eCreateNewOnly, FM::eWriteOnly, FM::kDefaultFileMode)
                  .WriteFromString("<Show/>o\354"),
              eNoErr);
    KCXMLFile file(path);
    EXPECT_EQ(file.Read(), eXMLParserFailed);
}

TEST_F(Classes, ATreeThatCannotBeReadBackIsNeitherStoredNorStreamed)
{
    ASSERT_EQ(FM::KCStFileCreate(path, FM::eCreateNewOnly, FM::eWriteOnly, FM::kDefaultFileMode)
                  .WriteFromString("old"),
              eNoErr);
    KCXMLFile file(path);
    file.GetXML().push_back(new CXMLElement("Name", "Lead\x07"));
    EXPECT_EQ(file.Write(), eXMLTreeNotValid);
    std::string read;
    EXPECT_EQ(FM::KCStFileRead(path).ReadToStdString(read), eNoErr);
    EXPECT_EQ(read, "old");

    std::ostringstream stream;
    stream << file.GetXML();
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(stream.str(), "");
}

TEST_F(Classes, AShowsFileHoldsOnlyWhatReadsBack)
{
    const FM::KCStPath show(folder, "2024 Main Show.xml");
    KCXMLFile written(show), read(show);
    EXPECT_EQ(written.GetXML().m_name, "_2024_Main_Show");
    auto* const name = new CXMLElement("Name", "Gr\xFC\xDF"); // a console's own code page
    written.GetXML().push_back(name);
    EXPECT_EQ(written.Write(), eXMLTreeNotValid);
    EXPECT_FALSE(show.IsFile());

    name->m_text = "Gr\xC3\xBC\xC3\x9F Gott\r\nline two";
    name->AddAttrib("Note", "a\tb\nc");
    auto* const cue = new CXMLElement("Cue", "<fade> line 1\r\nline 2]]>\r3");
    cue->m_isCDATA = true;
    written.GetXML().push_back(cue);
    ASSERT_EQ(written.Write(), eNoErr);
    ASSERT_EQ(read.Read(), eNoErr);
    std::string note;
    EXPECT_TRUE(read.GetXML().m_children.at(0)->GetAttrib("Note", note));
    EXPECT_EQ(note, "a\tb\nc");
    EXPECT_EQ(read.GetXML().m_children.at(0)->m_text, name->m_text);
    EXPECT_EQ(read.GetXML().m_children.at(1)->m_text, cue->m_text);
    EXPECT_TRUE(read.GetXML().m_children.at(1)->m_isCDATA);
}

TEST_F(Classes, ATreeDeeperThanTheReaderBuildsIsNotStored)
{
    const auto fileText = [&] {
        std::string text;
        EXPECT_EQ(FM::KCStFileRead(path).ReadToStdString(text), eNoErr);
        return text;
    };
    KCXMLFile written(path), read(path);
    CXMLElement* deepest = &written.GetXML();
    for (int level = 1; level <= 512; ++level) {
        deepest->push_back(new CXMLElement("Group", std::to_string(level).c_str()));
        deepest = deepest->m_children[0];
    }
    ASSERT_EQ(written.Write(), eNoErr);
    ASSERT_EQ(read.Read(), eNoErr);
    const CXMLElement* found = &read.GetXML();
    while (!found->m_children.empty())
        found = found->m_children[0];
    EXPECT_EQ(found->m_text, "512");

    const std::string old = fileText();
    deepest->push_back(new CXMLElement("Group", "513"));
    EXPECT_EQ(written.Write(), eXMLTreeNotValid);
    EXPECT_TRUE(fileText() == old);
    std::ostringstream stream;
    stream << written.GetXML();
    EXPECT_TRUE(stream.fail());
}

/// One field of each kind that a console fills.
struct Strip : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        s.element_name("Strip", 0).attrib_content("label", label).element_content(name).element_end();
    }

    KCFixedString<255> label, name;
};

TEST_F(Classes, AConsolesOwnTextIsRefusedNotTrimmed)
{
    const std::function<void(CXMLElement&)> cases[] = {
        [](CXMLElement& show) { show.push_back(new CXMLElement("T", "Caf\xE9")); }, // code page 1252
        [](CXMLElement& show) { show.AddAttrib("T", "a\xC3"); },
        [](CXMLElement& show) { show.push_back(new CXMLElement("ab\xC3\xC3", "1")); },
        [](CXMLElement& show) { show.AddAttrib("k", "a\"\rb"); },     // holds a record's end
        [](CXMLElement& show) { show.AddAttrib("k", "a\"\rb=\"c"); }, // and then one that is whole
    };
    for (const auto& put : cases) {
        KCXMLFile file(path);
        put(file.GetXML());
        EXPECT_EQ(file.Write(), eXMLTreeNotValid);
        EXPECT_FALSE(path.IsFile());
    }
    Strip strip;
    strip.name = "Caf\xE9";
    EXPECT_EQ(WriteKCXMLableToFile(path, strip, "Show"), eXMLTreeNotValid);
    strip.name = "Caf\xC3\xA9";
    strip.label = "Voil\xE0";
    EXPECT_EQ(WriteKCXMLableToFile(path, strip, "Show"), eXMLTreeNotValid);
    strip.label = "x\"\ry=\"z";
    EXPECT_EQ(WriteKCXMLableToFile(path, strip, "Show"), eXMLTreeNotValid);
    EXPECT_FALSE(path.IsFile());

    // A name that fits is one key, found again; what the full field's capacity cut is left out.
    CXMLElement show("Show", "");
    show.push_back(new CXMLElement("ab\xC3\xC3", "1"));
    EXPECT_EQ(show.m_children[0]->m_name, "ab\xC3\xC3");
    EXPECT_EQ(CMapNames(&show).FindElement("ab\xC3\xC3"), show.m_children[0]);
    std::string full;
    for (int i = 0; i < 128; ++i)
        full += "\xC3\xA9";
    strip.label = full.c_str();
    Strip read;
    ASSERT_EQ(WriteKCXMLableToFile(path, strip, "Show"), eNoErr);
    ASSERT_EQ(ReadKCXMLableFromFile(path, read), eNoErr);
    EXPECT_EQ(read.label.length(), 254u);
    EXPECT_EQ(read.name, strip.name);
}

struct Rack : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        KCXMLSerializer::EnumTable widths{{"Mono", 1}, {"Stereo", 2}};
        s.attrib_content_enum("width", channels, widths);
        s.element_name("Name", 0).element_content(name).element_end();
    }

    int channels = 0;
    std::string name;
};

TEST_F(Classes, TheProgramsOwnObjectSerializesItself)
{
    Rack written, read;
    written.channels = 2;
    written.name = "Lead vocal & its doubles";
    EXPECT_EQ(WriteKCXMLableToFile(path, written, "Rack"), eNoErr);
    EXPECT_EQ(ReadKCXMLableFromFile(path, read), eNoErr);
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.name, written.name);
}

struct Take : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        s.element_name("Plugin", 0).element_content(plugin).element_end();
        s.element_name("Bus", 0).element_content(bus).element_end();
    }

    KCFourCC plugin, bus;
};

TEST_F(Classes, AShowKeepsPathsOfAWesternFolderAndCodesOfAnyByte)
{
    ASSERT_EQ(GetACP(), 1252u);
    const FM::KCStPath wav(folder, "Shows\\M\xFCller\\Gr\xFC\xDF"
                                   "e take 1.wav");
    KCXMLFile written(path), read(path);
    written.GetXML().push_back(WriteToXML_KTPathRef(wav, new CXMLElement("Take", "")));
    written.GetXML().push_back(WriteToXML_KCFourCC(0x61E96263, new CXMLElement("Plugin", "")));
    ASSERT_EQ(written.Write(), eNoErr);
    std::string stored;
    FM::KCStFileRead(path).ReadToStdString(stored);
    EXPECT_THAT(stored, testing::HasSubstr("\\M\xC3\xBCller\\Gr\xC3\xBC\xC3\x9F"
                                           "e take 1.wav</Take>"));

    ASSERT_EQ(read.Read(), eNoErr);
    const CMapNames names(&read.GetXML());
    FM::KCStPath readWav;
    KCFourCC plugin;
    ReadFromXML_KTPathRef(names.FindElement("Take"), readWav);
    ReadFromXML_KCFourCC(names.FindElement("Plugin"), plugin);
    EXPECT_EQ(readWav.GetPathString(), wav.GetPathString());
    EXPECT_EQ(plugin, KCFourCC(0x61E96263));

    // Windows-1252 has neither Ł nor ź: the path is not made the one of Lodz.
    const std::string lodz = folder.GetPathString().c_str() + std::string("\\\xC5\x81\xC3\xB3"
                                                                          "d\xC5\xBA");
    const CXMLElement lodzTake("Take", lodz.c_str());
    ReadFromXML_KTPathRef(&lodzTake, readWav);
    EXPECT_EQ(readWav.GetPathString(), wav.GetPathString());

    Take take, readTake;
    take.plugin = 0x27E9E927;
    take.bus = 0xC9E9FF20;
    ASSERT_EQ(WriteKCXMLableToFile(path, take, "Take"), eNoErr);
    ASSERT_EQ(ReadKCXMLableFromFile(path, readTake), eNoErr);
    EXPECT_EQ(readTake.plugin, take.plugin);
    EXPECT_EQ(readTake.bus, take.bus);
}

TEST_F(Classes, AThreadRunsTheProgramsFunction)
{
    using namespace kvThread;
    const ThreadHandle thread = StartThread([](void*) { return 7u; }, nullptr, priority_normal);
    unsigned int exitCode = 0;
    EXPECT_TRUE(WaitForThreadExit(thread, &exitCode));
    CloseThreadHandle(thread);
    EXPECT_EQ(exitCode, 7u);
}

TEST_F(Classes, TheParserCanBeCalledDirectly)
{
    std::string names;
    const XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &names);
    XML_SetStartElementHandler(
        parser, [](void* seen, const char* name, const char**) { *static_cast<std::string*>(seen) += name; });
    EXPECT_EQ(XML_Parse(parser, "<a><b></a>", 10, XML_TRUE), XML_STATUS_ERROR);
    EXPECT_STREQ(XML_ErrorString(XML_GetErrorCode(parser)), "mismatched tag");
    XML_ParserFree(parser);
    EXPECT_EQ(names, "ab");
}

} // namespace
