#pragma once

#include "foundation/export.h"

#include <string>
#include <vector>

namespace kvKalvoV9_9 {

/// Base64. Every operation appends to `out`, and none fails.
class KV_API KCBase64 {
public:
    /// A line feed follows every 76 characters.
    static void Encode(const unsigned char* data, unsigned int length, std::string& out);
    static void Encode(const std::vector<unsigned char>& data, std::string& out);

    /// Foreign characters are dropped, a short last group is filled with zero bits, and "=" does
    /// not end the text, so concatenated texts decode whole.
    static void Decode(const unsigned char* text, unsigned int length, std::vector<unsigned char>& out);
    static void Decode(const std::string& text, std::vector<unsigned char>& out);

private:
    static char Encode(unsigned char value);
    static unsigned char Decode(char c);
    static bool IsBase64(char c);
};

} // namespace kvKalvoV9_9
