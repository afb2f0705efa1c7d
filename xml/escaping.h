#pragma once

#include "foundation/export.h"

#include <string>

namespace kvKalvoV9_9::XML {

/// Square brackets to "&lsqb;" and "&rsqb;", and back.
KV_API std::string InsertCDATAEntities(const std::string& text);
KV_API std::string RemoveCDATAEntities(const std::string& text);

// The writer's own; not exported.

/// Escapes the five characters for which XML has entities.
void InsertXMLEntities(std::string& text);
/// Parts every "]]>" between two CDATA sections.
void SplitCDATATerminators(std::string& text);

} // namespace kvKalvoV9_9::XML
