/*
 * Measures, decodes and cuts UTF-8 text without splitting characters. All functions but the
 * decoder rest on one table-like rule: the first byte fixes a sequence's length and the range of
 * its second byte, and later bytes need only be continuations. Input may be ill-formed; the two
 * cutting functions shorten it only for a sequence that is properly begun, and otherwise treat its
 * bytes as they come.
 */
#include "xml/characters.h"

namespace kvKalvoV9_9::XML {
namespace {

/// The well-formed sequences of UTF-8, by their first byte: how long they are and what may follow it.
struct Sequence {
    std::size_t length = 0; // 0 for a byte that begins none
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

// ED must be tested before the range E1 to EF that contains it, or surrogates would pass. C0, C1,
// F5 and above, continuation bytes and ASCII all end with length 0.
constexpr Sequence SequenceOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead == 0xE0)
        return {3, 0xA0}; // shorter forms are overlong
    if (lead == 0xED)
        return {3, 0x80, 0x9F}; // beyond are the surrogates
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3};
    if (lead == 0xF0)
        return {4, 0x90};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F}; // beyond is past U+10FFFF
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4};
    return {};
}

constexpr bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

constexpr unsigned char At(std::string_view text, std::size_t at)
{
    // Plain char may be signed, in which case C3 would be negative and fail the comparisons with
    // byte values.
    return static_cast<unsigned char>(text[at]);
}

/// Whether the bytes begin the sequence that their first byte announces; there may be fewer.
constexpr bool BeginsSequence(std::string_view bytes, const Sequence& sequence)
{
    if (bytes.size() > 1 && (At(bytes, 1) < sequence.secondLow || At(bytes, 1) > sequence.secondHigh))
        return false;
    for (std::size_t at = 2; at < bytes.size(); ++at) {
        if (!IsContinuation(At(bytes, at)))
            return false;
    }
    return true;
}

constexpr bool IsCarriedControl(unsigned char byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r';
}

} // namespace

// Zero stands for empty text as well as for a cut, ill-formed or excluded character, so a caller
// stepping by this length must stop on it.
std::size_t CarriedCharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const unsigned char lead = At(text, 0);
    if (lead < 0x80)
        return lead >= 0x20 || IsCarriedControl(lead) ? 1 : 0;

    const Sequence sequence = SequenceOf(lead);
    if (sequence.length == 0 || text.size() < sequence.length ||
        !BeginsSequence(text.substr(0, sequence.length), sequence))
        return 0;
    // U+FFFE and U+FFFF, which XML leaves out.
    if (lead == 0xEF && At(text, 1) == 0xBF && At(text, 2) >= 0xBE)
        return 0;
    return sequence.length;
}

// Needs one whole character of one to four bytes, since its size picks the mask. For C3 A9: C3 &
// 1F is 3, shifted by 6 gives C0, and with 29 from A9 the result is E9.
char32_t CodePoint(std::string_view character)
{
    constexpr unsigned char kPayloadOfLead[] = {0x7F, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = At(character, 0) & kPayloadOfLead[character.size()];
    for (std::size_t at = 1; at < character.size(); ++at)
        codePoint = codePoint << 6 | (At(character, at) & 0x3F);
    return codePoint;
}

std::string_view WithoutCutCharacterBeyondAscii(std::string_view text)
{
    constexpr std::size_t kLongestCut = 3;

    std::size_t lead = text.size();
    // A cut character has at most three bytes, so looking further back is pointless. For "o" and
    // C3 the lead is C3, one byte of two, and "o" remains; an ASCII end has length 0 and is kept.
    while (lead > 0 && text.size() - lead < kLongestCut && IsContinuation(At(text, lead - 1)))
        --lead;
    if (lead == 0)
        return text;
    --lead;

    const Sequence sequence = SequenceOf(At(text, lead));
    const std::string_view last = text.substr(lead);
    if (last.size() < sequence.length && BeginsSequence(last, sequence))
        return text.substr(0, lead);
    return text;
}

std::string_view CutBetweenCharacters(std::string_view text, std::size_t capacity)
{
    constexpr std::size_t kLongestSequence = 4;

    if (text.size() <= capacity)
        return text;
    // The byte just past the cut starts a character or stands alone, so the cut is already clean.
    if (!IsContinuation(At(text, capacity)))
        return text.substr(0, capacity);
    // Looks back at most three bytes for the lead. With 61 C3 A9 and capacity 2, the lead at 1
    // needs bytes up to 3, so only 61 is kept. If the sequence is ill-formed or incomplete, the
    // text is cut at the capacity itself.
    for (std::size_t lead = capacity; lead-- > 0 && capacity - lead < kLongestSequence;) {
        if (IsContinuation(At(text, lead)))
            continue;
        const Sequence sequence = SequenceOf(At(text, lead));
        const bool split = lead + sequence.length > capacity && lead + sequence.length <= text.size() &&
                           BeginsSequence(text.substr(lead, sequence.length), sequence);
        return text.substr(0, split ? lead : capacity);
    }
    return text.substr(0, capacity);
}

} // namespace kvKalvoV9_9::XML
