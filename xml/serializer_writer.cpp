#include "xml/serializer_writer.h"

#include "xml/characters.h"
#include "xml/value_text.h"
#include "xml/xmlable.h"

namespace kvKalvoV9_9::XML {
namespace {

const KCFixedString<63>* FirstKeyOf(const KCXMLSerializer::EnumTable& table, int value)
{
    for (const auto& [key, mapped] : table) {
        if (mapped == value)
            return &key;
    }
    return nullptr;
}

} // namespace

KCXMLSerializerWriter::KCXMLSerializerWriter(CXMLElement* element) : KCXMLSerializer(element)
{
    m_parents.push_back(element);
}

KCXMLSerializerWriter::~KCXMLSerializerWriter() = default;

CXMLElement* KCXMLSerializerWriter::Parent() const
{
    return m_parents.empty() ? m_root : m_parents.back();
}

KCXMLSerializer& KCXMLSerializerWriter::SetText(std::string text)
{
    m_current->m_text = std::move(text);
    return *this;
}

KCXMLSerializer& KCXMLSerializerWriter::element_name(const char* name, unsigned int)
{
    Parent()->push_back(new CXMLElement(name, ""));
    m_current = Parent()->m_children.back();
    return *this;
}

void KCXMLSerializerWriter::filter_by_attrib(const char* name, const char* value)
{
    if (m_current)
        m_current->SetAttrib(name, value);
}

void KCXMLSerializerWriter::element_end()
{
    m_current = Parent();
}

KCXMLSerializer& KCXMLSerializerWriter::level_down()
{
    m_parents.push_back(m_current);
    return *this;
}

KCXMLSerializer& KCXMLSerializerWriter::level_up()
{
    if (!m_parents.empty())
        m_parents.pop_back();
    return *this;
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(const char* text)
{
    return SetText(text);
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(KCXMLable& object)
{
    level_down();
    object.SerializeXML(*this);
    return level_up();
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(KC16BytesID& id)
{
    return SetText(id.Encode());
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(KCFourCC& code)
{
    return SetText(FourCCText(code, Apostrophes::WhereNeeded));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(std::string& value)
{
    return SetText(value);
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(KCFixedStringBase& value)
{
    return SetText(std::string(WithoutCapacityCut(value)));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(bool& value)
{
    return SetText(value ? "true" : "false");
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(unsigned short& value)
{
    return SetText(std::to_string(value));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(unsigned int& value)
{
    return SetText(std::to_string(value));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(unsigned long long& value)
{
    return SetText(std::to_string(value));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(short& value)
{
    return SetText(std::to_string(value));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(int& value)
{
    return SetText(std::to_string(value));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(long long& value)
{
    return SetText(std::to_string(value));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(float& value)
{
    return SetText(FixedPointText(value, kDoubleDecimals));
}

KCXMLSerializer& KCXMLSerializerWriter::element_content(double& value)
{
    return SetText(FixedPointText(value, kDoubleDecimals));
}

KCXMLSerializer& KCXMLSerializerWriter::element_name_and_bool_if_exist(const char* name, bool& flag,
                                                                       bool value)
{
    return flag == value ? element_name(name, 0) : *this;
}

KCXMLSerializer& KCXMLSerializerWriter::element_content_enum(int& value, EnumTable& table)
{
    const auto* const key = FirstKeyOf(table, value);
    return key ? SetText(std::string(WithoutCapacityCut(*key))) : *this;
}

KCXMLSerializer& KCXMLSerializerWriter::attrib_content(const char* name, KTIntConvertorBase* convertor,
                                                       int defaultValue)
{
    return convertor->GetInt() != defaultValue ? attrib_content(name, convertor) : *this;
}

KCXMLSerializer& KCXMLSerializerWriter::attrib_content(const char* name, KTIntConvertorBase* convertor)
{
    m_current->SetAttrib(name, convertor->GetInt());
    return *this;
}

KCXMLSerializer& KCXMLSerializerWriter::attrib_content(const char* name, KCFixedStringBase& value)
{
    if (!value.empty())
        m_current->SetAttrib(name, std::string(WithoutCapacityCut(value)).c_str());
    return *this;
}

KCXMLSerializer& KCXMLSerializerWriter::attrib_content_enum(const char* name, int& value, EnumTable& table)
{
    if (const auto* const key = FirstKeyOf(table, value); key && !key->empty())
        m_current->SetAttrib(name, std::string(WithoutCapacityCut(*key)).c_str());
    return *this;
}

bool KCXMLSerializerWriter::can_do_element_content_from_pointer(void* p)
{
    return p != nullptr;
}

bool KCXMLSerializerWriter::need_to_allocate(void*)
{
    return false;
}

unsigned int KCXMLSerializerWriter::get_num_array_elements(const char*, unsigned int count)
{
    return count;
}

} // namespace kvKalvoV9_9::XML
