#include "xml/tree_builder_impl.h"

#include "foundation/detail/guarded.h"
#include "xml/attrib_records.h"
#include "xml/names.h"
#include "xml/white_space.h"

#include <cstring>
#include <numeric>

namespace kvKalvoV9_9::XML {
namespace {

constexpr std::size_t kUsualChildren = 4;
constexpr std::size_t kLongestSlice = 64 * 1024;

template <class... Arguments>
void Ignore(void*, Arguments...)
{
}

int ReadAsLatin1(void*, const char*, XML_Encoding* encoding)
{
    *encoding = {};
    std::iota(std::begin(encoding->map), std::end(encoding->map), 0);
    return XML_STATUS_OK;
}

/// The bytes that expat holds from its position on; in a handler, from the first of the event's.
std::string_view HeldFromPosition(XML_Parser parser)
{
    int offset = 0;
    int size = 0;
    const char* const buffer = XML_GetInputContext(parser, &offset, &size);
    if (!buffer || offset > size)
        return {};
    return {buffer + offset, static_cast<std::size_t>(size - offset)};
}

/// A value that holds a record's end would spill into further attributes, or into the markup when it is
/// written. Its carriage return becomes a blank, as a parser makes of any that is written out.
void AddParsedAttrib(CXMLElement& element, const char* name, const char* value)
{
    if (!std::strchr(value, '\r'))
        return AttribRecord{name, value}.AppendTo(element.m_attribs);

    std::string storable = value;
    for (std::size_t at = 0; (at = storable.find(AttribRecord::kValueEnd, at)) != storable.npos;)
        storable[++at] = ' ';
    element.AddAttrib(name, storable.c_str());
}

void SetAttribsFromExpat(CXMLElement& element, const char** attribs)
{
    if (!attribs || !attribs[0])
        return;

    std::size_t size = element.m_attribs.size();
    for (const char** pair = attribs; pair[0] && pair[1]; pair += 2)
        size += AttribRecord{pair[0], pair[1]}.Size();
    element.m_attribs.reserve(size);

    for (const char** pair = attribs; pair[0] && pair[1]; pair += 2)
        AddParsedAttrib(element, pair[0], pair[1]);
}

void TrimElementText(std::string& text)
{
    constexpr std::size_t quotedFourCC = 6;

    // A four-character code in apostrophes is left bare, unless the code begins with an apostrophe
    // itself: the readers would take what was left as in apostrophes still.
    std::string_view kept = Trimmed(text);
    if (kept.size() == quotedFourCC && kept.front() == '\'' && kept.back() == '\'' && kept[1] != '\'')
        kept = kept.substr(1, quotedFourCC - 2);
    if (kept.size() != text.size())
        text = kept;
}

} // namespace

CXMLTreeBuilderImpl::CXMLTreeBuilderImpl(CXMLElement& root)
    : m_root(&root), m_parser(XML_ParserCreate(nullptr), XML_ParserFree)
{
    using Self = CXMLTreeBuilderImpl;

    // Without memory the parser is null; expat then ignores these calls and fails every piece.
    const XML_Parser parser = m_parser.get();
    XML_SetUserData(parser, this);
    XML_SetXmlDeclHandler(parser, Handler<&Self::OnDeclaration>);
    XML_SetElementHandler(parser, Handler<&Self::OnRootStart>, Handler<&Self::OnElementEnd>);
    XML_SetCharacterDataHandler(parser, Handler<&Self::OnCharacters>);
    XML_SetCdataSectionHandler(parser, Handler<&Self::OnCDATAStart>, Ignore);
    XML_SetUnknownEncodingHandler(parser, ReadAsLatin1, nullptr);
    XML_SetProcessingInstructionHandler(parser, Ignore);
    XML_SetUnparsedEntityDeclHandler(parser, Ignore);
    XML_SetNotationDeclHandler(parser, Ignore);
    // This also keeps the document's own entities out of the text.
    XML_SetDefaultHandler(parser, Ignore);

    root.SetError(eXMLElementIncomplete);
}

KTErr CXMLTreeBuilderImpl::Parse(std::string_view piece, More more)
{
    // The handlers are the barrier, but they are too many to prepare each.
    ReadyToCatch();
    // Expat copies all that it is handed, so a mapped file would else lie in memory twice.
    for (; piece.size() > kLongestSlice && m_error == eNoErr; piece.remove_prefix(kLongestSlice))
        ParseSlice(piece.substr(0, kLongestSlice), More::AtOnce);
    return ParseSlice(piece, more);
}

KTErr CXMLTreeBuilderImpl::ParseSlice(std::string_view slice, More more)
{
    if (m_error != eNoErr)
        return m_error;

    // Deferring keeps a huge token from being scanned anew with every slice. But it may leave text
    // unparsed, so it is allowed only when another slice is sure to follow.
    XML_SetReparseDeferralEnabled(m_parser.get(), more == More::AtOnce);
    const auto status = XML_Parse(m_parser.get(), slice.data(), static_cast<int>(slice.size()), XML_FALSE);
    if (m_error == eNoErr && (status != XML_STATUS_OK || (more == More::NotYet && WaitsOnTextAfterRoot())))
        m_error = eXMLParserFailed;
    return m_error;
}

/// After the root only white space, comments and processing instructions may stand, so what begins
/// with anything but white space or "<" is text there, an error that expat reports as soon as it has
/// the text's end. But where a piece ends inside a character, it waits instead: a document would be
/// well formed or not by where it was cut, and for good where its bytes end so.
///
/// Right after a step that expat parsed, with deferral off, its input context points at what it waits
/// on, or at white space that it has taken: a carriage return at the end, which a line feed may follow.
bool CXMLTreeBuilderImpl::WaitsOnTextAfterRoot() const
{
    constexpr std::string_view kMayBegin = "< \t\n\r";

    if (m_depth >= 0)
        return false;
    const std::string_view waiting = HeldFromPosition(m_parser.get());
    if (waiting.size() < m_asciiSize)
        return false;
    const bool ascii = m_asciiSize == 1 || waiting[1 - m_asciiAt] == '\0';
    return !ascii || kMayBegin.find(waiting[m_asciiAt]) == kMayBegin.npos;
}

/// Keeps exceptions out of expat's frames, and the events that follow a stop out of the tree.
template <auto Event, class... Arguments>
void CXMLTreeBuilderImpl::Handler(void* self, Arguments... arguments) noexcept
{
    auto& builder = *static_cast<CXMLTreeBuilderImpl*>(self);
    try {
        if (builder.m_error == eNoErr)
            (builder.*Event)(arguments...);
    } catch (...) {
        builder.m_error = eGenericErr;
        XML_StopParser(builder.m_parser.get(), XML_FALSE);
    }
}

void CXMLTreeBuilderImpl::OnDeclaration(const char* version, const char* encoding, int)
{
    m_version = version;
    m_encoding = encoding;
}

void CXMLTreeBuilderImpl::OnRootStart(const char* name, const char** attribs)
{
    LearnAsciiForm();
    m_root->m_name = ElementName(name);
    SetAttribsFromExpat(*m_root, attribs);
    m_root->m_parent = nullptr;
    m_current = m_root;
    if (m_depth > m_maxDepth)
        ++m_skipped;
    XML_SetStartElementHandler(m_parser.get(), Handler<&CXMLTreeBuilderImpl::OnElementStart>);
}

/// From the root's start tag, which begins with "<". In an encoding of one byte a name follows it,
/// whose first byte is not 0.
void CXMLTreeBuilderImpl::LearnAsciiForm()
{
    const std::string_view tag = HeldFromPosition(m_parser.get());
    if (tag.size() < 2)
        return;
    m_asciiSize = tag[0] == '\0' || tag[1] == '\0' ? 2 : 1;
    m_asciiAt = tag[0] == '\0' ? 1 : 0;
}

void CXMLTreeBuilderImpl::OnElementStart(const char* name, const char** attribs)
{
    if (++m_depth > m_maxDepth || m_skipped > 0) {
        ++m_skipped;
        return;
    }

    m_current->m_children.reserve(kUsualChildren);
    auto* const element = new CXMLElement(name, "");
    m_current->push_back(element);
    element->m_parent = std::exchange(m_current, element);
    SetAttribsFromExpat(*element, attribs);
}

void CXMLTreeBuilderImpl::OnCharacters(const char* characters, int length)
{
    if (m_skipped > 0)
        return;
    std::string_view piece(characters, length);
    if (m_current->m_text.empty())
        piece = TrimmedAtStart(piece);
    if (!piece.empty())
        m_current->m_text += piece;
}

void CXMLTreeBuilderImpl::OnCDATAStart()
{
    if (m_skipped == 0)
        m_current->m_isCDATA = true;
}

void CXMLTreeBuilderImpl::OnElementEnd(const char*)
{
    --m_depth;
    if (m_skipped > 0) {
        --m_skipped;
        return;
    }

    m_current->SetError(eNoErr);
    TrimElementText(m_current->m_text);
    m_current = std::exchange(m_current->m_parent, nullptr);
    m_done = !m_current;
}

} // namespace kvKalvoV9_9::XML
