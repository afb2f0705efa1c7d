// Writing names beyond ASCII, against as many ASCII names.
#pragma once

namespace bench {

/// The writer checks every name that it writes; beyond ASCII that must cost about what it costs within.
void MeasureXMLNames();

} // namespace bench
