// Values out of an element and into one, the same under every locale. Each writer answers its element.
// A template exists for the types named above it.
#pragma once

#include "foundation/fm/path.h"
#include "foundation/four_cc.h"
#include "foundation/geometry.h"
#include "xml/element.h"
#include "xml/value_types.h"

namespace kvKalvoV9_9::XML {

// Single values, as the text. A number is read as a stream would extract it.

/// short, unsigned short, int, unsigned int.
template <class T>
KV_TEMPLATE_API void ReadFromXML_Int(const CXMLElement* element, T& value);

/// float, double.
template <class T>
KV_TEMPLATE_API void ReadFromXML_Float(const CXMLElement* element, T& value);

/// True for every text but "false" and "no".
KV_API void ReadFromXML_Bool(const CXMLElement* element, bool& value);

/// Written between apostrophes, as 'abcd', and read with or without. Each byte stands as the character
/// of its number: 0xE9 is written as U+00E9, é, and read back as 0xE9. The text ends with the last byte
/// that is not zero, and a short one is filled with zero bytes. A code with a zero byte before another
/// one, or with a control other than tab, line feed and carriage return, cannot be carried, and the
/// writer refuses its tree (see WriteXMLToStream).
KV_API void ReadFromXML_KCFourCC(const CXMLElement* element, KCFourCC& value);
KV_API CXMLElement* WriteToXML_KCFourCC(KCFourCC value, CXMLElement* element);

/// A path's text is in the code page of the file names, the ANSI one, and the tree's is UTF-8: the
/// two are converted here, and ASCII keeps its bytes. A text that is not UTF-8, or holds a NUL or a
/// character that the code page lacks (none is replaced by one that looks like it, which could name
/// another file), leaves the value as it was, as one that makes no valid path does.
KV_API void ReadFromXML_KTPathRef(const CXMLElement* element, FM::KCStPath& value);
/// Where the code page is UTF-8, the path's text is written as it is.
KV_API CXMLElement* WriteToXML_KTPathRef(const FM::KCStPath& value, CXMLElement* element);

// Lists, as the text: written ten to a line, and read by appending. Blanks, commas, tabs, line feeds
// and semicolons part the numbers.

/// short, int, unsigned int.
template <class T>
KV_TEMPLATE_API void ReadFromXML_Int_Vector(const CXMLElement* element, std::vector<T>& value);
template <class T>
KV_TEMPLATE_API CXMLElement* WriteToXML_Int_Vector(const std::vector<T>& value, CXMLElement* element);

/// float, double.
template <class T>
KV_TEMPLATE_API void ReadFromXML_Float_Vector(const CXMLElement* element, std::vector<T>& value);
template <class T>
KV_TEMPLATE_API CXMLElement* WriteToXML_Float_Vector(const std::vector<T>& value, CXMLElement* element);

/// short, int, unsigned int.
template <class T>
KV_TEMPLATE_API void ReadFromXML_Flags_Vector(const CXMLElement* element, std::vector<TBitVector<T>>& value);
template <class T>
KV_TEMPLATE_API CXMLElement* WriteToXML_Flags_Vector(const std::vector<TBitVector<T>>& value,
                                                     CXMLElement* element);

/// Here a semicolon parts nothing, and two separators in a row enclose an empty string.
KV_API void ReadFromXML_String_Vector(const CXMLElement* element, std::vector<std::string>& value);

// Records: read from the children if there are any, else from the attributes. What the element does
// not give keeps its value unless a comment says otherwise. The writers add to what is there.

/// h and v, written as attributes. A missing attribute is looked for as x or y, and is then 0.
/// short, unsigned short, int, float, double.
template <class T>
KV_TEMPLATE_API void ReadFromXML_KCPoint(const CXMLElement* element, KCPoint2D<T>& value);
template <class T>
KV_TEMPLATE_API CXMLElement* WriteToXML_KCPoint(const KCPoint2D<T>& value, CXMLElement* element);

/// The children Width and Height; there are no attributes.
/// unsigned short, unsigned int, double.
template <class T>
KV_TEMPLATE_API void ReadFromXML_KCSize(const CXMLElement* element, KCSize2D<T>& value);
template <class T>
KV_TEMPLATE_API CXMLElement* WriteToXML_KCSize(const KCSize2D<T>& value, CXMLElement* element);

/// left, top, width and height, written as attributes. right and bottom are read too, but give way to
/// a width or height other than 0.
/// short, int, double.
template <class T>
KV_TEMPLATE_API void ReadFromXML_KURect(const CXMLElement* element, KURect<T>& value);
template <class T>
KV_TEMPLATE_API CXMLElement* WriteToXML_KURect(const KURect<T>& value, CXMLElement* element);

/// The attributes red, green, blue and alpha, each 255 when missing; as children they are capitalised.
KV_API void ReadFromXML_KCRGBAColor(const CXMLElement* element, KCRGBAColor& value);
KV_API CXMLElement* WriteToXML_KCRGBAColor(const KCRGBAColor& value, CXMLElement* element);

} // namespace kvKalvoV9_9::XML
