/*
 * Turns the text of an element into a vector of numbers, flag words or strings, and number and
 * flag vectors back into text. Reading cuts the text piece by piece at separator characters, and
 * what the pieces give is put behind what the vector already holds. Writing builds the whole text
 * first and then replaces the element's old one. Flag vectors go through the integer converters by
 * way of a vector of plain words. Numbers and strings part ways over empty pieces: the number
 * reader skips them, the string reader keeps them.
 */
#include "xml/converters.h"

#include "foundation/numbers.h"
#include "xml/value_text.h"
#include "xml/white_space.h"

#include <algorithm>
#include <charconv>

namespace kvKalvoV9_9::XML {
namespace {

constexpr std::string_view kNumberSeparators = " ,\t\n;";
constexpr std::string_view kStringSeparators = " ,\t\n";
constexpr std::size_t kNumbersPerLine = 10;
// More digits than a double needs to be read back exactly, which takes 17, so a float 0.1 is
// written as 0.10000000149011611938.
constexpr int kSignificantDigits = 20;

/// Takes a piece and the separator behind it off the text.
std::string_view TakePiece(std::string_view& text, std::string_view separators)
{
    // Without a separator find_first_of gives npos, and the piece is all that is left.
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // The last piece may have no separator behind it, and the minimum keeps the removal within the
    // text. After "a," nothing is left, so a separator at the very end adds no empty piece.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

template <class T>
void ReadNumbers(std::string_view text, std::vector<T>& numbers)
{
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text, kNumberSeparators);
        // Separators in a row enclose empty pieces: "1, 2" gives "1", "" and "2", and only two
        // numbers.
        if (piece.empty())
            continue;
        // A piece points into the middle of the text and has no NUL behind it, so KUAtol needs a
        // copy that ends.
        const std::string number(Trimmed(piece));
        if constexpr (std::is_integral_v<T>)
            numbers.push_back(static_cast<T>(KUAtol(number.c_str())));
        else
            numbers.push_back(static_cast<T>(DoubleFromText(number)));
    }
}

/// `format` is what std::to_chars takes after the value.
template <class T, class... Format>
CXMLElement* WriteNumbers(const std::vector<T>& numbers, CXMLElement* element, Format... format)
{
    std::string text;
    std::size_t count = 0;
    for (const T number : numbers) {
        // Enough for the longest number: a sign, 20 digits, a point and an exponent such as e-308
        // make 27 characters.
        char buffer[2 * kSignificantDigits];
        // std::to_chars writes no NUL, so the end it returns bounds what is appended. It also
        // ignores the locale.
        text.append(buffer, std::to_chars(buffer, std::end(buffer), number, format...).ptr);
        // The last number gets a separator too, which the reader passes over: 1 and 2 become "1 2
        // ", and the tenth number ends its line.
        text += ++count % kNumbersPerLine == 0 ? '\n' : ' ';
    }
    element->m_text = std::move(text);
    return element;
}

} // namespace

template <class T>
void ReadFromXML_Int_Vector(const CXMLElement* element, std::vector<T>& value)
{
    ReadNumbers(element->m_text, value);
}

template <class T>
CXMLElement* WriteToXML_Int_Vector(const std::vector<T>& value, CXMLElement* element)
{
    return WriteNumbers(value, element);
}

template <class T>
void ReadFromXML_Float_Vector(const CXMLElement* element, std::vector<T>& value)
{
    ReadNumbers(element->m_text, value);
}

template <class T>
CXMLElement* WriteToXML_Float_Vector(const std::vector<T>& value, CXMLElement* element)
{
    return WriteNumbers(value, element, std::chars_format::general, kSignificantDigits);
}

template <class T>
void ReadFromXML_Flags_Vector(const CXMLElement* element, std::vector<TBitVector<T>>& value)
{
    std::vector<T> words;
    ReadFromXML_Int_Vector(element, words);
    for (const T word : words)
        value.push_back({word});
}

template <class T>
CXMLElement* WriteToXML_Flags_Vector(const std::vector<TBitVector<T>>& value, CXMLElement* element)
{
    // Sized beforehand, because the transform assigns to existing elements and adds none.
    std::vector<T> words(value.size());
    std::ranges::transform(value, words.begin(), &TBitVector<T>::flags);
    return WriteToXML_Int_Vector(words, element);
}

void ReadFromXML_String_Vector(const CXMLElement* element, std::vector<std::string>& value)
{
    // A leading separator gives an empty string, and so does the blank in "a, b", which is read as
    // "a", "" and "b".
    for (std::string_view text = element->m_text; !text.empty();)
        value.emplace_back(TakePiece(text, kStringSeparators));
}

// The templates are defined here and not in the header, so a further type needs its own line here
// to link.
template void ReadFromXML_Int_Vector(const CXMLElement*, std::vector<short>&);
template void ReadFromXML_Int_Vector(const CXMLElement*, std::vector<int>&);
template void ReadFromXML_Int_Vector(const CXMLElement*, std::vector<unsigned int>&);
template CXMLElement* WriteToXML_Int_Vector(const std::vector<short>&, CXMLElement*);
template CXMLElement* WriteToXML_Int_Vector(const std::vector<int>&, CXMLElement*);
template CXMLElement* WriteToXML_Int_Vector(const std::vector<unsigned int>&, CXMLElement*);

template void ReadFromXML_Float_Vector(const CXMLElement*, std::vector<float>&);
template void ReadFromXML_Float_Vector(const CXMLElement*, std::vector<double>&);
template CXMLElement* WriteToXML_Float_Vector(const std::vector<float>&, CXMLElement*);
template CXMLElement* WriteToXML_Float_Vector(const std::vector<double>&, CXMLElement*);

template void ReadFromXML_Flags_Vector(const CXMLElement*, std::vector<TBitVector<short>>&);
template void ReadFromXML_Flags_Vector(const CXMLElement*, std::vector<TBitVector<int>>&);
template void ReadFromXML_Flags_Vector(const CXMLElement*, std::vector<TBitVector<unsigned int>>&);
template CXMLElement* WriteToXML_Flags_Vector(const std::vector<TBitVector<short>>&, CXMLElement*);
template CXMLElement* WriteToXML_Flags_Vector(const std::vector<TBitVector<int>>&, CXMLElement*);
template CXMLElement* WriteToXML_Flags_Vector(const std::vector<TBitVector<unsigned int>>&, CXMLElement*);

} // namespace kvKalvoV9_9::XML
