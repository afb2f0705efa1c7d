// The writer's verdict on a name beyond ASCII is the parser's, character for character.
#include "xml/names.h"

#include <expat.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kvKalvoV9_9::XML {
namespace {

/// The bytes that UTF-8 gives a code point, or would give it: surrogates are encoded all the same.
std::string Encoded(char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    const auto continuation = [&](int shift) { return byte(0x80 | ((codePoint >> shift) & 0x3F)); };
    if (codePoint < 0x800)
        return {byte(0xC0 | codePoint >> 6), continuation(0)};
    if (codePoint < 0x10000)
        return {byte(0xE0 | codePoint >> 12), continuation(6), continuation(0)};
    return {byte(0xF0 | codePoint >> 18), continuation(12), continuation(6), continuation(0)};
}

/// Asks the parser as the reader uses it: does it take a document that is this one empty element, and
/// give back the name whole?
class Parser {
public:
    bool Takes(const std::string& name)
    {
        XML_ParserReset(m_parser.get(), nullptr);
        Reading reading{name};
        XML_SetUserData(m_parser.get(), &reading);
        XML_SetStartElementHandler(
            m_parser.get(), [](void* data, const XML_Char* tag, const XML_Char** attribs) {
                auto& reading = *static_cast<Reading*>(data);
                reading.whole = ++reading.elements == 1 && tag == reading.name && !attribs[0];
            });
        const std::string document = "<" + name + "/>";
        const auto status =
            XML_Parse(m_parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE);
        return status == XML_STATUS_OK && reading.whole && reading.elements == 1;
    }

private:
    struct Reading {
        const std::string& name;
        int elements = 0;
        bool whole = false;
    };

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_parser{XML_ParserCreate(nullptr),
                                                                          XML_ParserFree};
};

struct Verdicts {
    static constexpr int kShown = 20;

    int taken = 0;
    int disagreed = 0;
    std::string shown;

    void Add(char32_t codePoint, const char* where, bool ofParser, bool ofWriter)
    {
        taken += ofParser;
        if (ofParser == ofWriter || ++disagreed > kShown)
            return;
        char line[64];
        std::snprintf(line, sizeof line, "\nU+%04X %s: the parser %s it", static_cast<unsigned>(codePoint),
                      where, ofParser ? "takes" : "refuses");
        shown += line;
    }
};

/// On every code point of the first plane, and on a sample of those beyond, which take four bytes.
std::vector<char32_t> CodePoints()
{
    std::vector<char32_t> codePoints;
    for (char32_t codePoint = 0x80; codePoint <= 0xFFFF; ++codePoint)
        codePoints.push_back(codePoint);
    for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; codePoint += 0xFFF)
        codePoints.push_back(codePoint);
    for (const char32_t codePoint : {0x1F3B9, 0x20000, 0x2F800, 0xE0001, 0xFFFFD, 0x10FFFF})
        codePoints.push_back(codePoint);
    return codePoints;
}

TEST(NameCharacters, AreThoseThatTheParserTakesFirstAndLater)
{
    Parser parser;
    Verdicts verdicts;
    for (const char32_t codePoint : CodePoints()) {
        const std::string character = Encoded(codePoint);
        const bool first = parser.Takes(character);
        const bool later = parser.Takes("_" + character);
        verdicts.Add(codePoint, "first", first, IsName(character));
        verdicts.Add(codePoint, "later", later, IsName("_" + character));
        if (later) { // a base name of such a character names its file's root as it is, or after an underscore
            EXPECT_EQ(NameAfter(character), (first ? "" : "_") + character) << character;
        }
    }
    EXPECT_EQ(verdicts.disagreed, 0) << verdicts.shown;
    EXPECT_GT(verdicts.taken, 2 * 32'000); // the ideographs and the Hangul syllables alone, first and later
}

} // namespace
} // namespace kvKalvoV9_9::XML
