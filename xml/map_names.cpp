/*
 * Indexes elements by their stored names, in a map from each name to a list of pointers.
 * MapElement walks a tree and hands what it finds to AddEntry, and the lookups by name all go
 * through Named. The index is a snapshot: elements added, renamed or deleted later are not
 * noticed.
 */
#include "xml/map_names.h"

#include "xml/names.h"

namespace kvKalvoV9_9::XML {

// The value stands in the class, but binding the constant to a reference still needs this
// definition.
const unsigned int CMapNames::kAnyDepth;

CMapNames::CMapNames(CXMLElement* element, unsigned int depth)
{
    MapElement(element, depth);
}

CMapNames::CMapNames(const CXMLElement* element, unsigned int depth)
    : CMapNames(const_cast<CXMLElement*>(element), depth)
{
}

CMapNames::CMapNames(const CMapNames&) = default;
CMapNames& CMapNames::operator=(const CMapNames&) = default;
CMapNames::~CMapNames() = default;

void CMapNames::MapElement(CXMLElement* element, unsigned int depth)
{
    if (!element || depth == 0)
        return;
    if (!m_root)
        m_root = element;

    // A stack of its own instead of recursion, so depth costs no call stack. Children are pushed
    // last to first, so the first is popped first: with a and b below the root, c below a, e below
    // c and d below b, the order is a, b, c, e, d.
    std::vector<std::pair<const CXMLElement*, unsigned int>> pending{{element, depth}};
    while (!pending.empty()) {
        const auto [parent, levels] = pending.back();
        pending.pop_back();
        for (CXMLElement* child : parent->m_children)
            AddEntry(child);
        if (levels > 1) {
            for (auto child = parent->m_children.rbegin(); child != parent->m_children.rend(); ++child)
                pending.emplace_back(*child, levels - 1);
        }
    }
}

void CMapNames::AddEntry(CXMLElement* element)
{
    m_entries[ElementName(element->m_name.c_str())].push_back(element);
}

unsigned int CMapNames::Count(const char* name) const
{
    return static_cast<unsigned int>(Named(name).size());
}

CXMLElement* CMapNames::FindElement(const char* name) const
{
    return FindNthElement(name, 0);
}

CXMLElement* CMapNames::FindNthElement(const char* name, unsigned int n) const
{
    const auto elements = Named(name);
    return n < elements.size() ? elements[n] : nullptr;
}

unsigned int CMapNames::FindElements(const char* name, std::vector<CXMLElement*>& out) const
{
    const auto elements = Named(name);
    out.insert(out.end(), elements.begin(), elements.end());
    return static_cast<unsigned int>(elements.size());
}

KTErr CMapNames::GetElementText(const char* name, std::string& text) const
{
    const CXMLElement* const element = FindElement(name);
    if (!element)
        return eXMLElementMissing;
    text = element->m_text;
    return eNoErr;
}

void CMapNames::GetNameList(std::vector<CXMLElement::Name>& names) const
{
    // Two elements named a and one named b give a, a, b.
    for (const auto& [name, elements] : m_entries)
        names.insert(names.end(), elements.size(), name);
}

// The view points into the map's own list, so entering another element of that name may invalidate
// it.
std::span<CXMLElement* const> CMapNames::Named(const char* name) const
{
    const auto entry = m_entries.find(ElementName(name));
    if (entry == m_entries.end())
        return {};
    return entry->second;
}

} // namespace kvKalvoV9_9::XML
