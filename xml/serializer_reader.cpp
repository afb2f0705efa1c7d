#include "xml/serializer_reader.h"

#include "foundation/numbers.h"
#include "xml/characters.h"
#include "xml/converters.h"
#include "xml/value_text.h"
#include "xml/xmlable.h"

#include <algorithm>

namespace kvKalvoV9_9::XML {
namespace {

/// A key is found as it was written: one that its capacity cut within a character, without that
/// character's first bytes.
void LookUp(const KCXMLSerializer::EnumTable& table, std::string_view text, int& value)
{
    KCFixedString<63> key;
    AssignBetweenCharacters(key, text);
    auto entry = table.find(key);
    if (entry == table.end()) {
        entry = std::ranges::find_if(
            table, [&key](const auto& row) { return WithoutCapacityCut(row.first) == key.c_str(); });
    }
    if (entry != table.end())
        value = entry->second;
}

} // namespace

KCXMLSerializerReader::KCXMLSerializerReader(CXMLElement* element) : KCXMLSerializer(element)
{
    m_reading = true;
    m_levels.emplace_back(element, 1);
}

KCXMLSerializerReader::~KCXMLSerializerReader() = default;

template <class Read>
KCXMLSerializer& KCXMLSerializerReader::WithText(Read read)
{
    if (m_current)
        read(m_current->m_text);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::element_name(const char* name, unsigned int index)
{
    m_current = m_levels.back().FindNthElement(name, index);
    return *this;
}

void KCXMLSerializerReader::filter_by_attrib(const char* name, const char* value)
{
    // Compared as they were both cut to fit.
    KCFixedString<CXMLElement::attrib_text_max_length> found, sought;
    AssignBetweenCharacters(sought, value ? value : "");
    if (m_current && m_current->GetAttrib(name, found) && (!value || found != sought))
        m_current = nullptr;
}

void KCXMLSerializerReader::element_end()
{
    m_current = nullptr;
}

KCXMLSerializer& KCXMLSerializerReader::level_down()
{
    m_levels.emplace_back(m_current, 1);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::level_up()
{
    if (m_levels.size() > 1)
        m_levels.pop_back();
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::element_content(KCXMLable& object)
{
    if (!m_current) {
        m_current = m_levels.back().GetRoot();
        return *this;
    }
    level_down();
    object.SerializeXML(*this);
    return level_up();
}

KCXMLSerializer& KCXMLSerializerReader::element_content(KC16BytesID& id)
{
    if (m_current && !m_current->m_text.empty())
        id.Decode(m_current->m_text);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::element_content(KCFourCC& code)
{
    if (m_current && !m_current->m_text.empty())
        ReadFromXML_KCFourCC(m_current, code);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::element_content(std::string& value)
{
    return WithText([&](const std::string& text) { value = text; });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(KCFixedStringBase& value)
{
    return WithText([&](const std::string& text) { AssignBetweenCharacters(value, text); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(bool& value)
{
    if (m_current)
        ReadFromXML_Bool(m_current, value);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::element_content(unsigned short& value)
{
    return WithText([&](const std::string& text) { KUAtou(text.c_str(), value); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(unsigned int& value)
{
    return WithText([&](const std::string& text) { KUAtou(text.c_str(), value); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(unsigned long long& value)
{
    return WithText([&](const std::string& text) { KUAtou(text.c_str(), value); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(short& value)
{
    return WithText([&](const std::string& text) { KUAtoi(text.c_str(), value); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(int& value)
{
    return WithText([&](const std::string& text) { KUAtoi(text.c_str(), value); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(long long& value)
{
    return WithText([&](const std::string& text) { KUAtoi(text.c_str(), value); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(float& value)
{
    return WithText([&](const std::string& text) { value = static_cast<float>(DoubleFromText(text)); });
}

KCXMLSerializer& KCXMLSerializerReader::element_content(double& value)
{
    return WithText([&](const std::string& text) { value = DoubleFromText(text); });
}

KCXMLSerializer& KCXMLSerializerReader::element_name_and_bool_if_exist(const char* name, bool& flag,
                                                                       bool value)
{
    element_name(name, 0);
    if (m_current)
        flag = value;
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::element_content_enum(int& value, EnumTable& table)
{
    if (m_current && !m_current->m_text.empty())
        LookUp(table, m_current->m_text, value);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::attrib_content(const char* name, KTIntConvertorBase* convertor, int)
{
    return attrib_content(name, convertor);
}

KCXMLSerializer& KCXMLSerializerReader::attrib_content(const char* name, KTIntConvertorBase* convertor)
{
    if (int value = 0; m_current && m_current->GetAttrib(name, value))
        convertor->SetInt(value);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::attrib_content(const char* name, KCFixedStringBase& value)
{
    if (m_current && m_current->AttribExists(name))
        m_current->GetAttrib(name, value);
    return *this;
}

KCXMLSerializer& KCXMLSerializerReader::attrib_content_enum(const char* name, int& value, EnumTable& table)
{
    if (std::string text; m_current && m_current->GetAttrib(name, text))
        LookUp(table, text, value);
    return *this;
}

bool KCXMLSerializerReader::can_do_element_content_from_pointer(void*)
{
    return m_current != nullptr;
}

bool KCXMLSerializerReader::need_to_allocate(void* p)
{
    return p == nullptr;
}

unsigned int KCXMLSerializerReader::get_num_array_elements(const char* name, unsigned int)
{
    return m_levels.back().Count(name);
}

} // namespace kvKalvoV9_9::XML
