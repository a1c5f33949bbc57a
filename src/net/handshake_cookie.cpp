/*
 * Derives a cookie from address, port and time window under a secret key, and checks one by
 * computing it again, so the key is the only state. Make and IsFresh both go through MakeIn and so
 * agree on the layout. ReadHandshakeReply stands apart and needs no key.
 */
#include "net/handshake_cookie.h"

#include <sys/random.h>

#include <bit>
#include <cstring>
#include <random>

namespace quillory::net {
namespace {

// A keyed hash of two words, for short messages under a secret key (SipHash-2-4).
std::uint64_t KeyedHash(const HandshakeCookies::Key& key, std::uint64_t first, std::uint64_t second) {
  std::uint64_t v0 = key[0] ^ 0x736f6d6570736575, v1 = key[1] ^ 0x646f72616e646f6d;
  std::uint64_t v2 = key[0] ^ 0x6c7967656e657261, v3 = key[1] ^ 0x7465646279746573;
  const auto rounds = [&](int count) {
    for (int round = 0; round < count; ++round) {
      v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
      v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
      v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
      v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    }
  };
  // The two words fill whole blocks, so the closing block carries only the message's length, 16
  // bytes, in its top byte.
  constexpr std::uint64_t kLength = std::uint64_t{16} << 56;
  for (const std::uint64_t word : {first, second, kLength}) {
    v3 ^= word;
    rounds(2);
    v0 ^= word;
  }
  v2 ^= 0xff;
  rounds(4);
  return v0 ^ v1 ^ v2 ^ v3;
}

HandshakeCookies::Key RandomKey() {
  HandshakeCookies::Key key{};
  // After a failed or short read, the loop below overwrites the whole key.
  if (getrandom(key.data(), sizeof key, 0) == static_cast<ssize_t>(sizeof key)) return key;
  std::random_device source;
  for (std::uint64_t& word : key) word = std::uint64_t{source()} << 32 | source();
  return key;
}

}  // namespace

HandshakeCookies::HandshakeCookies() : key_(RandomKey()) {}

std::uint32_t HandshakeCookies::Make(std::uint32_t host, std::uint16_t port, Time now) const {
  return MakeIn(now / kWindow, host, port);
}

bool HandshakeCookies::IsFresh(std::uint32_t cookie, std::uint32_t host, std::uint16_t port, Time now) const {
  const std::int64_t window = now / kWindow;
  // Made at 19 s, in window 1, a cookie is odd; at 25 s, in window 2, the parity differs and
  // window 1 is tried. At 30 s the parity matches again, but window 3 hashes differently.
  const bool is_of_this_window = (cookie & 1) == (window & 1);
  return cookie != 0 && cookie == MakeIn(is_of_this_window ? window : window - 1, host, port);
}

std::uint32_t HandshakeCookies::MakeIn(std::int64_t window, std::uint32_t host, std::uint16_t port) const {
  const std::uint64_t hash =
      KeyedHash(key_, std::uint64_t{host} | std::uint64_t{port} << 32, static_cast<std::uint64_t>(window));
  const auto parity = static_cast<std::uint32_t>(window & 1);
  const std::uint32_t cookie = (static_cast<std::uint32_t>(hash) & ~1u) | parity;
  // Zero arises only in an even window, so the substitute keeps the lowest bit clear and sets the
  // next.
  return cookie != 0 ? cookie : (static_cast<std::uint32_t>(hash >> 32) & ~1u) | 2u;
}

std::optional<HandshakeReply> ReadHandshakeReply(std::span<const std::uint8_t> datagram) {
  HandshakeReply reply;
  // The exact size keeps the copy within the datagram.
  if (datagram.size() != sizeof reply) return std::nullopt;
  std::memcpy(&reply, datagram.data(), sizeof reply);
  if (reply.mark != HandshakeReply::kMark) return std::nullopt;
  if (reply.kind != HandshakeReply::kCookie && reply.kind != HandshakeReply::kFull) return std::nullopt;
  return reply;
}

}  // namespace quillory::net
