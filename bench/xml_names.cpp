#include "bench/xml_names.h"

#include "bench/measure.h"
#include "xml/writer.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

using namespace kvKalvoV9_9;

constexpr int kNames = 20'000;
constexpr int kTurns = 25;

/// A root with an empty child for each number, named by the prefix and the number: all distinct.
XML::CXMLElement Named(const std::string& prefix)
{
    XML::CXMLElement root("Names", "");
    root.m_children.reserve(kNames);
    for (int number = 0; number < kNames; ++number)
        root.push_back(new XML::CXMLElement((prefix + std::to_string(number)).c_str(), ""));
    return root;
}

void Write(const XML::CXMLElement& tree)
{
    std::ostringstream text;
    text << tree;
    if (!text)
        throw std::runtime_error("the writer refused the names");
}

} // namespace

void MeasureXMLNames()
{
    // Prefixes of two bytes each, so that both trees come to the same number of bytes.
    const XML::CXMLElement beyondAscii = Named("\xC3\xA9"), ascii = Named("ee");
    PrintRow("writing " + std::to_string(kNames / 1000) + ",000 names beyond ASCII",
             Compare([&] { Write(beyondAscii); }, [&] { Write(ascii); }, kTurns),
             {.native = 1.5, .wine = 1.5});
}

} // namespace bench
