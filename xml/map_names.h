#pragma once

#include "xml/element.h"

#include <map>
#include <span>

namespace kvKalvoV9_9::XML {

/// Finds the elements below an element by name. It owns none of them, so they must outlive it.
/// Elements of one name stay in the order they were entered; a name counts as it is stored and written:
/// one of up to 31 bytes as it is, a longer one by its first 31, or fewer where the 31st byte is inside
/// a character.
class KV_API CMapNames {
public:
    static const unsigned int kAnyDepth = 0xFFFFFFFF;

    CMapNames(CXMLElement* element = nullptr, unsigned int depth = kAnyDepth);
    CMapNames(const CXMLElement* element, unsigned int depth = kAnyDepth);
    CMapNames(const CMapNames& other);
    CMapNames& operator=(const CMapNames& other);
    ~CMapNames();

    /// Enters the children and then, child after child, what lies below them; depth 1 is the children only.
    void MapElement(CXMLElement* element, unsigned int depth = kAnyDepth);
    /// Enters this one element.
    void AddEntry(CXMLElement* element);

    unsigned int Count(const char* name) const;
    /// Null when there is none.
    CXMLElement* FindElement(const char* name) const;
    CXMLElement* FindNthElement(const char* name, unsigned int n) const;
    /// Appends, and answers how many.
    unsigned int FindElements(const char* name, std::vector<CXMLElement*>& out) const;
    /// eXMLElementMissing leaves the text as it was.
    KTErr GetElementText(const char* name, std::string& text) const;
    /// Appends the name of every entry, sorted.
    void GetNameList(std::vector<CXMLElement::Name>& names) const;
    /// The first element that was mapped.
    KV_INLINE_API CXMLElement* GetRoot() const { return m_root; }

private:
    std::span<CXMLElement* const> Named(const char* name) const;

    // Not a multimap, where reading n elements of one name by position would take n² steps.
    std::map<CXMLElement::Name, std::vector<CXMLElement*>> m_entries;
    CXMLElement* m_root = nullptr;
};

} // namespace kvKalvoV9_9::XML
