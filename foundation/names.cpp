#include "foundation/names.h"

#include <cstring>
#include <string_view>

namespace kvKalvoV9_9 {
namespace {

struct Abbreviation {
    std::string_view word;
    std::string_view shortForm;
};

constexpr Abbreviation kAbbreviations[] = {
    {"Microphone", "Mic"}, {"Stomp", "Stmp"}, {"Frequency", "Frq"}, {"SideChain", "SC"},
    {"Channel", "Chn"},    {"Group", "Grp"},  {"channel", "chn"},   {"group", "grp"},
};

void Abbreviate(std::string& name)
{
    for (const auto& [word, shortForm] : kAbbreviations) {
        if (const auto at = name.find(word); at != name.npos)
            name.replace(at, word.size(), shortForm);
    }
}

void DropSeparators(std::string& name, std::size_t width)
{
    std::size_t at = 0;
    while (name.size() > width && (at = name.find_first_of(" \r\n\t-", at)) != name.npos)
        name.erase(at, 1);
}

// A leading vowel stays.
void DropVowels(std::string& name, std::size_t width)
{
    std::size_t at = name.npos;
    while (name.size() > width && (at = name.find_last_of("aeiouAEIOU", at)) != name.npos && at != 0)
        name.erase(at, 1);
}

} // namespace

void KUSafeStrcpy(char* destination, const char* source, unsigned int count)
{
    constexpr unsigned int maxCount = 255;

    if (!destination || !source || count > maxCount)
        return;
    const std::size_t length = strnlen(source, count);
    std::memmove(destination, source, length);
    destination[length] = '\0';
}

void FormatShortName(unsigned int width, std::string& name)
{
    if (name.size() <= width)
        return;
    Abbreviate(name);
    DropSeparators(name, width);
    DropVowels(name, width);
    if (name.size() > width)
        name.erase(width / 2, name.size() - width);
}

} // namespace kvKalvoV9_9
