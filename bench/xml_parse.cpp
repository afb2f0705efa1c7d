#include "bench/xml_parse.h"

#include "bench/measure.h"
#include "xml/tree_builder.h"

#include <expat.h>

#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

using namespace kvKalvoV9_9;

constexpr std::size_t kMegabyte = 1'000'000;
constexpr int kTurns = 15;

/// Racks of plug-ins, laid out as the writer would: mostly short elements, which cost the most per byte.
std::string Session(std::size_t size)
{
    std::ostringstream text;
    text << "<Session>\n";
    for (int rack = 0; static_cast<std::size_t>(text.tellp()) < size; ++rack) {
        text << "    <Rack ID=\"" << rack << "\" width=\"Stereo\">\n"
             << "        <Name>Drums &amp; percussion " << rack << "</Name>\n";
        for (int slot = 0; slot < 8; ++slot) {
            text << "        <Plugin ID=\"" << slot << "\" code=\"eq10\" latency=\"64\">\n"
                 << "            <Bypass>false</Bypass>\n"
                 << "            <Gain>-" << slot << ".2500000000</Gain>\n"
                 << "            <Window h=\"120\" v=\"340\"/>\n"
                 << "            <Parameters>0.5 1 250 0.707 -3 1000 1.41 6 8000 " << rack
                 << "</Parameters>\n"
                 << "        </Plugin>\n";
        }
        text << "    </Rack>\n";
    }
    text << "</Session>\n";
    return text.str();
}

/// Freeing the tree is counted too.
void BuildTree(const std::string& document)
{
    XML::CXMLElement root;
    XML::CXMLTreeBuilder(root).BuildFromSingleBuffer(document.data(), static_cast<unsigned>(document.size()));
    if (!root.IsValid())
        throw std::runtime_error("the document gave no tree");
}

/// In slices, as the builder does it: that is expat at its fastest.
void Tokenize(std::string_view document)
{
    constexpr std::size_t sliceSize = 64 * 1024;

    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    XML_SetElementHandler(
        parser.get(), [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser.get(), [](void*, const char*, int) {});
    while (!document.empty()) {
        const std::string_view slice = document.substr(0, sliceSize);
        document.remove_prefix(slice.size());
        if (XML_Parse(parser.get(), slice.data(), static_cast<int>(slice.size()), document.empty()) !=
            XML_STATUS_OK)
            throw std::runtime_error("expat refused the document");
    }
}

} // namespace

void MeasureXMLParse()
{
    for (const std::size_t megabytes : {1, 10}) {
        const std::string document = Session(megabytes * kMegabyte);
        PrintRow("parsing " + std::to_string(megabytes) + " MB of XML into a tree",
                 Compare([&] { BuildTree(document); }, [&] { Tokenize(document); }, kTurns),
                 {.native = 2.5, .wine = 2.5});
    }
}

} // namespace bench
