// Parsing XML into a tree, against expat with empty handlers.
#pragma once

namespace bench {

/// At two sizes, to show that the time is linear.
void MeasureXMLParse();

} // namespace bench
