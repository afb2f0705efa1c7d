#pragma once

#include "foundation/export.h"

#include <string>
#include <string_view>

namespace kvKalvoV9_9::XML {

/// Square brackets to "&lsqb;" and "&rsqb;", and back.
KV_API std::string InsertCDATAEntities(const std::string& text);
KV_API std::string RemoveCDATAEntities(const std::string& text);

// The writer's own; not exported.

/// XML has no form at all, not even a reference, for NUL and the controls below the blank other than
/// tab, line feed and carriage return: a document that holds one cannot be read.
bool CanCarry(std::string_view text);

// Each of these leaves the text as it was, and is false, when it holds a byte that XML cannot carry.

/// Escapes the five characters for which XML has entities.
bool InsertXMLEntities(std::string& text);
/// Parts every "]]>" between two CDATA sections.
bool SplitCDATATerminators(std::string& text);

} // namespace kvKalvoV9_9::XML
