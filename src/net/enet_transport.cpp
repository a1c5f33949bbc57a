#include "net/enet_transport.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <future>
#include <span>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include "net/allowance.h"
#include "net/enet_datagrams.h"
#include "net/handshake_door.h"
#include "net/wire.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;
using Kind = TransportEvent::Kind;

// The client and the server watch for silence themselves, alike on every transport. ENet's own watch only has to clear
// away what they have given up on.
constexpr enet_uint32 kEnetTimeOutMs = 30'000;
constexpr enet_uint32 kEnetPingIntervalMs = 5'000;
// Of each connection, and of all, so that 4,095 connections take some 850 MiB at most, as docs/protocol.md works out.
constexpr std::size_t kMaxWaitingBytes = 64 * 1024;   // Received from one peer but not yet in order.
constexpr std::size_t kMaxBacklogBytes = 128 * 1024;  // Sent to one client but not yet acknowledged.
// And to all: beyond it, a client that holds more than a small share is let go.
constexpr std::size_t kBacklogBudget = 256 * 1024 * 1024;
constexpr std::size_t kBacklogShareWhenShort = 16 * 1024;
// A connection that the server closes is given up after this long if the client does not acknowledge its goodbye.
constexpr enet_uint32 kClosingTimeOutMs = 2'000;
constexpr std::size_t kPacketOverheadBytes = 200;  // About what ENet keeps beside each packet's bytes.
constexpr int kServerSocketBufferBytes = 4 * 1024 * 1024;
constexpr Time kFarewellLimit = 300ms;
// ENet reads at most 256 datagrams at a time; a poll reads so many times at most, while there is more to read and
// until it holds so many messages for the server, whose records ENet frees as it hands them over.
constexpr int kMostReadsAPoll = 16;
constexpr std::size_t kMostEventsAPoll = 4096;
// First requests answered a second where the thread that serves the connections answers them itself.
constexpr double kAnswersWithoutDoor = 20'000;
// Both ends send several datagrams a second, the pings among them, so a peer silent this long has been cut off.
constexpr enet_uint32 kSilenceBeforeResendMs = 1'000;
// What a peer may be sent again at once when it is heard after a silence: so much at a time, earned back at this rate.
constexpr double kResendBurstBytes = 32 * 1024;
constexpr double kResendBytesPerMs = 4;
constexpr double kResendCommandBytes = sizeof(ENetProtocolSendFragment);  // What ENet sends beside each piece.

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, HostDeleter>;

using Reply = HandshakeReply;

// What looks at each datagram before ENet does. ENet's hook takes nothing but the host, so the gate of the host being
// served is set for the while.
class Gate {
 public:
  virtual ~Gate() = default;
  // True drops the datagram unread.
  virtual bool Stops(ENetHost* host, std::span<const enet_uint8> datagram) = 0;
};
thread_local Gate* gate_in_service = nullptr;

int Intercept(ENetHost* host, ENetEvent*) {
  const std::span<const enet_uint8> datagram(host->receivedData, host->receivedDataLength);
  return gate_in_service && gate_in_service->Stops(host, datagram) ? 1 : 0;
}

Host MakeHost(const ENetAddress* address, std::size_t peers) {
  static const bool is_ready = enet_initialize() == 0;
  Host host(is_ready ? enet_host_create(address, peers, 1, 0, 0) : nullptr);
  if (!host) return host;
  host->maximumPacketSize = kMaxEventBytes;
  host->maximumWaitingData = kMaxWaitingBytes;
  host->intercept = Intercept;
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  return host;
}

// Any port, and the given address or any.
Host MakeClientHost(std::optional<std::uint32_t> from) {
  const ENetAddress local{.host = from.value_or(ENET_HOST_ANY)};
  return MakeHost(from ? &local : nullptr, 1);
}

void Configure(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, kEnetTimeOutMs, kEnetTimeOutMs);
  enet_peer_ping_interval(peer, kEnetPingIntervalMs);
}

// ENet drops unreliable messages before they are sent once the round trip grows, which would starve a slow line of the
// very pings that tell how slow it is. We send few and small ones, so none is held back. Each end tells the other.
void NeverThrottle(ENetPeer* peer) {
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

// What ENet holds of the messages sent to one peer and, on the server, of those sent to all, until they are
// acknowledged; and how many of them it has let go, which a peer that acknowledges nothing never moves on.
struct Backlog {
  std::size_t own = 0;
  std::size_t* all = nullptr;
  std::uint64_t letGo = 0;
};

// The message counts towards `backlog`, if one is given, for as long as ENet holds it.
void SendTo(ENetPeer* peer, const Bytes& message, Backlog* backlog = nullptr) {
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!packet) return;
  if (backlog) {
    backlog->own += message.size() + kPacketOverheadBytes;
    if (backlog->all) *backlog->all += message.size() + kPacketOverheadBytes;
    packet->userData = backlog;
    packet->freeCallback = [](ENetPacket* spent) {
      auto& counted = *static_cast<Backlog*>(spent->userData);
      counted.own -= spent->dataLength + kPacketOverheadBytes;
      if (counted.all) *counted.all -= spent->dataLength + kPacketOverheadBytes;
      ++counted.letGo;
    };
  }
  if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// Unsequenced: it waits for nothing that was lost before it, and ENet drops repeats of it.
void SendUnreliableTo(ENetPeer* peer, const Bytes& message) {
  if (message.size() > kLargestUnreliableBytes) return SendTo(peer, message);
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_UNSEQUENCED);
  if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// ENet waits twice as long before each new try of a reliable message that goes unacknowledged, so after a dropout of
// some seconds its next try may come seconds after the line is back, and all that the peer is sent after it waits. So
// when a peer is heard again after a silence, what it has not acknowledged is due again at once, with the wait of a
// message sent for the first time: once a dropout, the oldest first, and no more than its allowance of bytes. And only
// for a peer that has since taken in as many messages as it was last sent again this way, or one since it connected:
// one that never acknowledges anything, or a message now and then, and comes back after each second of silence is
// served by ENet's own tries, further and further apart, and by nothing else.
struct Resending {
  enet_uint32 heardAt = 0;  // By ENet's clock, when the peer was last heard; 0 before.
  // Of the last resend that sent anything: what the peer's backlog had let go by then, and how many it sent again.
  std::uint64_t letGoThen = 0;
  std::uint64_t sentAgain = 1;
  double allowance = kResendBurstBytes;
  enet_uint32 allowedAt = 0;
};

void ResendAfterSilence(ENetHost* host, ENetPeer& peer, Resending& resending, const Backlog& backlog) {
  const enet_uint32 now = host->serviceTime;
  const bool was_silent =
      resending.heardAt != 0 && ENET_TIME_DIFFERENCE(now, resending.heardAt) >= kSilenceBeforeResendMs;
  resending.heardAt = now;
  const bool has_kept_up = backlog.letGo - resending.letGoThen >= resending.sentAgain;
  if (!was_silent || peer.state != ENET_PEER_STATE_CONNECTED || !has_kept_up) return;
  resending.allowance = std::min(
      kResendBurstBytes, resending.allowance + ENET_TIME_DIFFERENCE(now, resending.allowedAt) * kResendBytesPerMs);
  resending.allowedAt = now;
  const enet_uint32 wait = peer.roundTripTime + 4 * peer.roundTripTimeVariance;  // As ENet sets it for a new message.
  std::uint64_t sent_again = 0;
  for (ENetListIterator node = enet_list_begin(&peer.sentReliableCommands);
       node != enet_list_end(&peer.sentReliableCommands); node = enet_list_next(node)) {
    auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
    const double bytes = command.fragmentLength + kResendCommandBytes;
    if (bytes > resending.allowance) break;
    resending.allowance -= bytes;
    command.roundTripTimeout = wait;
    command.sentTime = now - std::min(wait, now);
    ++sent_again;
  }
  if (sent_again == 0) return;
  resending.letGoThen = backlog.letGo;
  resending.sentAgain = sent_again;
  peer.nextTimeout = now;
}

TransportEvent TakeMessage(ENetPacket* packet, PeerId peer = 0) {
  TransportEvent event{.kind = Kind::Message,
                       .message = Bytes(packet->data, packet->data + packet->dataLength),
                       .peer = peer,
                       .isUnreliable = (packet->flags & ENET_PACKET_FLAG_RELIABLE) == 0};
  enet_packet_destroy(packet);
  return event;
}

// Reads the socket once and hands over every event. None may be left for later: a disconnection in the next read would
// discard the messages that came before it. A failed read (an oversized datagram, say) is no reason to stop.
void Service(ENetHost* host, Gate& gate, auto handle) {
  ENetEvent event;
  gate_in_service = &gate;
  const int serviced = enet_host_service(host, &event, 0);
  gate_in_service = nullptr;
  if (serviced > 0) handle(event);
  while (enet_host_check_events(host, &event) > 0) handle(event);
  // We set no bandwidth limits. Left alone, ENet would tell every peer so whenever any one comes or goes.
  host->recalculateBandwidthLimits = 0;
}

// ENet stops reading its socket at an empty datagram and fails at one larger than it takes, so that a flood of them
// would leave it a datagram or two at each read. Such datagrams at the head of the queue are taken away first. True
// while a datagram is left to read.
bool SkipUnreadable(int socket) {
  for (std::uint8_t byte = 0;;) {
    const ssize_t size = recv(socket, &byte, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
    if (size < 0) return false;
    if (size > 0 && size <= ENET_PROTOCOL_MAXIMUM_MTU) return true;
    recv(socket, &byte, 1, MSG_DONTWAIT);
  }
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

// A client asks for a connection with no cookie, and once more with the cookie that the server answers.
class ClientEnd final : public EnetConnection, private Gate {
 public:
  ClientEnd(const Endpoint& server, std::optional<std::uint32_t> from)
      : host_(MakeClientHost(from)), address_(StartResolving(server)) {}

  ~ClientEnd() override {
    Close();
    for (; peer_ && RealTime() < *closed_at_ + kFarewellLimit; Poll()) WaitForPacket(host_.get(), 10ms);
  }

  int Descriptor() const override { return host_ ? host_->socket : -1; }

  std::vector<TransportEvent> Poll() override {
    if (address_.valid()) {
      if (address_.wait_for(0s) != std::future_status::ready) return {};
      Dial(address_.get(), 0);
    }
    std::vector<TransportEvent> events;
    if (peer_) {
      Service(host_.get(), *this, [&](const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
          NeverThrottle(peer_);
          events.push_back({Kind::Opened});
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) events.push_back(TakeMessage(event.packet));
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer_ = nullptr;
      });
      TakeUpReply(events);
      if (peer_) enet_host_flush(host_.get());
    }
    if (!peer_) events.push_back({Kind::Closed});
    return events;
  }

  void Send(const Bytes& message) override {
    if (!peer_) return;
    SendTo(peer_, message, &backlog_);
    enet_host_flush(host_.get());
  }

  void SendUnreliable(const Bytes& message) override {
    if (!peer_) return;
    SendUnreliableTo(peer_, message);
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
  void Dial(const std::optional<ENetAddress>& address, enet_uint32 cookie) {
    if (host_ && address) {
      server_ = *address;
      peer_ = enet_host_connect(host_.get(), &server_, 1, cookie);
    }
    if (peer_) Configure(peer_);
  }

  bool Stops(ENetHost* host, std::span<const enet_uint8> datagram) override {
    const std::optional<Reply> answer = ReadHandshakeReply(datagram);
    if (!answer) {
      if (HasCostlyCommand(datagram)) return true;
      if (peer_ && host->receivedAddress.host == server_.host && host->receivedAddress.port == server_.port) {
        ResendAfterSilence(host, *peer_, resending_, backlog_);
      }
      return false;
    }
    if (peer_ && peer_->state == ENET_PEER_STATE_CONNECTING && answer->connectId == peer_->connectID &&
        host->receivedAddress.host == server_.host && host->receivedAddress.port == server_.port) {
      reply_ = answer;
    }
    return true;
  }

  // The server is full, said so, and owes us nothing more; or the request goes again, with the cookie.
  void TakeUpReply(std::vector<TransportEvent>& events) {
    const std::optional<Reply> reply = std::exchange(reply_, std::nullopt);
    if (!reply || !peer_) return;
    enet_peer_reset(peer_);
    peer_ = nullptr;
    if (reply->kind == Reply::kFull) {
      events.push_back({Kind::Message, Encode(event::Goodbye{DisconnectCause::ServerFull})});
    } else if (!closed_at_) {
      Dial(server_, ntohl(reply->cookie));
    }
  }

  Backlog backlog_;  // It outlives the host, whose packets point here.
  Host host_;
  std::future<std::optional<ENetAddress>> address_;
  ENetAddress server_{};
  ENetPeer* peer_ = nullptr;
  std::optional<Reply> reply_;  // Taken up after the read, which must not see its peer go.
  std::optional<Time> closed_at_;
  Resending resending_;
};

// A request takes a slot only with a fresh cookie, and only while its address has few unfinished handshakes.
class ServerEnd final : public EnetListener, private Gate {
 public:
  // The host's socket is bound here, with the door beside it where the system lets requests be steered there.
  ServerEnd(Host host, const ENetAddress& address, int connections_per_address)
      : slots_(host->peerCount),
        host_(std::move(host)),
        handshakes_per_address_(std::min(connections_per_address, kHandshakesPerAddress)),
        judge_(cookies_, 1, kAnswersWithoutDoor),
        door_(HandshakeDoor::Open(*host_, address, cookies_)) {
    for (Slot& slot : slots_) slot.backlog.all = &backlog_of_all_;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBufferBytes);
  }

  ~ServerEnd() override {
    for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  }

  std::uint16_t Port() const override { return host_->address.port; }
  void Wait(Time limit) override { WaitForPacket(host_.get(), limit); }

  std::vector<TransportEvent> Poll() override {
    std::vector<TransportEvent> events = std::exchange(dropped_, {});
    const auto handle = [&](const ENetEvent& event) {
      PeerId& id = slots_[event.peer->incomingPeerID].id;
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        id = ++last_id_;
        peers_.emplace(id, event.peer);
        Configure(event.peer);
        NeverThrottle(event.peer);
        events.push_back({.kind = Kind::Opened, .peer = id, .address = event.peer->address.host});
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        events.push_back(TakeMessage(event.packet, id));
      } else if (peers_.erase(id) > 0) {
        events.push_back({.kind = Kind::Closed, .peer = id});
      }
    };
    // Whatever ENet leaves of a read, the socket is read on until it is empty, or until this poll has done its share.
    for (int read = 1;; ++read) {
      SkipUnreadable(host_->socket);
      Service(host_.get(), *this, handle);
      if (read == kMostReadsAPoll || events.size() >= kMostEventsAPoll || !SkipUnreadable(host_->socket)) break;
    }
    return events;
  }

  void Send(PeerId peer, const Bytes& message) override {
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    Backlog& backlog = slots_[found->second->incomingPeerID].backlog;
    const bool is_over =
        backlog.own >= kMaxBacklogBytes || (backlog_of_all_ >= kBacklogBudget && backlog.own >= kBacklogShareWhenShort);
    if (!is_over) return SendTo(found->second, message, &backlog);
    // ENet would queue without end for a client that acknowledges just often enough not to time out.
    enet_peer_disconnect_now(found->second, 0);
    peers_.erase(found);
    dropped_.push_back({.kind = Kind::Closed, .peer = peer});
  }

  void SendUnreliable(PeerId peer, const Bytes& message) override {
    if (const auto found = peers_.find(peer); found != peers_.end()) SendUnreliableTo(found->second, message);
  }

  void Close(PeerId peer) override {
    auto closing = peers_.extract(peer);
    if (!closing) return;
    enet_peer_timeout(closing.mapped(), 0, kClosingTimeOutMs, kClosingTimeOutMs);
    enet_peer_disconnect_later(closing.mapped(), 0);
  }

  void Drop(PeerId peer) override {
    if (auto dropped = peers_.extract(peer)) enet_peer_disconnect_now(dropped.mapped(), 0);
  }

  void Flush() override { enet_host_flush(host_.get()); }

 private:
  struct Slot {
    PeerId id = 0;
    Backlog backlog;
    Resending resending;
  };

  bool Stops(ENetHost* host, std::span<const enet_uint8> datagram) override {
    if (door_) {
      switch (door_->TakeBell(*host)) {
        case HandshakeDoor::Bell::Drop: return true;
        case HandshakeDoor::Bell::LetIn: {
          const std::optional<ENetProtocolConnect> request =
              ConnectCommand({host->receivedData, host->receivedDataLength});
          return !request || !MayStartHandshake(*request);
        }
        case HandshakeDoor::Bell::None: break;
      }
    }
    const ENetPeer* named = NamedPeer(host, datagram);
    if (HasCostlyCommand(datagram, named)) return true;
    if (named && named->address.host == host->receivedAddress.host &&
        named->address.port == host->receivedAddress.port) {
      Slot& slot = slots_[named->incomingPeerID];
      ResendAfterSilence(host, host->peers[named->incomingPeerID], slot.resending, slot.backlog);
    }
    if (!IsConnectRequest(datagram)) return false;
    // Where there is no door, requests come this way, and are judged alike.
    const std::optional<ENetProtocolConnect> request = ConnectCommand(datagram);
    if (!request) return true;
    judge_.Refill(AllowanceTime());
    HandshakeReply answer;
    switch (judge_.Judge(*request, host->receivedAddress, 0, AllowanceTime(), answer)) {
      case HandshakeJudge::Verdict::Answer: Answer(host->socket, host->receivedAddress, answer); return true;
      case HandshakeJudge::Verdict::MayStart: return !MayStartHandshake(*request);
      case HandshakeJudge::Verdict::Drop: return true;
    }
    return true;
  }

  static Allowance::Span AllowanceTime() { return std::chrono::duration_cast<Allowance::Span>(RealTime()); }

  // ENet answers a request from a slot of its own, which it holds until the client acknowledges the answer, by default
  // for up to half a minute. The slot that ENet is about to give, the first free one, is set to give up soon. ENet
  // resets the time-outs of every slot that it frees, and Configure sets the usual ones once the handshake is complete.
  bool MayStartHandshake(const ENetProtocolConnect& request) {
    int unfinished = 0;
    ENetPeer* free_slot = nullptr;
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) {
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
        if (!free_slot) free_slot = &peer;
      } else if (peer.state >= ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
                 peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED &&
                 peer.address.host == host_->receivedAddress.host) {
        ++unfinished;
      }
    }
    if (!free_slot) {
      Answer(host_->socket, host_->receivedAddress, {.kind = Reply::kFull, .connectId = request.connectID});
      return false;
    }
    if (unfinished >= handshakes_per_address_) return false;  // The client asks again.
    const auto time_out = static_cast<enet_uint32>(kHandshakeTimeOut.count());
    enet_peer_timeout(free_slot, 0, time_out, time_out);
    return true;
  }

  // As ENet numbers and reuses them. They and the sum of their backlogs outlive the host, whose packets point here.
  std::size_t backlog_of_all_ = 0;
  std::vector<Slot> slots_;
  Host host_;
  int handshakes_per_address_;
  HandshakeCookies cookies_;  // Shared with the door's threads, which it outlives.
  HandshakeJudge judge_;
  std::unique_ptr<HandshakeDoor> door_;
  std::vector<TransportEvent> dropped_;
  std::unordered_map<PeerId, ENetPeer*> peers_;
  PeerId last_id_ = 0;
};

}  // namespace

Time RealTime() { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch()); }

std::unique_ptr<EnetConnection> ConnectOverEnet(const Endpoint& server, std::optional<std::uint32_t> from) {
  return std::make_unique<ClientEnd>(server, from);
}

std::unique_ptr<EnetListener> ListenOverEnet(const Endpoint& address, int connections_per_address, std::size_t slots) {
  const std::optional<ENetAddress> resolved = Resolve(address);
  if (!resolved) throw std::runtime_error(fmt::format("no address is known for \"{}\"", address.host));
  Host host = MakeHost(nullptr, std::min<std::size_t>(slots, ENET_PROTOCOL_MAXIMUM_PEER_ID));
  if (!host) throw std::runtime_error(fmt::format("cannot listen on {}: {}", address.ToString(), std::strerror(errno)));

  // The server turns away a connection over the limit and says why. This wider bound also counts those that are half
  // closed, and the few that are half open, which the server never sees, so that one address cannot fill every slot.
  host->duplicatePeers = 2 * static_cast<std::size_t>(connections_per_address);
  try {
    return std::make_unique<ServerEnd>(std::move(host), *resolved, connections_per_address);
  } catch (const std::runtime_error&) {
    throw std::runtime_error(fmt::format("cannot listen on {}: {}", address.ToString(), std::strerror(errno)));
  }
}

}  // namespace quillory::net
