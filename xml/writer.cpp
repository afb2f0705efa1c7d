#include "xml/writer.h"

#include "xml/escaping.h"

#include <bit>
#include <sstream>

namespace kvKalvoV9_9::XML {
namespace {

/// A name that was cut to fit may end in part of a UTF-8 character, which no parser would take.
template <unsigned int Capacity>
std::string_view WholeCharacters(const KCFixedString<Capacity>& name)
{
    const std::string_view text = name.c_str();
    if (text.size() < Capacity)
        return text;
    const auto leadingOnes = [&](std::size_t at) -> std::size_t {
        return std::countl_one(static_cast<unsigned char>(text[at]));
    };
    std::size_t last = text.size() - 1;
    while (last > 0 && leadingOnes(last) == 1)
        --last;
    return last + leadingOnes(last) > text.size() ? text.substr(0, last) : text;
}

class TreeWriter {
public:
    TreeWriter(std::ostream& os, bool checkValid, bool indent, unsigned int level)
        : m_os(os), m_checkValid(checkValid), m_indent(indent), m_rootLevel(level)
    {
    }

    /// False at the first byte that XML cannot carry, where it stops.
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
        if (m_checkValid && !element.IsValid())
            return Put("XML not valid\n");

        const std::string_view name = Carried(WholeCharacters(element.m_name));
        Put(Pad(), "<", name);
        PutAttribs(element);
        if (element.m_children.empty() && element.m_text.empty())
            return Put("/>\n");
        if (element.m_children.empty() && !element.m_isCDATA)
            return Put(">", Escaped(element.m_text), "</", name, ">\n");

        Put(">\n");
        m_open.push_back({&element});
        if (element.m_text.empty())
            return;
        if (element.m_isCDATA)
            PutCDATA(element.m_text);
        else
            Put(Escaped(element.m_text), "\n");
    }

    void EndInnermost()
    {
        const CXMLElement& element = *m_open.back().element;
        m_open.pop_back();
        Put(Pad(), "</", WholeCharacters(element.m_name), ">\n");
    }

    void PutAttribs(const CXMLElement& element)
    {
        m_attribs.clear();
        CXMLElement::StringToAttribStdStringVec(element.m_attribs, m_attribs);
        for (auto& [name, value] : m_attribs)
            Put(" ", Carried(WholeCharacters(name)), "=\"", Escaped(std::move(value)), "\"");
    }

    void PutCDATA(std::string text)
    {
        m_carried &= SplitCDATATerminators(text);
        const std::string_view pad = Pad();
        Put(pad, "<![CDATA[\n", pad, text, "\n", pad, "]]>\n");
    }

    // What follows a byte that XML cannot carry is written all the same, and thrown away with the rest.

    std::string Escaped(std::string text)
    {
        m_carried &= InsertXMLEntities(text);
        return text;
    }

    /// Names are not escaped.
    std::string_view Carried(std::string_view name)
    {
        m_carried &= CanCarry(name);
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
    CXMLElement::AttribStdStringVec m_attribs;
};

} // namespace

bool TryWriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                         unsigned int level)
{
    return TreeWriter(os, checkValid, indent, level).Write(element);
}

void WriteXMLToStream(std::ostream& os, const CXMLElement& element, bool checkValid, bool indent,
                      unsigned int level)
{
    std::ostringstream text;
    if (TryWriteXMLToStream(text, element, checkValid, indent, level) && text)
        os.write(text.view().data(), static_cast<std::streamsize>(text.view().size())).flush();
    else
        os.setstate(std::ios::failbit);
}

} // namespace kvKalvoV9_9::XML
