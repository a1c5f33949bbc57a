/*
 * Turns text into a host and port and back, and recognises numeric and loopback addresses without
 * asking a name server.
 */
#include "net/endpoint.h"

#include <arpa/inet.h>

#include <charconv>

namespace quillory::net {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
  const std::size_t colon = text.find(':');
  Endpoint endpoint{std::string(text.substr(0, colon))};
  if (endpoint.host.empty()) return std::nullopt;
  if (colon == std::string_view::npos) return endpoint;

  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, endpoint.port);
  // from_chars reports a port above 65535 as out of range, and `stop` falls short of `end` when
  // other characters follow, as in "80x".
  if (error != std::errc{} || stop != end || endpoint.port == 0) return std::nullopt;
  return endpoint;
}

std::string Endpoint::ToString() const { return host + ":" + std::to_string(port); }

std::optional<std::uint32_t> Endpoint::NumericHost() const {
  if (host == "localhost") return htonl(INADDR_LOOPBACK);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return std::nullopt;
  return address.s_addr;
}

bool Endpoint::IsLoopback() const {
  const std::optional<std::uint32_t> address = NumericHost();
  // The whole 127.x.x.x range counts: in host order, a shift by 24 bits leaves the top byte, 127.
  return address && ntohl(*address) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace quillory::net
