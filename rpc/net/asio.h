// The part of asio that we use. Its timers, async_wait and async_resolve stay out: each starts a
// thread that no Worker owns.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/multicast.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/ip/v6_only.hpp>
