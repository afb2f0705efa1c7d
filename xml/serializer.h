#pragma once

#include "foundation/bytes_id.h"
#include "foundation/four_cc.h"
#include "xml/element.h"

#include <map>

namespace kvKalvoV9_9::XML {

class KCXMLable;

/// Presents a member as an int, to be stored in an attribute.
class KTIntConvertorBase {
public:
    virtual ~KTIntConvertorBase() = default;
    virtual void SetInt(int value) = 0;
    virtual int GetInt() = 0;
};

/// Visits an object's members, either to read them from a tree or to write them into one.
///
/// Values go to and from the current element. The writer makes it, the reader looks it up; where the
/// reader finds no element, attribute or table entry, the value stays as it was. Nothing is reported.
/// A text read into a fixed string that it does not fit is cut between two characters, and a text or
/// key compares as it was cut to fit. A fixed string that is full (a value, or a key of a table) is
/// written without the first bytes of a character that its capacity cut short at its end; any other is
/// written as it is, and a tree that holds what is not UTF-8, or an attribute value that holds a double
/// quote followed by a carriage return, is not written to a file (eXMLTreeNotValid, see AddAttrib).
class KV_API KCXMLSerializer {
public:
    using EnumTable = std::map<KCFixedString<63>, int>;

    explicit KCXMLSerializer(CXMLElement* element);
    virtual ~KCXMLSerializer();

    KV_INLINE_API CXMLElement* CurrentElement() { return m_current; }
    KV_INLINE_API bool Reading() { return m_reading; }
    KV_INLINE_API bool Writing() { return !m_reading; }

    /// Begins a member: the index-th child of that name in this level, or a new last child.
    virtual KCXMLSerializer& element_name(const char* name, unsigned int index) = 0;
    /// The reader drops an element whose attribute holds another value; the writer sets the attribute.
    virtual void filter_by_attrib(const char* name, const char* value) = 0;
    virtual void element_end() = 0;
    /// The members between these two lie inside the current element.
    virtual KCXMLSerializer& level_down() = 0;
    virtual KCXMLSerializer& level_up() = 0;

    virtual KCXMLSerializer& element_content(KCXMLable& object) = 0;
    virtual KCXMLSerializer& element_content(KC16BytesID& id) = 0;
    /// As ReadFromXML_KCFourCC and WriteToXML_KCFourCC, but written without apostrophes where the text
    /// reads back so: not for an empty code, nor for one that begins with an apostrophe or begins or
    /// ends with white space.
    virtual KCXMLSerializer& element_content(KCFourCC& code) = 0;
    virtual KCXMLSerializer& element_content(std::string& value) = 0;
    virtual KCXMLSerializer& element_content(KCFixedStringBase& value) = 0;
    virtual KCXMLSerializer& element_content(bool& value) = 0;
    virtual KCXMLSerializer& element_content(unsigned short& value) = 0;
    virtual KCXMLSerializer& element_content(unsigned int& value) = 0;
    virtual KCXMLSerializer& element_content(unsigned long long& value) = 0;
    virtual KCXMLSerializer& element_content(short& value) = 0;
    virtual KCXMLSerializer& element_content(int& value) = 0;
    virtual KCXMLSerializer& element_content(long long& value) = 0;
    /// These two keep ten decimals.
    virtual KCXMLSerializer& element_content(float& value) = 0;
    virtual KCXMLSerializer& element_content(double& value) = 0;

    /// Begins an element whose presence means that `flag` equals `value`.
    virtual KCXMLSerializer& element_name_and_bool_if_exist(const char* name, bool& flag, bool value) = 0;
    virtual KCXMLSerializer& element_content_enum(int& value, EnumTable& table) = 0;

    /// The default value is not written.
    virtual KCXMLSerializer& attrib_content(const char* name, KTIntConvertorBase* convertor,
                                            int defaultValue) = 0;
    virtual KCXMLSerializer& attrib_content(const char* name, KTIntConvertorBase* convertor) = 0;
    /// An empty text is not written.
    virtual KCXMLSerializer& attrib_content(const char* name, KCFixedStringBase& value) = 0;
    virtual KCXMLSerializer& attrib_content_enum(const char* name, int& value, EnumTable& table) = 0;

    /// For a member held by pointer: there is an element to read, or an object to write.
    virtual bool can_do_element_content_from_pointer(void* p) = 0;
    /// The caller must create the object before it is read into.
    virtual bool need_to_allocate(void* p) = 0;
    /// For a repeated member: how many there are to read, or else `count`.
    virtual unsigned int get_num_array_elements(const char* name, unsigned int count) = 0;

protected:
    bool m_reading = false;
    CXMLElement* m_root;
    CXMLElement* m_current;
    /// The writer's levels.
    std::vector<CXMLElement*> m_parents;
};

} // namespace kvKalvoV9_9::XML
