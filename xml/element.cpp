/*
 * Builds, copies and frees the elements of an XML tree, in which each element owns its children
 * through plain pointers. The constructors turn a value into the element's text at once, so the
 * tree holds only text. Copying and clearing walk the tree in loops instead of recursion, so that
 * a deep tree cannot exhaust the stack. Functions that move children between lists must leave each
 * in one list only, because the destructor deletes whatever its list still holds.
 */
#include "xml/element.h"

#include "xml/names.h"

#include <locale>
#include <memory>
#include <sstream>

namespace kvKalvoV9_9::XML {
namespace {

// A new stream takes the global locale, which could group digits or change the decimal point; the
// classic one keeps 1234567 free of separators.
template <class T>
std::string Streamed(T value, CXMLElement::Manipulator manip)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << manip << value;
    return std::move(stream).str();
}

} // namespace

// The values stand in the class; these definitions give the constants storage, for uses that bind
// a reference to them.
const unsigned int CXMLElement::element_name_max_length;
const unsigned int CXMLElement::attrib_name_max_length;
const unsigned int CXMLElement::attrib_text_max_length;

// Starts with an error set, which CopyOwnFields replaces when the element is the target of a copy.
CXMLElement::CXMLElement() : KUValidatable(eXMLElementUninitalized) {}

CXMLElement::CXMLElement(const char* name, const char* text) : m_name(ElementName(name)), m_text(text) {}

CXMLElement::CXMLElement(const char* name, short value, Manipulator manip)
    : m_name(ElementName(name)), m_text(Streamed(value, manip))
{
}

CXMLElement::CXMLElement(const char* name, unsigned short value, Manipulator manip)
    : m_name(ElementName(name)), m_text(Streamed(value, manip))
{
}

CXMLElement::CXMLElement(const char* name, int value, Manipulator manip)
    : m_name(ElementName(name)), m_text(Streamed(value, manip))
{
}

CXMLElement::CXMLElement(const char* name, unsigned int value, Manipulator manip)
    : m_name(ElementName(name)), m_text(Streamed(value, manip))
{
}

CXMLElement::CXMLElement(const char* name, double value, Manipulator manip)
    : m_name(ElementName(name)), m_text(Streamed(value, manip))
{
}

// The first byte is the length and the text follows without needing a NUL: 3, 'a', 'b', 'c' gives
// "abc". It holds at most 255 bytes.
CXMLElement::CXMLElement(const char* name, const unsigned char* counted)
    : CXMLElement(name, counted + 1, counted[0])
{
}

// Takes exactly `size` bytes, including any NUL among them.
CXMLElement::CXMLElement(const char* name, const void* data, unsigned int size)
    : m_name(ElementName(name)), m_text(std::string_view(static_cast<const char*>(data), size))
{
}

CXMLElement::CXMLElement(const char* name, bool value) : CXMLElement(name, value ? "true" : "false") {}

// Delegates, so that the destructor frees a copy that fails half-way.
CXMLElement::CXMLElement(const CXMLElement& other) : CXMLElement()
{
    std::vector<std::pair<const CXMLElement*, CXMLElement*>> pending{{&other, this}};
    while (!pending.empty()) {
        // Taken by value, since the entry is removed next and the vector may move its storage.
        const auto [source, copy] = pending.back();
        pending.pop_back();
        copy->CopyOwnFields(*source);
        // With the room reserved, adding a child cannot throw and lose the new element. Each child
        // is in the tree before it is queued, so a failure to grow the queue leaks nothing either.
        copy->m_children.reserve(source->m_children.size());
        for (const CXMLElement* child : source->m_children)
            pending.emplace_back(child, copy->m_children.emplace_back(new CXMLElement));
    }
}

CXMLElement& CXMLElement::operator=(const CXMLElement& other)
{
    if (this != &other) {
        // Copied before anything is changed, as `other` may lie below this element. The swap
        // leaves the old children to the copy, which frees them on leaving the block.
        CXMLElement copy(other);
        CopyOwnFields(copy);
        m_children.swap(copy.m_children);
    }
    return *this;
}

CXMLElement::~CXMLElement()
{
    ClearSubElements();
}

// Leaves out the children and the parent link, which belong to the place in the tree.
void CXMLElement::CopyOwnFields(const CXMLElement& other)
{
    SetError(other.GetError());
    m_name = other.m_name;
    m_text = other.m_text;
    m_isCDATA = other.m_isCDATA;
    m_attribs = other.m_attribs;
    m_attribsSpilled = other.m_attribsSpilled;
}

void CXMLElement::Clear()
{
    m_name.clear();
    m_text.clear();
    m_isCDATA = false;
    m_attribs.clear();
    m_attribsSpilled = false;
    ClearSubElements();
}

void CXMLElement::ClearSubElements()
{
    // Leaves first, and back up by the parent links: this takes neither stack nor memory.
    CXMLElement* element = this;
    // Ends once the walk is back at this element with no child left, so this element itself is
    // never deleted.
    while (element != this || !m_children.empty()) {
        if (element->m_children.empty()) {
            // The parent is read before the deletion. The deleted element has no children by now,
            // so its destructor does not descend.
            delete std::exchange(element, element->m_parent);
        } else {
            CXMLElement* const child = element->m_children.back();
            // Taken off the list before the descent, so that the parent keeps no pointer to a
            // deleted child.
            element->m_children.pop_back();
            child->m_parent = std::exchange(element, child);
        }
    }
}

void CXMLElement::PromoteSubElements()
{
    // Gathered first, so that running out of memory here leaves the tree unchanged. Children a(x,
    // y), b and c(z) give x, y, z.
    std::vector<CXMLElement*> grandchildren;
    for (const CXMLElement* child : m_children)
        grandchildren.insert(grandchildren.end(), child->m_children.begin(), child->m_children.end());

    for (CXMLElement* child : std::exchange(m_children, std::move(grandchildren))) {
        // The grandchildren belong to this element now; left in the list, they would be deleted
        // with their old parent.
        child->m_children.clear();
        delete child;
    }
}

void CXMLElement::push_back(CXMLElement* child)
{
    // Owns the child while the list grows, so that it is freed if that throws; the caller must not
    // delete it in either case.
    std::unique_ptr<CXMLElement> owner(child);
    m_children.push_back(child);
    owner.release();
}

void CXMLElement::push_sub_element(CXMLElement* child)
{
    push_back(child);
}

} // namespace kvKalvoV9_9::XML
