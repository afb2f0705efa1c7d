/*
 * Reads and writes points, sizes, rectangles and colours as the children or attributes of one
 * element. The readers, but for that of sizes, look whether the element has any children and then
 * use only these or only the attributes, never a mixture. ReadChild and ReadAttrib are alike in
 * signature and result, so a reader can fall back to another name or choose between the two at run
 * time. Sizes are written as child elements, all other records as attributes.
 */
#include "xml/converters.h"

#include "xml/value_text.h"

#include <ios>

namespace kvKalvoV9_9::XML {
namespace {

/// Every child of that name is read, so the last one counts.
template <class T>
bool ReadChild(const CXMLElement* element, const char* name, T& field)
{
    // Tells whether such a child exists, not whether its text held a number.
    bool found = false;
    for (const CXMLElement* child : element->m_children) {
        if (child->m_name == name) {
            Extract(child->m_text, field);
            found = true;
        }
    }
    return found;
}

// Leaves the field alone when the attribute is missing, so callers set their default beforehand.
template <class T>
bool ReadAttrib(const CXMLElement* element, const char* name, T& field)
{
    KCFixedString<127> text;
    const bool found = element->GetAttrib(name, text);
    if (found)
        Extract(text.c_str(), field);
    return found;
}

template <class T>
void WriteAttrib(CXMLElement* element, const char* name, T field)
{
    // The number of decimals matters to floating-point fields only; integers are handed on as they
    // are.
    constexpr int decimals = std::is_same_v<T, float> ? kFloatDecimals : kDoubleDecimals;
    if constexpr (std::is_integral_v<T>)
        element->AddAttrib(name, field);
    else
        element->AddAttrib(name, FixedPointText(field, decimals).c_str());
}

/// Holds every sum and difference of two T; narrowing it again wraps where T's own arithmetic is undefined.
template <class T>
using Wide = std::conditional_t<std::is_integral_v<T>, long long, T>;

/// One axis of a rectangle.
template <class T>
void ReadSpan(const CXMLElement* element, const char* nearName, T& nearEdge, const char* farName, T& farEdge,
              const char* extentName)
{
    // Both functions have one signature, so a single pointer serves the three reads below.
    const auto read = element->m_children.empty() ? ReadAttrib<T> : ReadChild<T>;
    T extent = 0;
    // The near edge comes first, since the far one is reckoned from it; if the element gives none,
    // the caller's old value is used. With left 10, right 50 and width 30 the right edge becomes
    // 40; with width 0 it stays 50; with width 0 and no right it becomes 10.
    read(element, nearName, nearEdge);
    const bool hasFarEdge = read(element, farName, farEdge);
    const bool hasExtent = read(element, extentName, extent);
    // An extent of 0 without a far edge is how an empty rectangle is written.
    if (extent != 0 || (hasExtent && !hasFarEdge))
        farEdge = static_cast<T>(Wide<T>{nearEdge} + extent);
}

// Ties the two names of a colour channel to its member, so that one loop can read or write all of
// them.
struct Channel {
    const char* childName;
    const char* attribName;
    std::uint8_t KCRGBAColor::*field;
};

// The order here is the order in which the attributes are added.
constexpr Channel kChannels[] = {{"Red", "red", &KCRGBAColor::red},
                                 {"Green", "green", &KCRGBAColor::green},
                                 {"Blue", "blue", &KCRGBAColor::blue},
                                 {"Alpha", "alpha", &KCRGBAColor::alpha}};
constexpr int kFullIntensity = 255;

} // namespace

template <class T>
void ReadFromXML_KCPoint(const CXMLElement* element, KCPoint2D<T>& value)
{
    // A missing child leaves its coordinate as it was, and x and y are not looked for among the
    // children.
    if (!element->m_children.empty()) {
        ReadChild(element, "h", value.h);
        ReadChild(element, "v", value.v);
        return;
    }

    // Cleared before reading, so that a coordinate with neither name ends as 0 and not as the
    // caller's old value.
    value = {};
    // Each axis falls back on its own: h="3" x="7" gives 3, and x="7" v="8" gives 7 and 8.
    if (!ReadAttrib(element, "h", value.h))
        ReadAttrib(element, "x", value.h);
    if (!ReadAttrib(element, "v", value.v))
        ReadAttrib(element, "y", value.v);
}

// The element should have no children: the reader would turn to them and pass these attributes
// over.
template <class T>
CXMLElement* WriteToXML_KCPoint(const KCPoint2D<T>& value, CXMLElement* element)
{
    WriteAttrib(element, "h", value.h);
    WriteAttrib(element, "v", value.v);
    return element;
}

template <class T>
void ReadFromXML_KCSize(const CXMLElement* element, KCSize2D<T>& value)
{
    // Width() gives access to the member itself, so the child's text goes straight into the value.
    // An element without children changes nothing.
    ReadChild(element, "Width", value.Width());
    ReadChild(element, "Height", value.Height());
}

template <class T>
CXMLElement* WriteToXML_KCSize(const KCSize2D<T>& value, CXMLElement* element)
{
    // With std::fixed a double gets six decimals and no exponent: 0.5 is written as 0.500000.
    const CXMLElement::Manipulator manip = std::is_integral_v<T> ? std::dec : std::fixed;
    // push_back takes over the new element. A Width that is already there stays, but the reader
    // lets the last one count, which is this.
    element->push_back(new CXMLElement("Width", value.Width(), manip));
    element->push_back(new CXMLElement("Height", value.Height(), manip));
    return element;
}

template <class T>
void ReadFromXML_KURect(const CXMLElement* element, KURect<T>& value)
{
    // The two axes are independent, so one may be given by its edges and the other by its extent.
    ReadSpan(element, "left", value.left, "right", value.right, "width");
    ReadSpan(element, "top", value.top, "bottom", value.bottom, "height");
}

template <class T>
CXMLElement* WriteToXML_KURect(const KURect<T>& value, CXMLElement* element)
{
    WriteAttrib(element, "left", value.left);
    WriteAttrib(element, "top", value.top);
    // A width beyond the range of T wraps, and wraps back on reading. For short edges -30000 and
    // 30000 it is 60000, written as -5536; the reader adds that to -30000, gets -35536, and
    // narrows it to 30000.
    WriteAttrib(element, "width", static_cast<T>(Wide<T>{value.right} - value.left));
    WriteAttrib(element, "height", static_cast<T>(Wide<T>{value.bottom} - value.top));
    return element;
}

void ReadFromXML_KCRGBAColor(const CXMLElement* element, KCRGBAColor& value)
{
    for (const auto& [childName, attribName, field] : kChannels) {
        // Read as an int, because a stream takes a std::uint8_t for a character and would read
        // "200" as the code of '2'. The starting value decides what a missing entry means: 255
        // among attributes, the old channel among children.
        int intensity = element->m_children.empty() ? kFullIntensity : value.*field;
        if (element->m_children.empty())
            ReadAttrib(element, attribName, intensity);
        else
            ReadChild(element, childName, intensity);
        value.*field = static_cast<std::uint8_t>(intensity);
    }
}

CXMLElement* WriteToXML_KCRGBAColor(const KCRGBAColor& value, CXMLElement* element)
{
    for (const Channel& channel : kChannels)
        element->AddAttrib(channel.attribName, value.*channel.field);
    return element;
}

// The types the header names for each template; one that is not listed here does not link.
template void ReadFromXML_KCPoint(const CXMLElement*, KCPoint2D<short>&);
template void ReadFromXML_KCPoint(const CXMLElement*, KCPoint2D<unsigned short>&);
template void ReadFromXML_KCPoint(const CXMLElement*, KCPoint2D<int>&);
template void ReadFromXML_KCPoint(const CXMLElement*, KCPoint2D<float>&);
template void ReadFromXML_KCPoint(const CXMLElement*, KCPoint2D<double>&);
template CXMLElement* WriteToXML_KCPoint(const KCPoint2D<short>&, CXMLElement*);
template CXMLElement* WriteToXML_KCPoint(const KCPoint2D<unsigned short>&, CXMLElement*);
template CXMLElement* WriteToXML_KCPoint(const KCPoint2D<int>&, CXMLElement*);
template CXMLElement* WriteToXML_KCPoint(const KCPoint2D<float>&, CXMLElement*);
template CXMLElement* WriteToXML_KCPoint(const KCPoint2D<double>&, CXMLElement*);

template void ReadFromXML_KCSize(const CXMLElement*, KCSize2D<unsigned short>&);
template void ReadFromXML_KCSize(const CXMLElement*, KCSize2D<unsigned int>&);
template void ReadFromXML_KCSize(const CXMLElement*, KCSize2D<double>&);
template CXMLElement* WriteToXML_KCSize(const KCSize2D<unsigned short>&, CXMLElement*);
template CXMLElement* WriteToXML_KCSize(const KCSize2D<unsigned int>&, CXMLElement*);
template CXMLElement* WriteToXML_KCSize(const KCSize2D<double>&, CXMLElement*);

template void ReadFromXML_KURect(const CXMLElement*, KURect<short>&);
template void ReadFromXML_KURect(const CXMLElement*, KURect<int>&);
template void ReadFromXML_KURect(const CXMLElement*, KURect<double>&);
template CXMLElement* WriteToXML_KURect(const KURect<short>&, CXMLElement*);
template CXMLElement* WriteToXML_KURect(const KURect<int>&, CXMLElement*);
template CXMLElement* WriteToXML_KURect(const KURect<double>&, CXMLElement*);

} // namespace kvKalvoV9_9::XML
