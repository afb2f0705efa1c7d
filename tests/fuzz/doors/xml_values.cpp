/*
 * Feeds one XML element through the library's readers and writers in two ways. ConvertEveryWay
 * calls free converter functions: some just read, some must read back an equal value from what
 * they wrote, and the rest make the same round trip without a comparison. Reserialized goes
 * through an object instead, whose SerializeXML describes reading and writing in one pass, and
 * returns the tree written from it.
 */
#include "tests/fuzz/doors/xml_values.h"

#include "tests/fuzz/doors/door.h"
#include "xml/converters.h"
#include "xml/xmlable.h"

#include <memory>
#include <tuple>

namespace fuzz {
namespace {

using namespace kvKalvoV9_9;
using namespace XML;

// Taking the reader by this exact signature lets the compiler deduce T from the function passed,
// so no call has to name the value's type.
template <class T>
using Read = void (*)(const CXMLElement*, T&);

template <class T>
T ValueOf(const CXMLElement& element, Read<T> read)
{
    // Numbers start at zero, so a reader that leaves its argument untouched still gives a defined
    // value to compare.
    T value{};
    read(&element, value);
    return value;
}

/// The value as first read, and as read again from its written form.
template <class T>
std::pair<T, T> Convert(const CXMLElement& element, Read<T> read, auto write)
{
    const T value = ValueOf(element, read);
    CXMLElement written("v", "");
    // The second reading uses the element that the writer returns, so a writer passed here has to
    // return one.
    return {value, ValueOf(*write(value, &written), read)};
}

template <class T>
void ConvertExactly(const CXMLElement& element, Read<T> read, auto write)
{
    const auto [first, second] = Convert(element, read, write);
    // Compares two readings, not the written text with the input's: odd spelling may be lost on
    // the first reading, but nothing more on the second.
    Require(first == second, "a converter reads what it wrote");
}

struct Number : KTIntConvertorBase {
    void SetInt(int newValue) override { value = newValue; }
    int GetInt() override { return value; }
    int value = 0;
};

struct Everything : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        static KCXMLSerializer::EnumTable levels{{"Low", 0}, {"High", 1}};
        s.attrib_content("ID", &number).attrib_content("h", &number, 0).attrib_content("label", label);
        s.attrib_content_enum("level", level, levels);
        s.element_name("Level", 0).element_content_enum(level, levels).element_end();
        s.element_name_and_bool_if_exist("Muted", muted, true).element_end();

        // Every type has a go at the same text.
        const auto member = [&](auto& value) { s.element_name("v", 0).element_content(value).element_end(); };
        // The comma fold visits the tuple in order, so thirteen types in turn name the same
        // element "v" at index 0.
        std::apply([&](auto&... each) { (member(each), ...); }, values);

        s.element_name("Group", 0).filter_by_attrib("kind", "racks");
        s.level_down();
        s.element_name("Only", 0);
        // The serializer decides whether there is content to handle. The pointer starts null, so
        // the object has to be made before the dereference below.
        if (s.can_do_element_content_from_pointer(only.get())) {
            if (s.need_to_allocate(only.get()))
                only = std::make_unique<Everything>();
            s.element_content(*only);
        }
        s.element_end();
        s.level_up().element_end();

        // Sized before the loop, so that every index handed to the serializer has a part behind
        // it.
        parts.resize(s.get_num_array_elements("Part", static_cast<unsigned>(parts.size())));
        for (unsigned i = 0; i < parts.size(); ++i)
            s.element_name("Part", i).element_content(parts[i]).element_end();
    }

    Number number;
    KCFixedString<15> label;
    int level = 0;
    bool muted = false;
    std::tuple<std::string, KCFixedString<15>, KC16BytesID, KCFourCC, bool, short, unsigned short, int,
               unsigned, long long, unsigned long long, float, double>
        values;
    // A pointer, since an object cannot contain its own type by value; null ends the nesting.
    std::unique_ptr<Everything> only;
    std::vector<Everything> parts;
};

} // namespace

void ConvertEveryWay(const CXMLElement& element)
{
    ValueOf(element, ReadFromXML_Int<short>);
    ValueOf(element, ReadFromXML_Int<unsigned>);
    ValueOf(element, ReadFromXML_Float<float>);
    ValueOf(element, ReadFromXML_Float<double>);
    ValueOf(element, ReadFromXML_Bool);
    ValueOf(element, ReadFromXML_String_Vector);

    ConvertExactly(element, ReadFromXML_Int_Vector<int>, WriteToXML_Int_Vector<int>);
    ConvertExactly(element, ReadFromXML_Int_Vector<unsigned>, WriteToXML_Int_Vector<unsigned>);
    ConvertExactly(element, ReadFromXML_Flags_Vector<short>, WriteToXML_Flags_Vector<short>);
    ConvertExactly(element, ReadFromXML_KCPoint<short>, WriteToXML_KCPoint<short>);
    ConvertExactly(element, ReadFromXML_KCSize<unsigned>, WriteToXML_KCSize<unsigned>);
    ConvertExactly(element, ReadFromXML_KURect<short>, WriteToXML_KURect<short>);
    ConvertExactly(element, ReadFromXML_KURect<int>, WriteToXML_KURect<int>);
    ConvertExactly(element, ReadFromXML_KCRGBAColor, WriteToXML_KCRGBAColor);

    // These round, or tidy their text.
    Convert(element, ReadFromXML_Float_Vector<float>, WriteToXML_Float_Vector<float>);
    Convert(element, ReadFromXML_Float_Vector<double>, WriteToXML_Float_Vector<double>);
    Convert(element, ReadFromXML_KCPoint<float>, WriteToXML_KCPoint<float>);
    Convert(element, ReadFromXML_KCSize<double>, WriteToXML_KCSize<double>);
    Convert(element, ReadFromXML_KURect<double>, WriteToXML_KURect<double>);
    Convert(element, ReadFromXML_KCFourCC, WriteToXML_KCFourCC);
    Convert(element, ReadFromXML_KTPathRef, WriteToXML_KTPathRef);
}

// The object is written whatever the reading made of the element, so partly filled objects are
// serialized as well.
CXMLElement Reserialized(CXMLElement& element)
{
    Everything object;
    object.ReadFromXML(&element);
    CXMLElement written("Everything", "");
    object.WriteToXML(&written);
    return written;
}

} // namespace fuzz
