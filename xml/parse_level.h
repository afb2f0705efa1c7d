// How deep the reader builds a tree. Internal.
#pragma once

namespace kvKalvoV9_9::XML {

/// Below the root, which is at depth 0. A reader told no other level skips what lies deeper, so the
/// writers write nothing deeper.
inline constexpr int kDefaultParseLevel = 512;

} // namespace kvKalvoV9_9::XML
