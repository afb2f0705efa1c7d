#pragma once

#include "xml/map_names.h"
#include "xml/serializer.h"

#include <deque>

namespace kvKalvoV9_9::XML {

/// Takes an object's members out of a tree.
class KV_API KCXMLSerializerReader : public KCXMLSerializer {
public:
    explicit KCXMLSerializerReader(CXMLElement* element);
    ~KCXMLSerializerReader() override;

    KCXMLSerializer& element_name(const char* name, unsigned int index) override;
    void filter_by_attrib(const char* name, const char* value) override;
    void element_end() override;
    KCXMLSerializer& level_down() override;
    KCXMLSerializer& level_up() override;

    KCXMLSerializer& element_content(KCXMLable& object) override;
    KCXMLSerializer& element_content(KC16BytesID& id) override;
    KCXMLSerializer& element_content(KCFourCC& code) override;
    KCXMLSerializer& element_content(std::string& value) override;
    KCXMLSerializer& element_content(KCFixedStringBase& value) override;
    KCXMLSerializer& element_content(bool& value) override;
    KCXMLSerializer& element_content(unsigned short& value) override;
    KCXMLSerializer& element_content(unsigned int& value) override;
    KCXMLSerializer& element_content(unsigned long long& value) override;
    KCXMLSerializer& element_content(short& value) override;
    KCXMLSerializer& element_content(int& value) override;
    KCXMLSerializer& element_content(long long& value) override;
    KCXMLSerializer& element_content(float& value) override;
    KCXMLSerializer& element_content(double& value) override;

    KCXMLSerializer& element_name_and_bool_if_exist(const char* name, bool& flag, bool value) override;
    KCXMLSerializer& element_content_enum(int& value, EnumTable& table) override;

    KCXMLSerializer& attrib_content(const char* name, KTIntConvertorBase* convertor,
                                    int defaultValue) override;
    KCXMLSerializer& attrib_content(const char* name, KTIntConvertorBase* convertor) override;
    KCXMLSerializer& attrib_content(const char* name, KCFixedStringBase& value) override;
    KCXMLSerializer& attrib_content_enum(const char* name, int& value, EnumTable& table) override;

    bool can_do_element_content_from_pointer(void* p) override;
    bool need_to_allocate(void* p) override;
    unsigned int get_num_array_elements(const char* name, unsigned int count) override;

private:
    /// Calls `read` with the current element's text, if there is a current element.
    template <class Read>
    KCXMLSerializer& WithText(Read read);

    /// An index of children for each level. The first, the root's, always stays.
    std::deque<CMapNames> m_levels;
};

} // namespace kvKalvoV9_9::XML
