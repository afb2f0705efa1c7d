#include "xml/writer.h"

#include "foundation/detail/guarded.h"
#include "xml/attrib_records.h"
#include "xml/escaping.h"
#include "xml/names.h"
#include "xml/parse_level.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace kvKalvoV9_9::XML {

/// Not in an unnamed namespace, as the element's friend.
class TreeWriter {
public:
    TreeWriter(std::ostream& os, bool checkValid, bool indent, unsigned int level)
        : m_os(os), m_checkValid(checkValid), m_indent(indent), m_rootLevel(level)
    {
    }

    /// False where it finds what could not be read back, and it stops soon after.
    bool Write(const CXMLElement& root)
    {
        Begin(root);
        while (!m_open.empty() && m_os && m_carried) {
            auto& [element, nextChild] = m_open.back();
            if (nextChild < element->m_children.size())
                Begin(*element->m_children[nextChild++]);
            else
                EndInnermost();
        }
        m_os.flush();
        return m_carried;
    }

private:
    static constexpr std::size_t kBlanksPerLevel = 4;

    struct OpenElement {
        const CXMLElement* element;
        std::size_t nextChild = 0;
    };

    /// Writes an element whole if it takes one line, and else as far as its first child.
    void Begin(const CXMLElement& element)
    {
        // As deep as it has open ancestors. A reader would leave out a deeper one, with all it holds.
        m_carried &= std::cmp_less_equal(m_open.size(), kDefaultParseLevel);
        if (m_checkValid && !element.IsValid())
            return Put("XML not valid\n");

        const std::string_view name = Named(element.m_name.c_str());
        Put(Pad(), "<", name);
        PutAttribs(element);
        if (element.m_children.empty() && element.m_text.empty())
            return Put("/>\n");
        if (element.m_children.empty() && !element.m_isCDATA)
            return Put(">", Escaped(element.m_text, Markup::Text), "</", name, ">\n");

        Put(">\n");
        m_open.push_back({&element});
        if (element.m_text.empty())
            return;
        if (element.m_isCDATA)
            PutCDATA(element.m_text);
        else
            Put(Escaped(element.m_text, Markup::Text), "\n");
    }

    void EndInnermost()
    {
        const CXMLElement& element = *m_open.back().element;
        m_open.pop_back();
        Put(Pad(), "</", StoredName(element.m_name.c_str()), ">\n");
    }

    /// Each record as it stands. An attribute string that does not split wholly into records, or whose
    /// records are not those that were added, cannot be written as it is.
    void PutAttribs(const CXMLElement& element)
    {
        m_carried &= !element.m_attribsSpilled;
        std::string_view records = element.m_attribs;
        m_attribNames.clear();
        while (const auto record = AttribRecord::Take(records)) {
            m_attribNames.push_back(Named(record->name));
            Put(" ", m_attribNames.back(), "=\"", Escaped(std::string(record->value), Markup::AttribValue),
                "\"");
        }
        m_carried &= records.empty();
        // The parser takes no element that names an attribute twice, as two long names cut alike do.
        std::ranges::sort(m_attribNames);
        m_carried &= std::ranges::adjacent_find(m_attribNames) == m_attribNames.end();
    }

    void PutCDATA(std::string text)
    {
        m_carried &= SplitCDATATerminators(text);
        const std::string_view pad = Pad();
        Put(pad, "<![CDATA[\n", pad, text, "\n", pad, "]]>\n");
    }

    // What follows what cannot be read back is written all the same, and thrown away with the rest.

    std::string Escaped(std::string text, Markup where)
    {
        m_carried &= InsertXMLEntities(text, where);
        return text;
    }

    /// A name has no escaped form: it is a name as it stands, or it cannot be written.
    std::string_view Named(std::string_view stored)
    {
        const std::string_view name = StoredName(stored);
        m_carried &= IsName(name);
        return name;
    }

    std::string_view Pad()
    {
        m_pad.resize(m_indent ? (m_rootLevel + m_open.size()) * kBlanksPerLevel : 0, ' ');
        return m_pad;
    }

    template <class... Texts>
    void Put(const Texts&... texts)
    {
        for (const std::string_view text : {std::string_view(texts)...})
            m_os.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::ostream& m_os;
    bool m_checkValid;
    bool m_indent;
    unsigned int m_rootLevel;
    bool m_carried = true;
    std::vector<OpenElement> m_open;
    std::string m_pad;
    std::vector<std::string_view> m_attribNames;
};

bool TryWriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                         unsigned int level)
{
    return TreeWriter(os, checkValid, indent, level).Write(element);
}

void WriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                      unsigned int level)
{
    std::ostringstream text;
    // A barrier too: a text that does not fit into memory fails the stream, as any write that fails.
    if (Guarded(false, [&] { return TryWriteXMLToStream(text, element, checkValid, indent, level) && text; }))
        os.write(text.view().data(), static_cast<std::streamsize>(text.view().size())).flush();
    else
        os.setstate(std::ios::failbit);
}

} // namespace kvKalvoV9_9::XML
