#pragma once

#include "foundation/export.h"

#include <string>

namespace kvKalvoV9_9::XML {

/// Square brackets to "&lsqb;" and "&rsqb;", and back.
KV_API std::string InsertCDATAEntities(const std::string& text);
KV_API std::string RemoveCDATAEntities(const std::string& text);

// The writer's own; not exported.
//
// Each of these writes a text so that it reads back as it is. A text that holds anything which XML
// cannot carry (see characters.h), a character cut short at its end included, is left as it was, and
// the result is false.

/// Where a text stands: the parser turns white space in an attribute value into blanks, and a carriage
/// return anywhere into a line feed, unless they are written as references.
enum class Markup { Text, AttribValue };

/// Escapes the five characters for which XML has entities, and the white space that would change.
bool InsertXMLEntities(std::string& text, Markup where);
/// A CDATA section can hold no reference: every "]]>" is parted between two sections, and each carriage
/// return, which a section would make a line feed, is written as a reference between two.
bool SplitCDATATerminators(std::string& text);

} // namespace kvKalvoV9_9::XML
