#include "net/handshake_door.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <linux/filter.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <random>
#include <span>
#include <stdexcept>
#include <thread>

#include "net/enet_datagrams.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;

// A fresh cookie is taken up at most so often for each address, and in all for each keeper of the door, so that
// those who have many addresses of their own cannot keep the host's thread busy with handshakes.
constexpr AddressAllowances::Rate kTakenUpEach{64, std::chrono::microseconds(1s) / 64};
constexpr AddressAllowances::Rate kTakenUpInAll{4096, std::chrono::microseconds(1s) / 10'000};
// First answers a second, in all. The answer is smaller than the request, so the budget bounds what the server sends
// and what answering costs the door's threads, not what anybody receives.
constexpr double kAnswersPerSecond = 512'000;
constexpr Allowance::Span kAnswersBurst = 50ms;  // Of each share's part, and of what the pool may hold.

// A flood from a few addresses fills only a few shares. The queue of a share of first requests holds some 300 of them,
// a class's and a flood's; one of requests with a cookie, 1,300: some 70 ms of a flood of made-up cookies at 600,000 a
// second. The system counts twice what is asked for.
constexpr std::uint32_t kHostSocket = DoorSockets::kHost, kUnreadSocket = DoorSockets::kUnread;
constexpr std::uint32_t kFirstCookieSocket = DoorSockets::kFirstCookieShare;
constexpr std::uint32_t kFirstShareSocket = DoorSockets::kFirstFirstShare;
constexpr int kCookieShares = DoorSockets::kCookieShares, kFirstShares = DoorSockets::kFirstShares;
constexpr int kFirstShareBufferBytes = 128 * 1024, kCookieShareBufferBytes = 512 * 1024;
constexpr int kUnreadBufferBytes = 1;  // The least the system allows.
// Threads that read the door, each its own shares, so that the door keeps up with a flood that one core could not.
constexpr int kKeepers = 2;

constexpr unsigned kBatch = 32;    // Datagrams read from a socket at once.
constexpr int kMostARound = 4096;  // Read by a keeper before it earns its budget again.
constexpr auto kSelfTestWait = 200ms;

// What ENet cannot take for a request, a secret, and the request's sender and time; the request follows.
struct [[gnu::packed]] BellHeader {
  static constexpr std::array<enet_uint8, 4> kMark = {'Q', 'D', 'B', 'L'};

  std::array<enet_uint8, 4> mark = kMark;
  std::uint64_t secret = 0;
  std::uint32_t host = 0;  // As the address came off the wire.
  std::uint16_t port = 0;  // In host order, as ENet keeps it.
  std::uint32_t rungAtMs = 0;
};
static_assert(sizeof(BellHeader) + kLargestRequest <= kLargestDoorbell);
constexpr std::uint32_t kLongestRingMs = 1000;  // A request that waited longer is let go; its client asks again.

Allowance::Span Now() {
  return std::chrono::duration_cast<Allowance::Span>(std::chrono::steady_clock::now().time_since_epoch());
}

sockaddr_in ToSocketAddress(const ENetAddress& address) {
  return {.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.host}};
}

ENetAddress FromSocketAddress(const sockaddr_in& address) {
  return {.host = address.sin_addr.s_addr, .port = ntohs(address.sin_port)};
}

ENetAddress BoundAddress(int socket) {
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
  return FromSocketAddress(bound);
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

std::uint32_t ElapsedMs() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Attaches the steering program to the port's sockets.
bool Steer(int socket, std::uint32_t first_key, std::uint32_t second_key) {
  const std::vector<sock_filter> code = SteeringProgram(first_key, second_key);
  const sock_fprog program{.len = static_cast<unsigned short>(code.size()),
                           .filter = const_cast<sock_filter*>(code.data())};
  return setsockopt(socket, SOL_SOCKET, SO_ATTACH_REUSEPORT_CBPF, &program, sizeof program) == 0;
}

// Where the system steered a datagram sent from `from`: the place of the socket in `sockets` that took it, if one did.
// What others send meanwhile, as when clients keep asking a server that starts again, is read and passed over.
std::optional<std::size_t> LandingOf(std::span<const enet_uint8> datagram, int from, const ENetAddress& to,
                                     const std::vector<int>& sockets) {
  const sockaddr_in at = ToSocketAddress(to);
  sendto(from, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&at), sizeof at);
  const ENetAddress sender = BoundAddress(from);
  std::vector<pollfd> waiting;
  for (const int socket : sockets) waiting.push_back({.fd = socket, .events = POLLIN});
  for (const auto give_up = std::chrono::steady_clock::now() + kSelfTestWait;
       std::chrono::steady_clock::now() < give_up;) {
    if (poll(waiting.data(), waiting.size(), static_cast<int>(kSelfTestWait.count())) <= 0) return std::nullopt;
    for (std::size_t place = 0; place < waiting.size(); ++place) {
      if ((waiting[place].revents & POLLIN) == 0) continue;
      std::array<enet_uint8, kLargestRequest> away;
      sockaddr_in came_from{};
      socklen_t size = sizeof came_from;
      recvfrom(waiting[place].fd, away.data(), away.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&came_from),
               &size);
      const ENetAddress source = FromSocketAddress(came_from);
      if (source.host == sender.host && source.port == sender.port) return place;
    }
  }
  return std::nullopt;
}

// Whether each kind of datagram reaches the socket that it should: the system may take the program and not read an
// address or a length with it. `sockets` are all of the port's, in their order.
bool IsSteered(int from, const ENetAddress& to, const std::vector<int>& sockets) {
  const auto lands_in = [&](std::span<const enet_uint8> datagram, std::size_t first, std::size_t count) {
    const std::optional<std::size_t> landing = LandingOf(datagram, from, to, sockets);
    return landing && *landing >= first && *landing < first + count;
  };
  const std::array<enet_uint8, 8> for_a_peer{};
  const ConnectDatagram first = MakeConnectRequest(1), with_cookie = MakeConnectRequest(1, htonl(1));
  const auto bytes = [](const ConnectDatagram& datagram) {
    return std::span(reinterpret_cast<const enet_uint8*>(&datagram), sizeof datagram);
  };
  return lands_in({}, kUnreadSocket, 1) && lands_in(for_a_peer, kHostSocket, 1) &&
         lands_in(bytes(first), kFirstShareSocket, kFirstShares) &&
         lands_in(bytes(with_cookie), kFirstCookieSocket, kCookieShares);
}

std::uint64_t Secret() {
  std::uint64_t secret = 0;
  if (getrandom(&secret, sizeof secret, 0) == static_cast<ssize_t>(sizeof secret)) return secret;
  std::random_device source;
  return std::uint64_t{source()} << 32 | source();
}

}  // namespace

// A datagram that names no peer asks for a connection; one whole enough to hold its data word goes to a share of its
// sender's address, by whether it brings a cookie, and one cut short to the socket that nobody reads. So does an empty
// datagram, which would end ENet's read of its socket, and one too large for ENet, which would fail it. Any other
// goes to the host. The share is a keyed hash of the address, mixed so that neighbouring addresses scatter and an
// outsider cannot aim at one.
std::vector<sock_filter> SteeringProgram(std::uint32_t first_key, std::uint32_t second_key) {
  static_assert(DoorSockets::kCookieShareBits <= DoorSockets::kFirstShareBits);
  // A request's data word, in a header with its send time and in one without.
  constexpr std::uint32_t kTimedHeader = sizeof(ENetProtocolHeader);
  constexpr std::uint32_t kUntimedHeader = offsetof(ENetProtocolHeader, sentTime);
  constexpr std::uint32_t kDataAt = offsetof(ENetProtocolConnect, data), kWhole = sizeof(ENetProtocolConnect);
  // Jumps count the steps that they pass over.
  return {
      /* 0 */ sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
      /* 1 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 41, 0),
      /* 2 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, ENET_PROTOCOL_MAXIMUM_MTU, 40, 0),
      /* 3 */ sock_filter BPF_STMT(BPF_LD | BPF_H | BPF_ABS, 0),
      /* 4 */ sock_filter BPF_STMT(BPF_MISC | BPF_TAX, 0),
      /* 5 */ sock_filter BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID),
      /* 6 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID, 1, 0),
      /* 7 */ sock_filter BPF_STMT(BPF_RET | BPF_K, kHostSocket),
      /* 8 */ sock_filter BPF_STMT(BPF_MISC | BPF_TXA, 0),
      /* 9 */ sock_filter BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_HEADER_FLAG_SENT_TIME),
      /* 10 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 4, 0),
      /* 11 */ sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
      /* 12 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kTimedHeader + kWhole, 0, 30),
      /* 13 */ sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kTimedHeader + kDataAt),
      /* 14 */ sock_filter BPF_STMT(BPF_JMP | BPF_JA, 3),
      /* 15 */ sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
      /* 16 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kUntimedHeader + kWhole, 0, 26),
      /* 17 */ sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kUntimedHeader + kDataAt),
      /* 18 */ sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 0, 5),
      /* 19 */ sock_filter BPF_STMT(BPF_LD | BPF_IMM, kFirstShareSocket),
      /* 20 */ sock_filter BPF_STMT(BPF_ST, 0),
      /* 21 */ sock_filter BPF_STMT(BPF_LD | BPF_IMM, kFirstShares - 1),
      /* 22 */ sock_filter BPF_STMT(BPF_ST, 1),
      /* 23 */ sock_filter BPF_STMT(BPF_JMP | BPF_JA, 4),
      /* 24 */ sock_filter BPF_STMT(BPF_LD | BPF_IMM, kFirstCookieSocket),
      /* 25 */ sock_filter BPF_STMT(BPF_ST, 0),
      /* 26 */ sock_filter BPF_STMT(BPF_LD | BPF_IMM, kCookieShares - 1),
      /* 27 */ sock_filter BPF_STMT(BPF_ST, 1),
      /* 28 */ sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(SKF_NET_OFF + 12)),
      /* 29 */ sock_filter BPF_STMT(BPF_MISC | BPF_TAX, 0),
      /* 30 */ sock_filter BPF_STMT(BPF_ALU | BPF_RSH | BPF_K, 16),
      /* 31 */ sock_filter BPF_STMT(BPF_ALU | BPF_XOR | BPF_X, 0),
      /* 32 */ sock_filter BPF_STMT(BPF_ALU | BPF_MUL | BPF_K, first_key),
      /* 33 */ sock_filter BPF_STMT(BPF_MISC | BPF_TAX, 0),
      /* 34 */ sock_filter BPF_STMT(BPF_ALU | BPF_RSH | BPF_K, 15),
      /* 35 */ sock_filter BPF_STMT(BPF_ALU | BPF_XOR | BPF_X, 0),
      /* 36 */ sock_filter BPF_STMT(BPF_ALU | BPF_MUL | BPF_K, second_key),
      /* 37 */ sock_filter BPF_STMT(BPF_ALU | BPF_RSH | BPF_K, 32 - DoorSockets::kFirstShareBits),
      /* 38 */ sock_filter BPF_STMT(BPF_LDX | BPF_W | BPF_MEM, 1),
      /* 39 */ sock_filter BPF_STMT(BPF_ALU | BPF_AND | BPF_X, 0),
      /* 40 */ sock_filter BPF_STMT(BPF_LDX | BPF_W | BPF_MEM, 0),
      /* 41 */ sock_filter BPF_STMT(BPF_ALU | BPF_ADD | BPF_X, 0),
      /* 42 */ sock_filter BPF_STMT(BPF_RET | BPF_A, 0),
      /* 43 */ sock_filter BPF_STMT(BPF_RET | BPF_K, kUnreadSocket),
  };
}

std::size_t WriteDoorbell(const Doorbell& bell, std::uint64_t secret, std::span<enet_uint8> out) {
  const BellHeader header{.secret = secret, .host = bell.from.host, .port = bell.from.port, .rungAtMs = bell.rungAtMs};
  const std::size_t size = sizeof header + std::min(bell.request.size(), kLargestRequest);
  std::memcpy(out.data(), &header, sizeof header);
  std::copy_n(bell.request.begin(), size - sizeof header, out.begin() + sizeof header);
  return size;
}

std::optional<Doorbell> ReadDoorbell(std::span<const enet_uint8> datagram, std::uint64_t secret) {
  BellHeader header;
  if (datagram.size() <= sizeof header) return std::nullopt;
  std::memcpy(&header, datagram.data(), sizeof header);
  if (header.mark != BellHeader::kMark || header.secret != secret) return std::nullopt;
  return Doorbell{.from = {.host = header.host, .port = header.port},
                  .request = datagram.subspan(sizeof header),
                  .rungAtMs = header.rungAtMs};
}

void Answer(ENetSocket socket, const ENetAddress& to, const HandshakeReply& reply) {
  const ENetBuffer datagram{.data = const_cast<HandshakeReply*>(&reply), .dataLength = sizeof reply};
  enet_socket_send(socket, &to, &datagram, 1);
}

HandshakeJudge::HandshakeJudge(const HandshakeCookies& cookies, int shares, double answers_per_second)
    : cookies_(cookies), answers_(shares, answers_per_second, kAnswersBurst), taken_up_(kTakenUpEach, kTakenUpInAll) {}

HandshakeJudge::Verdict HandshakeJudge::Judge(const ENetProtocolConnect& request, const ENetAddress& from, int share,
                                              Allowance::Span now, HandshakeReply& answer) {
  const auto cookie_time = std::chrono::duration_cast<Time>(now);
  if (request.data == 0) {
    if (!answers_.TrySpend(share)) return Verdict::Drop;
    answer = {.connectId = request.connectID, .cookie = htonl(cookies_.Make(from.host, from.port, cookie_time))};
    return Verdict::Answer;
  }
  if (!cookies_.IsFresh(ntohl(request.data), from.host, from.port, cookie_time)) return Verdict::Drop;
  return taken_up_.TrySpend(from.host, now) ? Verdict::MayStart : Verdict::Drop;
}

// One thread of the door, with shares of its own: it reads those that are ready, a batch from each in turn and
// beginning with another each round, answers first requests in batches and rings for each request that may go on.
class HandshakeDoor::Keeper {
 public:
  struct Share {
    int socket = -1;
    int place = 0;  // Among the keeper's shares of first requests, for its budget.
  };

  Keeper(std::vector<Share> shares, const Bells& bells, int stop, const HandshakeCookies& cookies)
      : shares_(std::move(shares)),
        bells_(bells),
        judge_(cookies, std::max<int>(1, static_cast<int>(std::ranges::count_if(shares_, IsOfFirstRequests))),
               kAnswersPerSecond / kKeepers),
        epoll_(epoll_create1(EPOLL_CLOEXEC)) {
    epoll_event stopping{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, stop, &stopping);
    for (Share& share : shares_) {
      epoll_event readable{.events = EPOLLIN, .data = {.ptr = &share}};
      epoll_ctl(epoll_, EPOLL_CTL_ADD, share.socket, &readable);
    }
    thread_ = std::thread(&Keeper::Run, this);
  }
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;
  ~Keeper() {
    thread_.join();
    close(epoll_);
  }

  static bool IsOfFirstRequests(const Share& share) { return share.place >= 0; }

 private:
  void Run() {
    std::array<epoll_event, kFirstShares + kCookieShares + 1> events;
    std::vector<Share*> ready;
    for (std::size_t round = 0;; ++round) {
      const int count = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), -1);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return;
      ready.clear();
      for (const epoll_event& event : std::span(events).first(static_cast<std::size_t>(count))) {
        if (event.data.ptr == nullptr) return;
        ready.push_back(static_cast<Share*>(event.data.ptr));
      }
      std::rotate(ready.begin(), ready.begin() + static_cast<std::ptrdiff_t>(round % ready.size()), ready.end());
      ReadRound(ready);
    }
  }

  void ReadRound(std::vector<Share*>& ready) {
    judge_.Refill(Now());
    for (int read = 0; !ready.empty() && read < kMostARound;) {
      for (auto share = ready.begin(); share != ready.end();) {
        const unsigned count = ReadBatch(**share);
        read += static_cast<int>(count);
        share = count == kBatch ? std::next(share) : ready.erase(share);
      }
    }
  }

  unsigned ReadBatch(const Share& share) {
    for (unsigned i = 0; i < kBatch; ++i) {
      pieces_[i] = {bytes_[i].data(), bytes_[i].size()};
      messages_[i] = {
          .msg_hdr = {
              .msg_name = &senders_[i], .msg_namelen = sizeof senders_[i], .msg_iov = &pieces_[i], .msg_iovlen = 1}};
    }
    const int count = recvmmsg(share.socket, messages_.data(), kBatch, MSG_DONTWAIT, nullptr);
    if (count <= 0) return 0;
    const Allowance::Span now = Now();
    unsigned answers = 0;
    for (int i = 0; i < count; ++i) {
      const std::span datagram(bytes_[i].data(), messages_[i].msg_len);
      const std::optional<ENetProtocolConnect> request = ConnectCommand(datagram);
      if ((messages_[i].msg_hdr.msg_flags & MSG_TRUNC) != 0 || !request || HasCostlyCommand(datagram)) continue;
      const ENetAddress from = FromSocketAddress(senders_[i]);
      switch (judge_.Judge(*request, from, std::max(share.place, 0), now, replies_[answers])) {
        case HandshakeJudge::Verdict::Answer: {
          reply_pieces_[answers] = {&replies_[answers], sizeof replies_[answers]};
          reply_messages_[answers] = {.msg_hdr = {.msg_name = &senders_[i],
                                                  .msg_namelen = sizeof senders_[i],
                                                  .msg_iov = &reply_pieces_[answers],
                                                  .msg_iovlen = 1}};
          ++answers;
          break;
        }
        case HandshakeJudge::Verdict::MayStart: Ring(from, datagram); break;
        case HandshakeJudge::Verdict::Drop: break;
      }
    }
    if (answers > 0) sendmmsg(share.socket, reply_messages_.data(), answers, MSG_DONTWAIT);
    return static_cast<unsigned>(count);
  }

  void Ring(const ENetAddress& from, std::span<const enet_uint8> request) {
    std::array<enet_uint8, kLargestDoorbell> bell;
    const std::size_t size =
        WriteDoorbell({.from = from, .request = request, .rungAtMs = ElapsedMs()}, bells_.secret, bell);
    const sockaddr_in to = ToSocketAddress(bells_.to);
    sendto(bells_.socket, bell.data(), size, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }

  std::vector<Share> shares_;
  const Bells& bells_;
  HandshakeJudge judge_;
  int epoll_;
  std::array<std::array<enet_uint8, kLargestRequest>, kBatch> bytes_;
  std::array<sockaddr_in, kBatch> senders_;
  std::array<iovec, kBatch> pieces_;
  std::array<mmsghdr, kBatch> messages_;
  std::array<HandshakeReply, kBatch> replies_;
  std::array<iovec, kBatch> reply_pieces_;
  std::array<mmsghdr, kBatch> reply_messages_;
  std::thread thread_;
};

std::unique_ptr<HandshakeDoor> HandshakeDoor::Open(ENetHost& host, const ENetAddress& address,
                                                   const HandshakeCookies& cookies) {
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
  const int yes = 1;
  if (setsockopt(host.socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0) {
    if (!Bind(host.socket, address, false)) throw refuse();
    host.address = BoundAddress(host.socket);
    return nullptr;
  }
  if (!Bind(host.socket, address, false)) throw refuse();
  host.address = BoundAddress(host.socket);

  std::vector<int> door;
  bool is_open = true;
  for (std::uint32_t place = 0; is_open && place + kUnreadSocket < DoorSockets::kAll; ++place) {
    door.push_back(NewSocket());
    const std::uint32_t group_place = place + kUnreadSocket;
    const int bytes = group_place == kUnreadSocket      ? kUnreadBufferBytes
                      : group_place < kFirstShareSocket ? kCookieShareBufferBytes
                                                        : kFirstShareBufferBytes;
    setsockopt(door.back(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    is_open = Bind(door.back(), host.address, true);
  }
  Bells bells{.socket = NewSocket(),
              .to = {.host = host.address.host == ENET_HOST_ANY ? htonl(INADDR_LOOPBACK) : host.address.host,
                     .port = host.address.port},
              .secret = Secret()};
  std::random_device keys;
  std::vector<int> all = {host.socket};
  all.insert(all.end(), door.begin(), door.end());
  is_open = is_open && Bind(bells.socket, {.host = bells.to.host, .port = 0}, false) &&
            Steer(host.socket, keys() | 1, keys() | 1) && IsSteered(bells.socket, bells.to, all);
  if (is_open) {
    bells.from = BoundAddress(bells.socket);
    return std::unique_ptr<HandshakeDoor>(new HandshakeDoor(std::move(door), bells, cookies));
  }
  // The host's socket is made anew, so that no other may share its port.
  CloseAll(door);
  close(bells.socket);
  close(host.socket);
  host.socket = NewSocket();
  if (host.socket < 0 || !Bind(host.socket, address, false)) throw refuse();
  host.address = BoundAddress(host.socket);
  return nullptr;
}

HandshakeDoor::HandshakeDoor(std::vector<int> sockets, Bells bells, const HandshakeCookies& cookies)
    : sockets_(std::move(sockets)), bells_(bells), stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  std::array<std::vector<Keeper::Share>, kKeepers> shares;
  for (int cookie_share = 0; cookie_share < kCookieShares; ++cookie_share) {
    const int socket = sockets_[kFirstCookieSocket - kUnreadSocket + static_cast<unsigned>(cookie_share)];
    shares[cookie_share % kKeepers].push_back({.socket = socket, .place = -1});
  }
  for (int first_share = 0; first_share < kFirstShares; ++first_share) {
    const int socket = sockets_[kFirstShareSocket - kUnreadSocket + static_cast<unsigned>(first_share)];
    shares[first_share % kKeepers].push_back({.socket = socket, .place = first_share / kKeepers});
  }
  for (std::vector<Keeper::Share>& own : shares) {
    keepers_.push_back(std::make_unique<Keeper>(std::move(own), bells_, stop_, cookies));
  }
}

HandshakeDoor::~HandshakeDoor() {
  const std::uint64_t once = 1;
  [[maybe_unused]] const ssize_t written = write(stop_, &once, sizeof once);
  keepers_.clear();
  CloseAll(sockets_);
  close(bells_.socket);
  close(stop_);
}

HandshakeDoor::Bell HandshakeDoor::TakeBell(ENetHost& host) const {
  if (host.receivedAddress.host != bells_.from.host || host.receivedAddress.port != bells_.from.port) return Bell::None;
  const std::optional<Doorbell> bell = ReadDoorbell({host.receivedData, host.receivedDataLength}, bells_.secret);
  if (!bell || ElapsedMs() - bell->rungAtMs > kLongestRingMs) return Bell::Drop;
  host.receivedAddress = bell->from;
  host.receivedDataLength = bell->request.size();
  host.receivedData = const_cast<enet_uint8*>(bell->request.data());
  return Bell::LetIn;
}

}  // namespace quillory::net
