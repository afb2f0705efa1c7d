// Strings that live inside their object. Nothing here allocates, throws or fails: every write stops
// silently at the capacity, and a null text counts as an empty one unless a comment says otherwise.
#pragma once

#include "foundation/export.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace kvKalvoV9_9 {

/// The operations of every capacity, so that one function can serve them all.
class KV_API KCFixedStringBase {
public:
    /// What a search gives that finds nothing.
    static const unsigned int npos = 0xFFFFFFFF;

    /// Wraps and empties a buffer of capacity + 1 bytes.
    KCFixedStringBase(char* buffer, unsigned int capacity);
    KCFixedStringBase(const KCFixedStringBase&) = delete;

    // Assigning. The source may lie inside this string.

    KCFixedStringBase& operator=(const KCFixedStringBase& other);
    KCFixedStringBase& operator=(char c);
    KCFixedStringBase& operator=(const char* text);
    void assign(const char* text);
    void assign(const char* first, const char* last);
    void assign(const char* text, unsigned int n);

    // Appending. A text or range ends at its first NUL.

    void append(char c, unsigned int n);
    void append(const char* text);
    void append(const char* first, const char* last);
    void append(const char* text, unsigned int n);
    /// Radix 2 to 36, else nothing. When room runs out, the least significant digits are kept.
    void append_uint(unsigned long long value, int radix);
    /// Last byte first, so that a little-endian number reads naturally.
    void append_hex_binary(const unsigned char* bytes, unsigned int n);
    /// At most 31 characters, in the current locale. Precision -1 gives 20 significant digits.
    void append_double_with_precision(double value, int precision);

    KCFixedStringBase& operator<<(const KCFixedStringBase& other);
    KCFixedStringBase& operator<<(const char* text);
    KCFixedStringBase& operator<<(char c);
    KCFixedStringBase& operator<<(bool value);
    KCFixedStringBase& operator<<(short value);
    KCFixedStringBase& operator<<(int value);
    KCFixedStringBase& operator<<(long value);
    KCFixedStringBase& operator<<(long long value);
    KCFixedStringBase& operator<<(unsigned int value);
    KCFixedStringBase& operator<<(unsigned long value);
    KCFixedStringBase& operator<<(unsigned long long value);
    /// Five decimals.
    KCFixedStringBase& operator<<(float value);
    /// Ten decimals.
    KCFixedStringBase& operator<<(double value);

    // Access.

    /// Restores the terminator if a write through peek() or operator[] has covered it.
    const char* c_str() const;
    KV_INLINE_API const char* begin() const { return m_begin; }
    KV_INLINE_API const char* end() const { return m_end; }
    KV_INLINE_API char* peek() { return m_begin; }

    KV_INLINE_API unsigned int length() const { return static_cast<unsigned int>(m_end - m_begin); }
    KV_INLINE_API unsigned int size() const { return length(); }
    KV_INLINE_API unsigned int capacity() const { return m_capacity; }
    KV_INLINE_API unsigned int max_size() const { return m_capacity; }
    KV_INLINE_API bool empty() const { return m_end == m_begin; }

    /// The index is limited to the capacity, not to the length.
    char& operator[](unsigned int index);
    char operator[](unsigned int index) const;

    /// As much as fits a buffer of `size` bytes, terminated.
    void copy_to_buffer(unsigned int size, char* buffer) const;

    // Comparing, as unsigned bytes: -1, 0 or 1. A null text gives 1.

    int compare(const KCFixedStringBase& other) const;
    int compare(const char* text) const;
    int case_insensitive_compare(const KCFixedStringBase& other) const;
    int case_insensitive_compare(const char* text) const;

    // Searching. An empty pattern is never found. Every search with a position looks from there
    // to the end, the find_last ones too.

    unsigned int find(char c) const;
    unsigned int rfind(char c) const;
    unsigned int find(const char* pattern, unsigned int pos = 0) const;
    unsigned int find_case_insensitive(const char* pattern, unsigned int pos = 0) const;
    unsigned int rfind(const char* pattern) const;
    unsigned int find_first_of(const char* set, unsigned int pos = 0) const;
    unsigned int find_first_not_of(const char* set, unsigned int pos = 0) const;
    unsigned int find_last_of(const char* set, unsigned int pos = 0) const;
    unsigned int find_last_not_of(const char* set, unsigned int pos = 0) const;
    bool begins_with(const char* prefix) const;
    bool ends_with(const char* suffix) const;

    // Editing.

    void clear();
    void erase(unsigned int pos, unsigned int n);
    void erase_all_of(const char* set);
    void erase_all_not_of(const char* set);
    /// Answers how many were replaced.
    unsigned int replace(char from, char to);
    /// Answers the new length. Growing takes in what the buffer holds, as written through peek().
    unsigned int resize(unsigned int n);
    void reverse();
    void reverse(char* first, char* last);
    void to_lower();
    void to_upper();

protected:
    ~KCFixedStringBase() = default;

    void append_substr(const KCFixedStringBase& source, unsigned int pos, int n);

private:
    std::string_view view() const { return {m_begin, length()}; }
    unsigned int room() const { return m_capacity - length(); }
    void end_at(char* end);

    char* m_begin;
    unsigned int m_capacity;
    char* m_end;
};

/// A text of at most N characters.
template <unsigned int N>
class KCFixedString : public KCFixedStringBase {
public:
    KV_TEMPLATE_API KCFixedString() : KCFixedStringBase(m_buffer, N) {}
    KV_TEMPLATE_API KCFixedString(const char* text) : KCFixedString() { append(text); }
    KV_TEMPLATE_API KCFixedString(const char* text, unsigned int n) : KCFixedString() { append(text, n); }
    KV_TEMPLATE_API KCFixedString(const KCFixedString& other) : KCFixedString(other.c_str()) {}

    using KCFixedStringBase::operator=;
    KV_TEMPLATE_API KCFixedString& operator=(const KCFixedString& other)
    {
        KCFixedStringBase::operator=(other);
        return *this;
    }

    /// n characters from pos; a negative n stops that many before the end.
    KV_TEMPLATE_API KCFixedString substr(unsigned int pos, int n) const
    {
        KCFixedString part;
        part.append_substr(*this, pos, n);
        return part;
    }

private:
    char m_buffer[N + 1];
};

extern template class KCFixedString<4>;
extern template class KCFixedString<15>;
extern template class KCFixedString<31>;
extern template class KCFixedString<63>;
extern template class KCFixedString<127>;
extern template class KCFixedString<255>;
extern template class KCFixedString<1023>;
extern template class KCFixedString<100000>;

/// Streams a double with a precision of its own.
class KV_API PDoubleWithPrecision {
public:
    KV_INLINE_API PDoubleWithPrecision(double value, int precision) : m_value(value), m_precision(precision)
    {
    }
    KCFixedStringBase& operator()(KCFixedStringBase& text) const;

private:
    double m_value;
    int m_precision;
};

/// Streams the local time, as in "Tue Oct 01 14:05:09 2019".
class KV_API PCurrentDateAndTime {
public:
    KCFixedStringBase& operator()(KCFixedStringBase& text) const;
};

KV_API KCFixedStringBase& operator<<(KCFixedStringBase& text, const PDoubleWithPrecision& value);
KV_API KCFixedStringBase& operator<<(KCFixedStringBase& text, const PCurrentDateAndTime& now);
KV_API KCFixedStringBase& operator<<(KCFixedStringBase& text, const std::string& other);
KV_API KCFixedStringBase& operator<<(KCFixedStringBase& text, std::stringstream& stream);
/// As in "(*0012FF7C)".
KV_API KCFixedStringBase& operator<<(KCFixedStringBase& text, const void* pointer);
KV_API std::ostream& operator<<(std::ostream& stream, const KCFixedStringBase& text);

// Nothing equals a null text.
KV_API bool operator==(const KCFixedStringBase& left, const KCFixedStringBase& right);
KV_API bool operator==(const KCFixedStringBase& left, const std::string& right);
KV_API bool operator==(const KCFixedStringBase& left, const char* right);
KV_API bool operator!=(const KCFixedStringBase& left, const KCFixedStringBase& right);
KV_API bool operator!=(const KCFixedStringBase& left, const std::string& right);
KV_API bool operator!=(const KCFixedStringBase& left, const char* right);

/// Orders by signed bytes, unlike compare(): 0x80 to 0xFF come first. Paths and XML maps sort by it.
KV_API bool operator<(const KCFixedStringBase& left, const KCFixedStringBase& right);

} // namespace kvKalvoV9_9
