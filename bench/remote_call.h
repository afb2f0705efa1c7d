// A small remote call, against a ping-pong of as many bytes on bare sockets.
#pragma once

namespace bench {

/// The peer's half. It listens on return, and serves until the process ends.
void ServeRemoteCall();

void MeasureRemoteCall();

} // namespace bench
