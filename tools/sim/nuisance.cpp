#include "sim/nuisance.h"

#include "net/enet_transport.h"
#include "net/wire.h"

namespace quillory::sim {
namespace {

constexpr int kFirstCode = 10'000, kLastCode = 99'998;  // The codes of friend rooms.

}  // namespace

Nuisance::Nuisance(const net::Endpoint& server, std::uint32_t from, std::string game_version, std::uint64_t seed)
    : server_(server), from_(from), game_version_(std::move(game_version)), random_(seed) {}

void Nuisance::Serve() {
  using Clock = std::chrono::steady_clock;
  if (!connection_) {
    connection_ = net::ConnectOverEnet(server_, from_);
    ++connections_;
  }
  for (const net::TransportEvent& event : connection_->Poll()) {
    if (event.kind == net::TransportEvent::Kind::Opened) {
      connection_->Send(net::Encode(net::request::Hello{.gameVersion = game_version_}));
      connection_->Send(net::Encode(net::request::JoinLobby{}));
      next_ = Clock::now();
    }
    if (event.kind == net::TransportEvent::Kind::Closed) {
      connection_.reset();
      next_.reset();
      return;
    }
  }
  for (; next_ && *next_ <= Clock::now(); *next_ += kPace) {
    const int code = std::uniform_int_distribution(kFirstCode, kLastCode)(random_);
    connection_->Send(net::Encode(net::request::JoinRoom{std::to_string(code)}));
    ++sent_;
  }
}

}  // namespace quillory::sim
