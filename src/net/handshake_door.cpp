#include "net/handshake_door.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <linux/filter.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>

#include "net/enet_datagrams.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;

constexpr AddressAllowances::Rate kAnswersEach{64, std::chrono::microseconds(1s) / 32};
constexpr AddressAllowances::Rate kAnswersInAll{16384, std::chrono::microseconds(1s) / 20'000};
constexpr AddressAllowances::Rate kChecksEach{64, std::chrono::microseconds(1s) / 64};
constexpr AddressAllowances::Rate kChecksInAll{4096, std::chrono::microseconds(1s) / 200'000};

// The door's sockets, one for each share of the addresses, so that a flood from a few fills only a few; each queue
// holds a burst of some five hundred requests, as from a class and a flood at once.
constexpr int kShareBits = 7;
constexpr int kShares = 1 << kShareBits;
constexpr int kShareBufferBytes = 512 * 1024;
constexpr std::size_t kMostWaiting = 4096;  // Requests that may go on, waiting for ENet to read them.
constexpr unsigned kBatch = 32;             // Datagrams read from a socket at once.
constexpr std::size_t kLargestRequest = 128;
constexpr std::array<enet_uint8, 4> kBell = {'Q', 'D', 'B', 'L'};  // Names no peer ENet would take for a request.
constexpr auto kSelfTestWait = 200ms;

Allowance::Span Now() {
  return std::chrono::duration_cast<Allowance::Span>(std::chrono::steady_clock::now().time_since_epoch());
}

Time CookieTime() { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch()); }

sockaddr_in ToSocketAddress(const ENetAddress& address) {
  return {.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.host}};
}

ENetAddress BoundAddress(int socket) {
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
  return {.host = bound.sin_addr.s_addr, .port = ntohs(bound.sin_port)};
}

bool Bind(int socket, const ENetAddress& address, bool is_shared) {
  const int yes = 1;
  if (is_shared && setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0) return false;
  const sockaddr_in at = ToSocketAddress(address);
  return bind(socket, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
}

int NewSocket() { return socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

void CloseAll(const std::vector<int>& sockets) {
  for (const int socket : sockets) close(socket);
}

// The sockets of one port are the host's (0) and then the door's, in the order bound. A datagram that names no peer is
// a request for a connection, and goes to the door's share of its sender's address; any other goes to the host. The
// share is a keyed hash of the address, mixed so that neighbouring addresses scatter and an outsider cannot aim at one.
bool Steer(int socket, std::uint32_t first_key, std::uint32_t second_key) {
  std::array code = {
      sock_filter BPF_STMT(BPF_LD | BPF_H | BPF_ABS, 0),
      sock_filter BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID),
      sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID, 1, 0),
      sock_filter BPF_STMT(BPF_RET | BPF_K, 0),
      sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(SKF_NET_OFF + 12)),
      sock_filter BPF_STMT(BPF_MISC | BPF_TAX, 0),
      sock_filter BPF_STMT(BPF_ALU | BPF_RSH | BPF_K, 16),
      sock_filter BPF_STMT(BPF_ALU | BPF_XOR | BPF_X, 0),
      sock_filter BPF_STMT(BPF_ALU | BPF_MUL | BPF_K, first_key),
      sock_filter BPF_STMT(BPF_MISC | BPF_TAX, 0),
      sock_filter BPF_STMT(BPF_ALU | BPF_RSH | BPF_K, 15),
      sock_filter BPF_STMT(BPF_ALU | BPF_XOR | BPF_X, 0),
      sock_filter BPF_STMT(BPF_ALU | BPF_MUL | BPF_K, second_key),
      sock_filter BPF_STMT(BPF_ALU | BPF_RSH | BPF_K, 32 - kShareBits),
      sock_filter BPF_STMT(BPF_ALU | BPF_ADD | BPF_K, 1),
      sock_filter BPF_STMT(BPF_RET | BPF_A, 0),
  };
  const sock_fprog program{.len = code.size(), .filter = code.data()};
  return setsockopt(socket, SOL_SOCKET, SO_ATTACH_REUSEPORT_CBPF, &program, sizeof program) == 0;
}

// Whether a request that the bell sends reaches the door rather than the host: the system may take the program and
// not read an address with it.
bool IsSteered(int host_socket, int bell, const ENetAddress& ring_at, const std::vector<int>& door) {
  std::array<enet_uint8, 4> request = {ENET_PROTOCOL_MAXIMUM_PEER_ID >> 8, ENET_PROTOCOL_MAXIMUM_PEER_ID & 0xFF};
  const sockaddr_in to = ToSocketAddress(ring_at);
  sendto(bell, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  std::vector<pollfd> sockets{{.fd = host_socket, .events = POLLIN}};
  for (const int socket : door) sockets.push_back({.fd = socket, .events = POLLIN});
  if (poll(sockets.data(), sockets.size(), static_cast<int>(kSelfTestWait.count())) <= 0) return false;
  bool is_at_door = false;
  for (const pollfd& socket : sockets) {
    if ((socket.revents & POLLIN) == 0) continue;
    is_at_door |= socket.fd != host_socket;
    recv(socket.fd, request.data(), request.size(), 0);
  }
  return is_at_door;
}

}  // namespace

void Answer(ENetSocket socket, const ENetAddress& to, const HandshakeReply& reply) {
  const ENetBuffer datagram{.data = const_cast<HandshakeReply*>(&reply), .dataLength = sizeof reply};
  enet_socket_send(socket, &to, &datagram, 1);
}

HandshakeJudge::HandshakeJudge() : answers_(kAnswersEach, kAnswersInAll), checks_(kChecksEach, kChecksInAll) {}

HandshakeJudge::Verdict HandshakeJudge::Judge(const ENetProtocolConnect& request, const ENetAddress& from,
                                              ENetSocket socket) {
  const Allowance::Span now = Now();
  if (request.data == 0) {
    if (answers_.TrySpend(from.host, now)) {
      const std::uint32_t cookie = cookies_.Make(from.host, from.port, CookieTime());
      Answer(socket, from, {.connectId = request.connectID, .cookie = htonl(cookie)});
    }
    return Verdict::Settled;
  }
  const bool is_fresh =
      checks_.TrySpend(from.host, now) && cookies_.IsFresh(ntohl(request.data), from.host, from.port, CookieTime());
  return is_fresh ? Verdict::MayStart : Verdict::Settled;
}

std::unique_ptr<HandshakeDoor> HandshakeDoor::Open(ENetHost& host, const ENetAddress& address, HandshakeJudge& judge) {
  const auto refuse = [&] {
    return std::runtime_error(fmt::format("cannot listen on port {}: {}", address.port, std::strerror(errno)));
  };
  // Once the port may be shared, another program's socket could share it too: it must be free first.
  if (address.port != 0) {
    const int probe = NewSocket();
    const bool is_free = Bind(probe, address, false);
    const int cause = errno;
    close(probe);
    errno = cause;
    if (!is_free) throw refuse();
  }
  if (!Bind(host.socket, address, true)) throw refuse();
  host.address = BoundAddress(host.socket);

  std::vector<int> door;
  for (int share = 0; share < kShares; ++share) {
    door.push_back(NewSocket());
    setsockopt(door.back(), SOL_SOCKET, SO_RCVBUF, &kShareBufferBytes, sizeof kShareBufferBytes);
    if (!Bind(door.back(), host.address, true)) {
      CloseAll(door);
      return nullptr;
    }
  }
  const ENetAddress ring_at{.host = host.address.host == ENET_HOST_ANY ? htonl(INADDR_LOOPBACK) : host.address.host,
                            .port = host.address.port};
  const int bell = NewSocket();
  std::random_device keys;
  if (!Bind(bell, {.host = ring_at.host, .port = 0}, false) || !Steer(host.socket, keys() | 1, keys() | 1) ||
      !IsSteered(host.socket, bell, ring_at, door)) {
    CloseAll(door);
    close(bell);
    return nullptr;
  }
  return std::unique_ptr<HandshakeDoor>(new HandshakeDoor(judge, std::move(door), bell, ring_at));
}

HandshakeDoor::HandshakeDoor(HandshakeJudge& judge, std::vector<int> sockets, int bell, ENetAddress ring_at)
    : judge_(judge), sockets_(std::move(sockets)), bell_(bell), bell_address_(BoundAddress(bell)), ring_at_(ring_at) {}

HandshakeDoor::~HandshakeDoor() {
  CloseAll(sockets_);
  close(bell_);
}

void HandshakeDoor::AddTo(std::vector<pollfd>& waiting) const {
  for (const int socket : sockets_) waiting.push_back({.fd = socket, .events = POLLIN});
}

void HandshakeDoor::Read(std::size_t most) {
  std::vector<pollfd> waiting;
  AddTo(waiting);
  if (poll(waiting.data(), waiting.size(), 0) <= 0) return;
  std::vector<int> ready;
  for (const pollfd& socket : waiting) {
    if ((socket.revents & POLLIN) != 0) ready.push_back(socket.fd);
  }
  std::array<std::array<enet_uint8, kLargestRequest>, kBatch> bytes;
  std::array<sockaddr_in, kBatch> senders;
  std::array<iovec, kBatch> pieces;
  std::array<mmsghdr, kBatch> messages;
  // Each ready share in turn, a batch at a time, until they are read or enough is.
  for (std::size_t read = 0; !ready.empty() && read < most;) {
    for (auto socket = ready.begin(); socket != ready.end();) {
      for (unsigned i = 0; i < kBatch; ++i) {
        pieces[i] = {bytes[i].data(), bytes[i].size()};
        messages[i] = {
            .msg_hdr = {
                .msg_name = &senders[i], .msg_namelen = sizeof senders[i], .msg_iov = &pieces[i], .msg_iovlen = 1}};
      }
      const int count = recvmmsg(*socket, messages.data(), kBatch, MSG_DONTWAIT, nullptr);
      for (int i = 0; i < count; ++i) {
        const std::span datagram(bytes[i].data(), messages[i].msg_len);
        const std::optional<ENetProtocolConnect> request = ConnectCommand(datagram);
        if ((messages[i].msg_hdr.msg_flags & MSG_TRUNC) != 0 || !request || HasCostlyCommand(datagram)) continue;
        const ENetAddress from{.host = senders[i].sin_addr.s_addr, .port = ntohs(senders[i].sin_port)};
        if (judge_.Judge(*request, from, *socket) != HandshakeJudge::Verdict::MayStart) continue;
        if (waiting_.size() == kMostWaiting) waiting_.pop_front();
        waiting_.push_back({from, {datagram.begin(), datagram.end()}});
        const sockaddr_in to = ToSocketAddress(ring_at_);
        sendto(bell_, kBell.data(), kBell.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      }
      read += static_cast<std::size_t>(std::max(count, 0));
      socket = count == static_cast<int>(kBatch) ? std::next(socket) : ready.erase(socket);
    }
  }
}

bool HandshakeDoor::IsBell(const ENetHost& host) const {
  return host.receivedAddress.host == bell_address_.host && host.receivedAddress.port == bell_address_.port &&
         std::ranges::equal(std::span(host.receivedData, host.receivedDataLength), kBell);
}

bool HandshakeDoor::LetIn(ENetHost& host) {
  if (waiting_.empty()) return false;
  Waiting next = std::move(waiting_.front());
  waiting_.pop_front();
  letting_in_ = std::move(next.datagram);
  host.receivedData = letting_in_.data();
  host.receivedDataLength = letting_in_.size();
  host.receivedAddress = next.from;
  return true;
}

}  // namespace quillory::net
