// Trees from text and text from trees, for the tests of the XML library.
#pragma once

#include "xml/tree_builder.h"
#include "xml/writer.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kvKalvoV9_9::XML {

inline KTErr Feed(CXMLTreeBuilder& builder, std::string_view text)
{
    return builder.BuildFromSingleBuffer(text.data(), static_cast<unsigned int>(text.size()));
}

/// The tree of a whole, well-formed document.
inline CXMLElement Parsed(std::string_view text)
{
    CXMLElement root;
    CXMLTreeBuilder builder(root);
    EXPECT_EQ(Feed(builder, text), eNoErr) << text.substr(0, 200);
    EXPECT_TRUE(root.IsValid()) << text.substr(0, 200);
    return root;
}

inline std::string Written(const CXMLElement& element)
{
    std::ostringstream stream;
    stream << element;
    return stream.str();
}

/// On one line, to compare trees by.
inline std::string Outline(const CXMLElement& element)
{
    std::ostringstream stream;
    WriteXMLToStream(stream, element, false, false, 0);
    std::string text = stream.str();
    std::erase(text, '\n');
    return text;
}

inline std::string Repeated(std::string_view text, std::size_t count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace kvKalvoV9_9::XML
