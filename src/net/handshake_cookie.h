// Proof that whoever asks the server for a connection receives what is sent to the address it names. The server
// answers a first request with a cookie made from that address, its port and the time, under a key of its own, and
// gives a slot only to a request that brings a fresh cookie back. It keeps nothing for a request, so requests sent in
// another's name cost it no more than the answer, which is smaller than the request.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "net/types.h"

namespace quillory::net {

class HandshakeCookies {
 public:
  // A cookie is fresh in the window in which it was made and the next.
  static constexpr Time kWindow = std::chrono::seconds(10);
  using Key = std::array<std::uint64_t, 2>;

  // Under a key drawn from the system's random source.
  HandshakeCookies();
  explicit HandshakeCookies(Key key) : key_(key) {}

  // Never 0, which is what a request without a cookie carries. Its lowest bit tells the window's from the one before,
  // so that checking it takes one keyed hash. `host` and `port` as they come off the wire.
  std::uint32_t Make(std::uint32_t host, std::uint16_t port, Time now) const;
  bool IsFresh(std::uint32_t cookie, std::uint32_t host, std::uint16_t port, Time now) const;

 private:
  std::uint32_t MakeIn(std::int64_t window, std::uint32_t host, std::uint16_t port) const;

  Key key_;
};

// The server's answers to a request for a connection that it does not take up: a cookie to come back with, or word
// that it is full. Each names the request's connection id as it came, so that nobody else can make them up, and is
// smaller than the request, so that requests sent in another's name make nobody a weapon. No datagram of the
// transport's own begins with the mark.
struct [[gnu::packed]] HandshakeReply {
  static constexpr std::array<std::uint8_t, 3> kMark = {0xFF, 0xFF, 'Q'};
  static constexpr std::uint8_t kCookie = 'C', kFull = 'F';

  std::array<std::uint8_t, 3> mark = kMark;
  std::uint8_t kind = kCookie;
  std::uint32_t connectId = 0;
  std::uint32_t cookie = 0;  // In network byte order.
};

std::optional<HandshakeReply> ReadHandshakeReply(std::span<const std::uint8_t> datagram);

}  // namespace quillory::net
