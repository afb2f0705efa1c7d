#pragma once

#include "xml/element.h"
#include "xml/parse_level.h"

#include <expat.h>

#include <memory>
#include <string_view>

namespace kvKalvoV9_9::XML {

/// Turns expat's events into a tree. Internal.
class CXMLTreeBuilderImpl {
public:
    /// Whether the caller has a next piece in hand.
    enum class More { NotYet, AtOnce };

    explicit CXMLTreeBuilderImpl(CXMLElement& root);

    /// Expat is never told that the text has ended, so a document that stops early is no error.
    KTErr Parse(std::string_view piece, More more = More::NotYet);
    void SetMaxDepth(int depth) { m_maxDepth = depth; }

    bool Done() const { return m_done; }
    /// From the XML declaration; empty where it has none.
    const KCFixedStringBase& Version() const { return m_version; }
    const KCFixedStringBase& Encoding() const { return m_encoding; }

private:
    KTErr ParseSlice(std::string_view slice, More more);
    void LearnAsciiForm();
    bool WaitsOnTextAfterRoot() const;

    template <auto Event, class... Arguments>
    static void Handler(void* self, Arguments... arguments) noexcept;

    void OnDeclaration(const char* version, const char* encoding, int standalone);
    void OnRootStart(const char* name, const char** attribs);
    void OnElementStart(const char* name, const char** attribs);
    void OnCharacters(const char* characters, int length);
    void OnCDATAStart();
    void OnElementEnd(const char* name);

    KCFixedString<31> m_version;
    KCFixedString<31> m_encoding;
    CXMLElement* m_root;
    /// The innermost open element that was built.
    CXMLElement* m_current = nullptr;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_parser;
    bool m_done = false;
    int m_maxDepth = kDefaultParseLevel;
    /// Below 0 once the root has ended.
    int m_depth = 0;
    /// How the document writes a character below 0x80: as one byte, or as UTF-16's two, of which the
    /// one at m_asciiAt holds it and the other is 0.
    std::size_t m_asciiSize = 1;
    std::size_t m_asciiAt = 0;
    /// Open tags that lay too deep. Counted, since the limit may change between two pieces.
    int m_skipped = 0;
    KTErr m_error = eNoErr;
};

} // namespace kvKalvoV9_9::XML
