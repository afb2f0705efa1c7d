// The exports as a console meets them, against a lean rack host in the peer.
#pragma once

namespace bench {

/// In the peer: a lean rack host that sends bytes made beforehand, and the other end of each floor.
void ServeConsole();

void MeasureConsole();

} // namespace bench
