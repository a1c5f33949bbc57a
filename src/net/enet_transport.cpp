#include "net/enet_transport.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace quillory::net {
namespace {

using namespace std::chrono_literals;
using Kind = TransportEvent::Kind;

// The client and the server watch for silence themselves, alike on every transport. ENet's own watch only has to clear
// away what they have given up on.
constexpr enet_uint32 kEnetTimeOutMs = 30'000;
constexpr enet_uint32 kEnetPingIntervalMs = 5'000;
constexpr std::size_t kMaxWaitingBytes = 256 * 1024;  // Received from one peer but not yet in order.
constexpr int kServerSocketBufferBytes = 4 * 1024 * 1024;
constexpr Time kFarewellLimit = 300ms;

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, HostDeleter>;

Host MakeHost(const ENetAddress* address, std::size_t peers) {
  static const bool is_ready = enet_initialize() == 0;
  Host host(is_ready ? enet_host_create(address, peers, 1, 0, 0) : nullptr);
  if (!host) return host;
  host->maximumPacketSize = kMaxEventBytes;
  host->maximumWaitingData = kMaxWaitingBytes;
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  return host;
}

void Configure(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, kEnetTimeOutMs, kEnetTimeOutMs);
  enet_peer_ping_interval(peer, kEnetPingIntervalMs);
}

void SendTo(ENetPeer* peer, const Bytes& message) {
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

Bytes TakeMessage(ENetPacket* packet) {
  Bytes message(packet->data, packet->data + packet->dataLength);
  enet_packet_destroy(packet);
  return message;
}

// Reads the socket once and hands over every event. None may be left for later: a disconnection in the next read would
// discard the messages that came before it. A failed read (an oversized datagram, say) is no reason to stop.
void Service(ENetHost* host, auto handle) {
  ENetEvent event;
  if (enet_host_service(host, &event, 0) > 0) handle(event);
  while (enet_host_check_events(host, &event) > 0) handle(event);
  // We set no bandwidth limits. Left alone, ENet would tell every peer so whenever any one comes or goes.
  host->recalculateBandwidthLimits = 0;
}

void WaitForPacket(ENetHost* host, Time limit) {
  pollfd socket{.fd = host->socket, .events = POLLIN};
  poll(&socket, 1, static_cast<int>(limit.count()));
}

std::optional<ENetAddress> Resolve(const Endpoint& endpoint) {
  ENetAddress address{.port = endpoint.port};
  if (const auto numeric = endpoint.NumericHost()) {
    address.host = *numeric;
  } else if (enet_address_set_host(&address, endpoint.host.c_str()) != 0) {
    return std::nullopt;
  }
  return address;
}

// Unlike that of std::async, this future can be dropped without waiting for a slow name server.
std::future<std::optional<ENetAddress>> StartResolving(const Endpoint& endpoint) {
  std::packaged_task task([endpoint] { return Resolve(endpoint); });
  auto address = task.get_future();
  if (endpoint.NumericHost()) {
    task();
  } else {
    std::thread(std::move(task)).detach();
  }
  return address;
}

class ClientEnd final : public EnetConnection {
 public:
  explicit ClientEnd(const Endpoint& server) : host_(MakeHost(nullptr, 1)), address_(StartResolving(server)) {}

  ~ClientEnd() override {
    Close();
    for (; peer_ && RealTime() < *closed_at_ + kFarewellLimit; Poll()) WaitForPacket(host_.get(), 10ms);
  }

  int Descriptor() const override { return host_ ? host_->socket : -1; }

  std::vector<TransportEvent> Poll() override {
    if (address_.valid()) {
      if (address_.wait_for(0s) != std::future_status::ready) return {};
      Dial(address_.get());
    }
    std::vector<TransportEvent> events;
    if (peer_) {
      Service(host_.get(), [&](const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) events.push_back({Kind::Opened});
        if (event.type == ENET_EVENT_TYPE_RECEIVE) events.push_back({Kind::Message, TakeMessage(event.packet)});
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer_ = nullptr;
      });
      enet_host_flush(host_.get());
    }
    if (!peer_) events.push_back({Kind::Closed});
    return events;
  }

  void Send(const Bytes& message) override {
    if (!peer_) return;
    SendTo(peer_, message);
    enet_host_flush(host_.get());
  }

  void Close() override {
    address_ = {};
    if (!peer_ || closed_at_) return;
    closed_at_ = RealTime();
    enet_peer_disconnect_later(peer_, 0);
    enet_host_flush(host_.get());
    // A connection that never opened ends without an event.
    if (peer_->state == ENET_PEER_STATE_DISCONNECTED) peer_ = nullptr;
  }

 private:
  void Dial(const std::optional<ENetAddress>& address) {
    if (host_ && address) peer_ = enet_host_connect(host_.get(), &*address, 1, 0);
    if (peer_) Configure(peer_);
  }

  Host host_;
  std::future<std::optional<ENetAddress>> address_;
  ENetPeer* peer_ = nullptr;
  std::optional<Time> closed_at_;
};

class ServerEnd final : public EnetListener {
 public:
  explicit ServerEnd(Host host) : host_(std::move(host)), ids_(host_->peerCount) {}

  ~ServerEnd() override {
    for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  }

  std::uint16_t Port() const override { return host_->address.port; }
  void Wait(Time limit) override { WaitForPacket(host_.get(), limit); }

  std::vector<TransportEvent> Poll() override {
    std::vector<TransportEvent> events;
    Service(host_.get(), [&](const ENetEvent& event) {
      PeerId& id = ids_[event.peer->incomingPeerID];
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        id = ++last_id_;
        peers_.emplace(id, event.peer);
        Configure(event.peer);
        events.push_back({.kind = Kind::Opened, .peer = id, .address = event.peer->address.host});
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        events.push_back({Kind::Message, TakeMessage(event.packet), id});
      } else if (peers_.erase(id) > 0) {
        events.push_back({.kind = Kind::Closed, .peer = id});
      }
    });
    return events;
  }

  void Send(PeerId peer, const Bytes& message) override {
    if (auto found = peers_.find(peer); found != peers_.end()) SendTo(found->second, message);
  }

  void Close(PeerId peer) override {
    if (auto closing = peers_.extract(peer)) enet_peer_disconnect_later(closing.mapped(), 0);
  }

  void Flush() override { enet_host_flush(host_.get()); }

 private:
  Host host_;
  std::vector<PeerId> ids_;  // By ENet's slot, which it reuses.
  std::unordered_map<PeerId, ENetPeer*> peers_;
  PeerId last_id_ = 0;
};

}  // namespace

Time RealTime() { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch()); }

std::unique_ptr<EnetConnection> ConnectOverEnet(const Endpoint& server) { return std::make_unique<ClientEnd>(server); }

std::unique_ptr<EnetListener> ListenOverEnet(const Endpoint& address, int connections_per_address) {
  const std::optional<ENetAddress> resolved = Resolve(address);
  if (!resolved) throw std::runtime_error(fmt::format("no address is known for \"{}\"", address.host));
  Host host = MakeHost(&*resolved, ENET_PROTOCOL_MAXIMUM_PEER_ID);
  if (!host) throw std::runtime_error(fmt::format("cannot listen on {}: {}", address.ToString(), std::strerror(errno)));

  // The server turns away a connection over the limit and says why. This wider bound also counts those that are half
  // open or half closed, which the server never sees, so that one address cannot fill every slot with them.
  host->duplicatePeers = 2 * static_cast<std::size_t>(connections_per_address);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBufferBytes);
  return std::make_unique<ServerEnd>(std::move(host));
}

}  // namespace quillory::net
