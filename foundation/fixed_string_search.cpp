// Comparing and searching fixed strings.
#include "foundation/fixed_string.h"

#include <algorithm>
#include <cctype>
#include <compare>

namespace kvKalvoV9_9 {
namespace {

std::string_view View(const char* text)
{
    // Null reads as empty, because building a std::string_view from a null pointer is undefined.
    return text ? text : "";
}

/// An index found by std::string_view, if it is at or after pos.
unsigned int Found(std::size_t index, unsigned int pos = 0)
{
    return index == std::string_view::npos || index < pos ? KCFixedStringBase::npos
                                                          : static_cast<unsigned int>(index);
}

// Takes an unsigned char, since std::tolower is undefined for the negative values that a plain
// char can hold from 0x80 up.
int Lower(unsigned char c)
{
    return std::tolower(c);
}

/// Compares two texts by key(character).
template <class Key>
int Compare(std::string_view left, std::string_view right, Key key)
{
    const auto order =
        std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                               [&](char a, char b) { return key(a) <=> key(b); });
    return (order > 0) - (order < 0);
}

} // namespace

int KCFixedStringBase::compare(const KCFixedStringBase& other) const
{
    return compare(other.c_str());
}

// Null orders below every text, even the empty one, so no fixed string equals it. std::string_view
// promises only the sign of its result; the clamp makes that -1, 0 or 1.
int KCFixedStringBase::compare(const char* text) const
{
    return text ? std::clamp(View(c_str()).compare(text), -1, 1) : 1;
}

int KCFixedStringBase::case_insensitive_compare(const KCFixedStringBase& other) const
{
    return case_insensitive_compare(other.c_str());
}

int KCFixedStringBase::case_insensitive_compare(const char* text) const
{
    return text ? Compare(c_str(), text, Lower) : 1;
}

unsigned int KCFixedStringBase::find(char c) const
{
    return Found(view().find(c));
}

unsigned int KCFixedStringBase::rfind(char c) const
{
    return Found(view().rfind(c));
}

// An empty or null pattern is found nowhere, whereas std::string_view finds an empty one at any
// position within the text.
unsigned int KCFixedStringBase::find(const char* pattern, unsigned int pos) const
{
    return View(pattern).empty() ? npos : Found(view().find(pattern, pos));
}

unsigned int KCFixedStringBase::find_case_insensitive(const char* pattern, unsigned int pos) const
{
    // substr throws for a position past the end, so pos is limited to the length; the rest is then
    // empty and nothing matches.
    const auto rest = view().substr(std::min(pos, length()));
    const auto match = std::ranges::search(rest, View(pattern), {}, Lower, Lower);
    // The match is counted from the start of the rest, so pos is added: "ab" in "xxAb" from 1 lies
    // 1 into "xAb", which gives 2. An empty pattern makes an empty match, hence npos.
    return match.empty() ? npos : pos + static_cast<unsigned int>(match.begin() - rest.begin());
}

unsigned int KCFixedStringBase::rfind(const char* pattern) const
{
    return View(pattern).empty() ? npos : Found(view().rfind(pattern));
}

unsigned int KCFixedStringBase::find_first_of(const char* set, unsigned int pos) const
{
    return Found(view().find_first_of(View(set), pos));
}

// With an empty or null set every character counts as outside it, so the result is pos itself
// while that lies within the text.
unsigned int KCFixedStringBase::find_first_not_of(const char* set, unsigned int pos) const
{
    return Found(view().find_first_not_of(View(set), pos));
}

// Here pos is the lowest index accepted, not the place where a backward search starts, as in
// std::string_view. In "a/b/c" the last "/" is at 3: pos 2 gives 3, pos 4 gives npos.
unsigned int KCFixedStringBase::find_last_of(const char* set, unsigned int pos) const
{
    return Found(view().find_last_of(View(set)), pos);
}

unsigned int KCFixedStringBase::find_last_not_of(const char* set, unsigned int pos) const
{
    return Found(view().find_last_not_of(View(set)), pos);
}

bool KCFixedStringBase::begins_with(const char* prefix) const
{
    return view().starts_with(View(prefix));
}

bool KCFixedStringBase::ends_with(const char* suffix) const
{
    return view().ends_with(View(suffix));
}

bool operator==(const KCFixedStringBase& left, const KCFixedStringBase& right)
{
    return left.compare(right) == 0;
}

bool operator==(const KCFixedStringBase& left, const std::string& right)
{
    return left.compare(right.c_str()) == 0;
}

bool operator==(const KCFixedStringBase& left, const char* right)
{
    return left.compare(right) == 0;
}

bool operator!=(const KCFixedStringBase& left, const KCFixedStringBase& right)
{
    return !(left == right);
}

bool operator!=(const KCFixedStringBase& left, const std::string& right)
{
    return !(left == right);
}

bool operator!=(const KCFixedStringBase& left, const char* right)
{
    return !(left == right);
}

// Orders bytes as signed, where compare() takes them as unsigned: 0xE9 is -23 here and comes
// before "a", but after it in compare(). Data sorted by one cannot be searched by the other.
bool operator<(const KCFixedStringBase& left, const KCFixedStringBase& right)
{
    return Compare(left.c_str(), right.c_str(), [](signed char c) { return c; }) < 0;
}

} // namespace kvKalvoV9_9
