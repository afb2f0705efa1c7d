// A list of texts that travels as a std::vector<std::string> does, its texts kept in one block: a long
// list of short names costs a few allocations, not one for each name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rpc {

class text_list {
public:
    /// Where a text lies in the list's block. A list fits in a message, whose length has four bytes.
    struct place {
        std::uint32_t begin;
        std::uint32_t size;
    };

    text_list() = default;
    text_list(std::initializer_list<std::string_view> texts) { append(texts); }
    explicit text_list(const std::vector<std::string>& texts) { append(texts); }

    std::size_t size() const { return m_places.size(); }
    bool empty() const { return m_places.empty(); }

    /// Valid until the list next changes.
    std::string_view operator[](std::size_t index) const { return {c_str(index), m_places[index].size}; }
    /// The same text, followed by a zero byte as in C.
    const char* c_str(std::size_t index) const { return m_texts.data() + m_places[index].begin; }

    void push_back(std::string_view text)
    {
        m_places.push_back(
            {static_cast<std::uint32_t>(m_texts.size()), static_cast<std::uint32_t>(text.size())});
        m_texts.append(text).push_back('\0');
    }

    /// Takes the texts at `places` in `block` with one copy of it. Each text is followed in the block by
    /// at least one byte that is not a text's, as in a message, where a node's end follows.
    void assign(std::string_view block, std::vector<place> places)
    {
        m_texts.assign(block);
        m_places = std::move(places);
        for (const place& text : m_places)
            m_texts[text.begin + text.size] = '\0';
    }

    bool operator==(const text_list& other) const
    {
        if (size() != other.size())
            return false;
        for (std::size_t index = 0; index < size(); ++index) {
            if ((*this)[index] != other[index])
                return false;
        }
        return true;
    }

private:
    void append(const auto& texts)
    {
        for (std::string_view text : texts)
            push_back(text);
    }

    std::string m_texts;
    std::vector<place> m_places;
};

} // namespace rpc
