// The exports as a console meets them, against the stand-in rack host in the peer.
#pragma once

namespace bench {

/// In the peer: the stand-in rack host, and the other end of each floor.
void ServeConsole();

void MeasureConsole();

} // namespace bench
