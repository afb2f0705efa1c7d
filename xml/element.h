#pragma once

#include "foundation/fixed_string.h"
#include "foundation/validatable.h"
#include "xml/value_types.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace kvKalvoV9_9::XML {

/// "ID"
extern KV_API const KCFixedString<15> kIDAttribName;

/// An element and the tree below it, which may be of any depth: nothing in this library recurses.
///
/// The error code is the element's status: eXMLElementUninitalized without a name,
/// eXMLElementIncomplete while a tree builder waits for its end tag, else 0.
class KV_API CXMLElement : public KUValidatable {
public:
    static const unsigned int element_name_max_length = 31;
    static const unsigned int attrib_name_max_length = 31;
    static const unsigned int attrib_text_max_length = 255;

    using Name = KCFixedString<element_name_max_length>;
    using AttribVec = std::vector<KCFixedStringPair<attrib_name_max_length, attrib_text_max_length>>;
    using AttribStdStringVec = std::vector<std::pair<KCFixedString<attrib_name_max_length>, std::string>>;
    /// Such as std::dec, std::hex or std::fixed.
    using Manipulator = std::ios_base& (*)(std::ios_base&);

    CXMLElement();
    /// The text must not be null.
    CXMLElement(const char* name, const char* text);
    CXMLElement(const char* name, short value, Manipulator manip);
    CXMLElement(const char* name, unsigned short value, Manipulator manip);
    CXMLElement(const char* name, int value, Manipulator manip);
    CXMLElement(const char* name, unsigned int value, Manipulator manip);
    CXMLElement(const char* name, double value, Manipulator manip);
    /// From a text whose first byte is its length.
    CXMLElement(const char* name, const unsigned char* counted);
    CXMLElement(const char* name, const void* data, unsigned int size);
    CXMLElement(const char* name, bool value);

    /// Copies are deep and leave the parent link alone. The source may be part of the same tree.
    CXMLElement(const CXMLElement& other);
    CXMLElement& operator=(const CXMLElement& other);
    ~CXMLElement() override;

    // The tree.

    /// Everything but the status and the parent link.
    void Clear();
    void ClearSubElements();
    /// Replaces the children by the grandchildren.
    void PromoteSubElements();
    /// Takes ownership of a child that is not null and has no other owner. Sets no parent link.
    void push_back(CXMLElement* child);
    void push_sub_element(CXMLElement* child);

    // Attributes. A name may occur twice; every lookup finds the first. Names are compared as they are
    // written: one of up to 31 bytes as it is, a longer one as the constructors store a name.

    /// Appends the record name="value" and a carriage return, with the bytes as they are. A name ends at
    /// its first equals sign and double quote, and a value at its first double quote and carriage
    /// return, so a name or value that holds its pair spills over into what lookups take for other
    /// attributes. Such an element is not written at all until Clear: each writer refuses its tree with
    /// eXMLTreeNotValid and leaves its target as it was (see WriteXMLToStream), as it does for an
    /// attribute string that does not split wholly into records. A tree builder keeps what it parses
    /// from spilling: a value in which a file has a double quote before a carriage return (written
    /// "a&quot;&#13;b", say) is read with a blank in place of that carriage return.
    void AddAttrib(const char* name, const char* value);
    void AddAttrib(const char* name, int value);
    /// Replaces the value in place, or adds the attribute; a value is kept, and refused when the
    /// element is written, as AddAttrib keeps and refuses it.
    void SetAttrib(const char* name, const char* value);
    void SetAttrib(const char* name, int value);

    bool AttribExists(const char* name) const;
    /// Where the value lies in the attribute string.
    bool FindAttribValuePosition(const char* name, unsigned int& begin, unsigned int& end) const;
    /// False, with the value unchanged, unless the first 15 characters are just a number that fits.
    bool GetAttrib(const char* name, short& value) const;
    bool GetAttrib(const char* name, int& value) const;
    /// False, with the value emptied, when there is no such attribute.
    bool GetAttrib(const char* name, std::string& value) const;
    /// A value that does not fit is cut between two characters.
    bool GetAttrib(const char* name, KCFixedStringBase& value) const;
    bool GetID(int& id) const;
    bool GetID(KCFixedStringBase& id) const;

    KV_INLINE_API const std::string& GetAttribString() const { return m_attribs; }
    KV_INLINE_API void GetAttribString(std::string& out) const { out = m_attribs; }

    /// Replaces `out`. A name or value that fills its fixed string leaves out the first bytes of a
    /// character that its capacity cut short at its end; any other is taken as it is. A pair that would
    /// not split back out as it is (see AddAttrib) gives eXMLTreeNotValid, with `out` as it was.
    static KTErr AttribVecToString(const AttribVec& attribs, std::string& out);
    /// These append, and stop with eXMLAttribMissing at a record that has no end. Names, and values
    /// that do not fit, are cut between characters.
    static KTErr StringToAttribVec(const std::string& attribs, AttribVec& out);
    static KTErr StringToAttribStdStringVec(const std::string& attribs, AttribStdStringVec& out);

    /// The constructors and the parser keep a name of up to 31 bytes as it is. A longer one they cut to
    /// 31 bytes, or to the start of the well-formed character that the 31st byte is inside.
    Name m_name;
    /// All character data joined, in UTF-8, with nothing escaped.
    std::string m_text;
    bool m_isCDATA = false;
    /// Owned.
    std::vector<CXMLElement*> m_children;
    /// Set only while a tree builder has the element open.
    CXMLElement* m_parent = nullptr;
    /// One record after another: name="value" and a carriage return, with nothing escaped.
    std::string m_attribs;

private:
    friend class TreeWriter;

    void CopyOwnFields(const CXMLElement& other);

    /// AddAttrib or SetAttrib was given a name or value that spills over its record's border.
    bool m_attribsSpilled = false;
};

} // namespace kvKalvoV9_9::XML
