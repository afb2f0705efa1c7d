/*
 * Keeps an element's attributes as records in one string and scans it from the start for each
 * lookup. The instance lookups go through FindValue, which answers with a view into that string,
 * good only until the string changes. FindAttribValuePosition turns the view into offsets, and
 * SetAttrib replaces the bytes between them or falls back on AddAttrib. The static conversions
 * share the record format but touch no element.
 */
#include "xml/element.h"

#include "foundation/numbers.h"
#include "xml/attrib_records.h"
#include "xml/characters.h"
#include "xml/names.h"

namespace kvKalvoV9_9::XML {
namespace {

/// Names compare as they are written: a long one by its first 31 bytes, cut between characters.
std::optional<std::string_view> FindValue(std::string_view records, std::string_view name)
{
    name = StoredName(name);
    while (const auto record = AttribRecord::Take(records)) {
        // Both sides are cut because a record holds its name in full: an ASCII name of 40 bytes is
        // found by itself or by its first 31.
        if (StoredName(record->name) == name)
            return record->value;
    }
    return std::nullopt;
}

void Assign(std::string& text, std::string_view bytes)
{
    text = bytes;
}

void Assign(KCFixedStringBase& text, std::string_view bytes)
{
    AssignBetweenCharacters(text, bytes);
}

template <class Text>
bool GetText(std::string_view records, const char* name, Text& text)
{
    const auto value = FindValue(records, name);
    Assign(text, value.value_or(""));
    return value.has_value();
}

template <class T>
bool GetNumber(std::string_view records, const char* name, T& value)
{
    KCFixedString<15> text;
    T number{};
    // The number goes into a local first, so a text that KUAtoi refuses cannot disturb the
    // caller's value.
    if (!GetText(records, name, text) || KUAtoi(text.c_str(), number) != eNoErr)
        return false;
    value = number;
    return true;
}

template <class Pairs>
KTErr Split(std::string_view records, Pairs& pairs)
{
    while (const auto record = AttribRecord::Take(records)) {
        auto& [name, value] = pairs.emplace_back();
        // The name ends at a NUL before it is cut to length, so bytes after the NUL never count
        // towards the 31.
        Assign(name, StoredName(record->name.substr(0, record->name.find('\0'))));
        Assign(value, record->value);
    }
    // Take gives nothing both at the end and at a broken record; a value start in what is left
    // tells them apart. Pairs split off before that stay in the output.
    return records.find(AttribRecord::kValueStart) == records.npos ? eNoErr : eXMLAttribMissing;
}

} // namespace

const KCFixedString<15> kIDAttribName = "ID";

void CXMLElement::AddAttrib(const char* name, const char* value)
{
    // With the room made first, a lack of memory cannot leave half a record.
    const AttribRecord record{name, value};
    m_attribs.reserve(m_attribs.size() + record.Size());
    record.AppendTo(m_attribs);
    // The flag is only ever raised here. After a value a"\rb, where \r is a carriage return,
    // lookups see just a, and setting that anew leaves b"\r behind in the string.
    m_attribsSpilled |= record.Spills();
}

void CXMLElement::AddAttrib(const char* name, int value)
{
    AddAttrib(name, std::to_string(value).c_str());
}

void CXMLElement::SetAttrib(const char* name, const char* value)
{
    if (unsigned int begin, end; FindAttribValuePosition(name, begin, end)) {
        m_attribs.replace(begin, end - begin, value);
        m_attribsSpilled |= AttribRecord::SpillsAsValue(value);
    } else {
        AddAttrib(name, value);
    }
}

void CXMLElement::SetAttrib(const char* name, int value)
{
    SetAttrib(name, std::to_string(value).c_str());
}

bool CXMLElement::AttribExists(const char* name) const
{
    return FindValue(m_attribs, name).has_value();
}

bool CXMLElement::FindAttribValuePosition(const char* name, unsigned int& begin, unsigned int& end) const
{
    const auto value = FindValue(m_attribs, name);
    if (!value)
        return false;
    // In ID="7" the value begins at 4 and ends at 5, so setting 12 puts two bytes in place of one.
    begin = static_cast<unsigned int>(value->data() - m_attribs.data());
    end = begin + static_cast<unsigned int>(value->size());
    return true;
}

bool CXMLElement::GetAttrib(const char* name, short& value) const
{
    return GetNumber(m_attribs, name, value);
}

bool CXMLElement::GetAttrib(const char* name, int& value) const
{
    return GetNumber(m_attribs, name, value);
}

bool CXMLElement::GetAttrib(const char* name, std::string& value) const
{
    return GetText(m_attribs, name, value);
}

bool CXMLElement::GetAttrib(const char* name, KCFixedStringBase& value) const
{
    return GetText(m_attribs, name, value);
}

bool CXMLElement::GetID(int& id) const
{
    return GetAttrib(kIDAttribName.c_str(), id);
}

bool CXMLElement::GetID(KCFixedStringBase& id) const
{
    return GetAttrib(kIDAttribName.c_str(), id);
}

KTErr CXMLElement::AttribVecToString(const AttribVec& attribs, std::string& out)
{
    // Built apart from the output, so that a refused pair halfway through leaves no partial result
    // there.
    std::string records;
    for (const auto& [name, value] : attribs) {
        const AttribRecord record{WithoutCapacityCut(name), WithoutCapacityCut(value)};
        if (record.Spills())
            return eXMLTreeNotValid;
        record.AppendTo(records);
    }
    out = std::move(records);
    return eNoErr;
}

KTErr CXMLElement::StringToAttribVec(const std::string& attribs, AttribVec& out)
{
    return Split(attribs, out);
}

KTErr CXMLElement::StringToAttribStdStringVec(const std::string& attribs, AttribStdStringVec& out)
{
    return Split(attribs, out);
}

} // namespace kvKalvoV9_9::XML
