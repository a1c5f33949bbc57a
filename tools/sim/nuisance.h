// A connection that asks to join by a made-up code so many times a second, whatever it is told, and comes straight
// back when it is let go: a neighbour who makes a nuisance of itself, rather than one who reads the answers.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "net/endpoint.h"
#include "net/transport.h"

namespace quillory::sim {

class Nuisance {
 public:
  static constexpr auto kPace = std::chrono::milliseconds(1000) / 45;

  // `from` is the loopback address to send from, in network byte order.
  Nuisance(const net::Endpoint& server, std::uint32_t from, std::string game_version, std::uint64_t seed);

  // Call it often.
  void Serve();
  int Connections() const { return connections_; }
  int Sent() const { return sent_; }

 private:
  net::Endpoint server_;
  std::uint32_t from_;
  std::string game_version_;
  std::mt19937_64 random_;
  std::unique_ptr<net::Connection> connection_;
  std::optional<std::chrono::steady_clock::time_point> next_;  // Request, once the connection is open.
  int connections_ = 0;
  int sent_ = 0;
};

}  // namespace quillory::sim
