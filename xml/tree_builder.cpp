#include "xml/tree_builder.h"

#include "foundation/detail/guarded.h"
#include "xml/tree_builder_impl.h"
#include "xml/writer.h"

#include <sstream>

namespace kvKalvoV9_9::XML {
namespace {

constexpr unsigned int kShortestDocument = 4; // <a/>
constexpr std::size_t kBytesBetweenIdleCalls = 1024;

/// Empty without a version and an encoding.
KCFixedString<127> Declaration(const KCFixedStringBase& version, const char* encoding)
{
    KCFixedString<127> text;
    if (version.empty() && !*encoding)
        return text;

    text << "<?xml";
    if (!version.empty())
        text << " version=\"" << version << '"';
    if (*encoding)
        text << " encoding=\"" << encoding << '"';
    text << "?>\r\n";
    return text;
}

} // namespace

CXMLTreeBuilder::CXMLTreeBuilder(CXMLElement& root)
    : m_root(root), m_impl(std::make_unique<CXMLTreeBuilderImpl>(root))
{
}

CXMLTreeBuilder::~CXMLTreeBuilder() = default;

KTErr CXMLTreeBuilder::BuildFromBuffer(const char* buffer, unsigned int length, bool& done)
{
    const KTErr result = m_impl->Parse({buffer, length});
    done = m_impl->Done();
    return result;
}

KTErr CXMLTreeBuilder::BuildFromSingleBuffer(const char* buffer, unsigned int length)
{
    if (!buffer || length < kShortestDocument)
        return eMemNullPointer;
    return m_impl->Parse({buffer, length});
}

KTErr CXMLTreeBuilder::BuildFromSingleBufferWithIdle(const char* buffer, unsigned int length)
{
    using enum CXMLTreeBuilderImpl::More;

    std::string_view rest(buffer, length);
    do {
        const std::string_view chunk = rest.substr(0, kBytesBetweenIdleCalls);
        rest.remove_prefix(chunk.size());
        if (const KTErr error = m_impl->Parse(chunk, rest.empty() ? NotYet : AtOnce))
            return error;
        if (m_idle)
            m_idle(m_idleArg);
    } while (!rest.empty());
    return eNoErr;
}

void CXMLTreeBuilder::SetIdleCallBack(void (*idle)(void*), void* arg)
{
    m_idle = idle;
    m_idleArg = arg;
}

void CXMLTreeBuilder::SetParseLevel(unsigned int maxDepth)
{
    m_impl->SetMaxDepth(static_cast<int>(maxDepth));
}

bool CXMLTreeBuilder::FormatXMLDecl(KCFixedStringBase& out) const
{
    const auto declaration = Declaration(m_impl->Version(), m_impl->Encoding().c_str());
    out << declaration;
    return !declaration.empty();
}

void CXMLTreeBuilder::WriteToString(std::string& out) const
{
    std::string text;
    if (DocumentText(text) != eXMLTreeNotValid)
        out = std::move(text); // empty when memory ran out
}

KTErr CXMLTreeBuilder::DocumentText(std::string& text) const
try {
    ReadyToCatch();
    std::ostringstream stream;
    // Else the stream swallows a failure to grow, and holds a part of the text.
    stream.exceptions(std::ios::badbit);
    stream << Declaration(m_impl->Version(), m_impl->Encoding().empty() ? "" : "UTF-8");
    if (!TryWriteXMLToStream(stream, m_root, false, true, 0)) {
        m_root.SetError(eXMLTreeNotValid);
        return eXMLTreeNotValid;
    }
    text = std::move(stream).str();
    return eNoErr;
} catch (const std::exception&) {
    return eMemOutOfMemory;
}

} // namespace kvKalvoV9_9::XML
