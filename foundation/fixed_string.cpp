// Storing and editing a fixed string's text.
#include "foundation/fixed_string.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

namespace kvKalvoV9_9 {
namespace {

unsigned int LengthWithin(const char* text, unsigned int limit)
{
    return text ? static_cast<unsigned int>(strnlen(text, limit)) : 0;
}

unsigned int Distance(const char* first, const char* last)
{
    return first < last ? static_cast<unsigned int>(last - first) : 0;
}

auto MemberOf(const char* set)
{
    return [members = std::string_view(set ? set : "")](char c) { return members.find(c) != members.npos; };
}

} // namespace

const unsigned int KCFixedStringBase::npos;

KCFixedStringBase::KCFixedStringBase(char* buffer, unsigned int capacity)
    : m_begin(buffer), m_capacity(capacity), m_end(buffer)
{
    clear();
}

KCFixedStringBase& KCFixedStringBase::operator=(const KCFixedStringBase& other)
{
    if (&other != this)
        assign(other.c_str());
    return *this;
}

KCFixedStringBase& KCFixedStringBase::operator=(char c)
{
    clear();
    return *this << c;
}

KCFixedStringBase& KCFixedStringBase::operator=(const char* text)
{
    assign(text);
    return *this;
}

void KCFixedStringBase::assign(const char* text)
{
    assign(text, m_capacity);
}

void KCFixedStringBase::assign(const char* first, const char* last)
{
    assign(first, Distance(first, last));
}

void KCFixedStringBase::assign(const char* text, unsigned int n)
{
    m_end = m_begin; // not clear(): its terminator would cut a source that is our own text
    append(text, n);
}

void KCFixedStringBase::append(char c, unsigned int n)
{
    end_at(std::fill_n(m_end, std::min(n, room()), c));
}

void KCFixedStringBase::append(const char* text)
{
    append(text, room());
}

void KCFixedStringBase::append(const char* first, const char* last)
{
    append(first, Distance(first, last));
}

void KCFixedStringBase::append(const char* text, unsigned int n)
{
    const unsigned int count = LengthWithin(text, std::min(n, room()));
    std::char_traits<char>::move(m_end, text, count);
    end_at(m_end + count);
}

void KCFixedStringBase::append_substr(const KCFixedStringBase& source, unsigned int pos, int n)
{
    const unsigned int start = std::min(pos, source.length());
    const long long rest = source.length() - start;
    const long long count = n >= 0 ? std::min<long long>(n, rest) : std::max(rest + n, 0LL);
    append(source.begin() + start, static_cast<unsigned int>(count));
}

const char* KCFixedStringBase::c_str() const
{
    // Looking first leaves a sound string unwritten, so that threads may share a constant.
    if (*m_end != '\0')
        *m_end = '\0';
    return m_begin;
}

char& KCFixedStringBase::operator[](unsigned int index)
{
    return m_begin[std::min(index, m_capacity)];
}

char KCFixedStringBase::operator[](unsigned int index) const
{
    return m_begin[std::min(index, m_capacity)];
}

void KCFixedStringBase::copy_to_buffer(unsigned int size, char* buffer) const
{
    if (size != 0 && buffer)
        buffer[view().copy(buffer, size - 1)] = '\0';
}

void KCFixedStringBase::clear()
{
    end_at(m_begin);
}

void KCFixedStringBase::erase(unsigned int pos, unsigned int n)
{
    if (pos < length())
        end_at(std::shift_left(m_begin + pos, m_end, std::min(n, length() - pos)));
}

void KCFixedStringBase::erase_all_of(const char* set)
{
    end_at(std::remove_if(m_begin, m_end, MemberOf(set)));
}

void KCFixedStringBase::erase_all_not_of(const char* set)
{
    end_at(std::remove_if(m_begin, m_end, std::not_fn(MemberOf(set))));
}

unsigned int KCFixedStringBase::replace(char from, char to)
{
    const auto count = std::count(m_begin, m_end, from);
    std::replace(m_begin, m_end, from, to);
    return static_cast<unsigned int>(count);
}

unsigned int KCFixedStringBase::resize(unsigned int n)
{
    end_at(m_begin + std::min(n, m_capacity));
    return length();
}

void KCFixedStringBase::reverse()
{
    reverse(m_begin, m_end);
}

void KCFixedStringBase::reverse(char* first, char* last)
{
    if (first < last)
        std::reverse(first, last);
}

void KCFixedStringBase::to_lower()
{
    std::transform(m_begin, m_end, m_begin, [](unsigned char c) { return std::tolower(c); });
}

void KCFixedStringBase::to_upper()
{
    std::transform(m_begin, m_end, m_begin, [](unsigned char c) { return std::toupper(c); });
}

void KCFixedStringBase::end_at(char* end)
{
    m_end = end;
    *m_end = '\0';
}

template class KCFixedString<4>;
template class KCFixedString<15>;
template class KCFixedString<31>;
template class KCFixedString<63>;
template class KCFixedString<127>;
template class KCFixedString<255>;
template class KCFixedString<1023>;
template class KCFixedString<100000>;

} // namespace kvKalvoV9_9
