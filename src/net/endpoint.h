// Where a room server is: a host and a UDP port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillory::net {

inline constexpr std::uint16_t kDefaultPort = 27460;

struct Endpoint {
  std::string host = "127.0.0.1";  // A name or an IPv4 address.
  std::uint16_t port = kDefaultPort;

  // Reads "HOST:PORT" or "HOST".
  static std::optional<Endpoint> Parse(std::string_view text);
  std::string ToString() const;

  // The host in network byte order, when that takes no look-up: for a numeric address and for "localhost".
  std::optional<std::uint32_t> NumericHost() const;
  bool IsLoopback() const;
};

}  // namespace quillory::net
