#include "xml/escaping.h"

#include "xml/characters.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace kvKalvoV9_9::XML {
namespace {

struct Replacement {
    std::string_view from;
    std::string_view to;
};

constexpr Replacement kFromBrackets[] = {{"[", "&lsqb;"}, {"]", "&rsqb;"}};
constexpr Replacement kToBrackets[] = {{"&lsqb;", "["}, {"&rsqb;", "]"}};

/// One pass, in which nothing that was put in is looked at again.
std::string Replaced(std::string_view text, std::span<const Replacement> table)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto match = std::ranges::find_if(table, [text](const Replacement& row) {
            return text.front() == row.from.front() && text.starts_with(row.from);
        });
        if (match != table.end()) {
            result += match->to;
            text.remove_prefix(match->from.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

/// What a byte below 0x80 becomes where it stands.
struct AsciiForm {
    std::string_view replacement; // empty where it stands as it is
    bool refused = false;
};

/// One form for each byte below 0x80, and whether "]]>" must be parted.
struct Forms {
    std::array<AsciiForm, 0x80> ascii{};
    bool partsTerminators = false;
};

/// NUL and the controls below the blank but tab, line feed and carriage return have no form at all.
constexpr Forms CarriedAsTheyAre()
{
    Forms forms;
    for (unsigned char byte = 0; byte < 0x20; ++byte)
        forms.ascii[byte].refused = byte != '\t' && byte != '\n' && byte != '\r';
    return forms;
}

constexpr Forms Escaped(Markup where)
{
    Forms forms = CarriedAsTheyAre();
    forms.ascii['&'].replacement = "&amp;";
    forms.ascii['<'].replacement = "&lt;";
    forms.ascii['>'].replacement = "&gt;";
    forms.ascii['"'].replacement = "&quot;";
    forms.ascii['\''].replacement = "&apos;";
    forms.ascii['\r'].replacement = "&#13;";
    if (where == Markup::AttribValue) {
        forms.ascii['\t'].replacement = "&#9;";
        forms.ascii['\n'].replacement = "&#10;";
    }
    return forms;
}

/// A carriage return stands between two sections, as a reference, which no section can hold.
constexpr Forms PartedSections()
{
    Forms forms = CarriedAsTheyAre();
    forms.ascii['\r'].replacement = "]]>&#13;<![CDATA[";
    forms.partsTerminators = true;
    return forms;
}

constexpr Forms kInText = Escaped(Markup::Text);
constexpr Forms kInAttribValue = Escaped(Markup::AttribValue);
constexpr Forms kInCDATA = PartedSections();

constexpr std::string_view kCDATATerminator = "]]>";
constexpr std::string_view kPartedTerminator = "]]]]><![CDATA[>";

/// Copies what stands as it is in runs. Nothing for a text that XML cannot carry.
std::optional<std::string> Written(std::string_view text, const Forms& forms)
{
    std::string written;
    written.reserve(text.size());
    std::size_t run = 0;
    const auto replace = [&](std::size_t at, std::size_t length, std::string_view replacement) {
        written.append(text, run, at - run).append(replacement);
        run = at + length;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t length = CarriedCharacterLength(text.substr(at));
            if (length == 0)
                return std::nullopt;
            at += length;
        } else if (const AsciiForm& form = forms.ascii[byte]; form.refused) {
            return std::nullopt;
        } else if (!form.replacement.empty()) {
            replace(at, 1, form.replacement);
            at = run;
        } else if (forms.partsTerminators && byte == ']' && text.substr(at).starts_with(kCDATATerminator)) {
            replace(at, kCDATATerminator.size(), kPartedTerminator);
            at = run;
        } else {
            ++at;
        }
    }
    return written.append(text, run);
}

bool Rewrite(std::string& text, const Forms& forms)
{
    auto written = Written(text, forms);
    if (written)
        text = std::move(*written);
    return written.has_value();
}

} // namespace

std::string InsertCDATAEntities(const std::string& text)
{
    return Replaced(text, kFromBrackets);
}

std::string RemoveCDATAEntities(const std::string& text)
{
    return Replaced(text, kToBrackets);
}

bool InsertXMLEntities(std::string& text, Markup where)
{
    return Rewrite(text, where == Markup::Text ? kInText : kInAttribValue);
}

bool SplitCDATATerminators(std::string& text)
{
    return Rewrite(text, kInCDATA);
}

} // namespace kvKalvoV9_9::XML
