// The room server's door, without its sockets: the program that steers each datagram among the port's sockets, run
// here as the system runs it, the judge of requests for a connection, and the doorbells that carry a request to ENet.
// Each is held to what it promises:
// - the program sends to the host every datagram that ENet would read as a peer's, to the socket that nobody reads the
//   empty ones, those larger than ENet takes and requests cut short, and every other request to a share of its
//   sender's address, by whether it brings a cookie, the same share for the same address;
// - a first request is answered, with its connection id and a cookie fresh for its sender, or dropped, and is never
//   let go on; no more are answered than the budget allows, and a share that has answered nobody for a while answers
//   at once;
// - a request with a cookie is let go on exactly when its cookie was answered to its sender in this window or the one
//   before, while the sender's allowance lasts, and is never answered;
// - a doorbell reads back as it was rung, and nothing else reads as one.
#include <arpa/inet.h>
#include <linux/filter.h>

#include <map>
#include <set>

#include "fuzz/message_source.h"
#include "net/enet_datagrams.h"
#include "net/handshake_door.h"

namespace quillory::net::fuzz {
namespace {

constexpr int kMostSteps = 500;
constexpr int kShares = 4;
constexpr double kAnswersPerSecond = 4'000;     // 1,000 for each share,
constexpr double kBurstEach = 50;               // and 50 ms of that at once, as the judge has it.
constexpr std::int64_t kShareIdleUs = 1'100;    // One answer's worth of a share's part, and some.
constexpr int kFirstTakenUpAtOnce = 64;         // What any address may take up at once.
constexpr std::int64_t kStartUs = 100'000'000;  // Well past the first windows, as the steady clock is.

// Runs a classic BPF program over `payload` as the system does for a socket of a shared port: absolute loads count
// from the payload, and from the IP header at SKF_NET_OFF; a load beyond either ends the program with 0.
std::uint32_t Run(const std::vector<sock_filter>& program, std::span<const std::uint8_t> payload,
                  std::span<const std::uint8_t> ip_header) {
  std::uint32_t a = 0, x = 0;
  std::array<std::uint32_t, BPF_MEMWORDS> memory{};
  const auto load = [&](std::int64_t at, int size, bool& ok) -> std::uint32_t {
    std::span<const std::uint8_t> bytes = payload;
    if (at >= SKF_NET_OFF && at < SKF_NET_OFF + 0x10000) at -= SKF_NET_OFF, bytes = ip_header;
    if (at < 0 || at + size > static_cast<std::int64_t>(bytes.size())) return ok = false, 0;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | bytes[static_cast<std::size_t>(at + i)];
    return value;
  };
  for (std::size_t pc = 0; pc < program.size(); ++pc) {
    const sock_filter& step = program[pc];
    const std::uint32_t k = step.k;
    const std::uint32_t operand = BPF_SRC(step.code) == BPF_X ? x : k;
    bool ok = true;
    switch (BPF_CLASS(step.code)) {
      case BPF_LD: {
        const int size = BPF_SIZE(step.code) == BPF_W ? 4 : BPF_SIZE(step.code) == BPF_H ? 2 : 1;
        switch (BPF_MODE(step.code)) {
          case BPF_IMM: a = k; break;
          case BPF_LEN: a = static_cast<std::uint32_t>(payload.size()); break;
          case BPF_MEM: a = memory.at(k); break;
          case BPF_ABS: a = load(static_cast<std::int32_t>(k), size, ok); break;
          case BPF_IND: a = load(std::int64_t{x} + static_cast<std::int32_t>(k), size, ok); break;
          default: Fail("the program loads in a way that this runner does not know");
        }
        if (!ok) return 0;
        break;
      }
      case BPF_LDX: x = BPF_MODE(step.code) == BPF_MEM ? memory.at(k) : k; break;
      case BPF_ST: memory.at(k) = a; break;
      case BPF_STX: memory.at(k) = x; break;
      case BPF_ALU:
        switch (BPF_OP(step.code)) {
          case BPF_ADD: a += operand; break;
          case BPF_SUB: a -= operand; break;
          case BPF_MUL: a *= operand; break;
          case BPF_AND: a &= operand; break;
          case BPF_OR: a |= operand; break;
          case BPF_XOR: a ^= operand; break;
          case BPF_LSH: a = operand < 32 ? a << operand : 0; break;
          case BPF_RSH: a = operand < 32 ? a >> operand : 0; break;
          default: Fail("the program computes in a way that this runner does not know");
        }
        break;
      case BPF_JMP:
        if (BPF_OP(step.code) == BPF_JA) {
          pc += k;
        } else {
          const bool holds = BPF_OP(step.code) == BPF_JEQ   ? a == operand
                             : BPF_OP(step.code) == BPF_JGT ? a > operand
                             : BPF_OP(step.code) == BPF_JGE ? a >= operand
                                                            : (a & operand) != 0;
          pc += holds ? step.jt : step.jf;
        }
        Expect(pc + 1 < program.size(), "the program jumps past its end");
        break;
      case BPF_RET: return BPF_RVAL(step.code) == BPF_A ? a : k;
      case BPF_MISC: BPF_MISCOP(step.code) == BPF_TAX ? x = a : a = x; break;
      default: Fail("the program holds a step that this runner does not know");
    }
  }
  Fail("the program runs off its end");
}

// Where a datagram should go, as ENet reads it.
struct Landing {
  std::uint32_t first = 0, count = 1;
};

Landing Expected(std::span<const std::uint8_t> datagram) {
  if (datagram.empty() || datagram.size() > ENET_PROTOCOL_MAXIMUM_MTU) return {DoorSockets::kUnread};
  const std::optional<unsigned> peer = PeerNumber(datagram);
  if (!peer || *peer != ENET_PROTOCOL_MAXIMUM_PEER_ID) return {DoorSockets::kHost};
  const bool is_timed = (datagram[0] << 8 & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
  const std::size_t header = is_timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
  if (datagram.size() < header + sizeof(ENetProtocolConnect)) return {DoorSockets::kUnread};
  const std::size_t data_at = header + offsetof(ENetProtocolConnect, data);
  const bool brings_cookie = std::any_of(datagram.begin() + static_cast<std::ptrdiff_t>(data_at),
                                         datagram.begin() + static_cast<std::ptrdiff_t>(data_at + 4),
                                         [](std::uint8_t byte) { return byte != 0; });
  if (brings_cookie) return {DoorSockets::kFirstCookieShare, DoorSockets::kCookieShares};
  return {DoorSockets::kFirstFirstShare, DoorSockets::kFirstShares};
}

// A request as ENet's client sends it, or as anybody could, or damaged.
Bytes MakeDatagram(Source& source, std::uint32_t cookie) {
  ConnectDatagram request = MakeConnectRequest(source.Any<std::uint32_t>(), htonl(cookie));
  Bytes bytes(reinterpret_cast<const std::uint8_t*>(&request), reinterpret_cast<const std::uint8_t*>(&request + 1));
  switch (source.Below(4)) {
    case 0: return bytes;
    case 1: bytes.resize(source.Below<std::size_t>(bytes.size() + 1)); return bytes;
    case 2:
      for (int damage = source.Below(4); damage >= 0; --damage) {
        bytes[source.Below(bytes.size())] = source.Any<std::uint8_t>();
      }
      return bytes;
    default: return source.Flag() ? Bytes(source.Below(3) * 4000, 0) : source.Raw(100);
  }
}

struct Sender {
  ENetAddress address;
  std::vector<std::uint8_t> ipHeader;
};

class Door {
 public:
  explicit Door(Source& source)
      : program_(SteeringProgram(source.Any<std::uint32_t>() | 1, source.Any<std::uint32_t>() | 1)),
        cookies_({source.Any<std::uint64_t>(), source.Any<std::uint64_t>()}),
        judge_(cookies_, kShares, kAnswersPerSecond) {
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t host =
          source.Flag() ? htonl(0x7f000001 + static_cast<std::uint32_t>(i)) : source.Any<std::uint32_t>();
      Sender sender{{.host = host, .port = source.Any<std::uint16_t>()}, std::vector<std::uint8_t>(20)};
      std::memcpy(sender.ipHeader.data() + 12, &host, sizeof host);
      senders_.push_back(std::move(sender));
    }
  }

  void Step(Source& source) {
    switch (source.Below(4)) {
      case 0: now_us_ += source.Below<std::int64_t>(3'000'000); break;
      case 1: Steer(source); break;
      case 2: Judge(source); break;
      default: Ring(source);
    }
  }

 private:
  void Steer(Source& source) {
    const Sender& sender = senders_[source.Below(senders_.size())];
    const Bytes datagram = MakeDatagram(source, source.Flag() ? 0 : source.Any<std::uint32_t>());
    const std::uint32_t landing = Run(program_, datagram, sender.ipHeader);
    const Landing expected = Expected(datagram);
    Expect(landing >= expected.first && landing < expected.first + expected.count,
           "the program steers a datagram to another socket than ENet's reading would have it go to");
    if (expected.count > 1) {
      const auto [known, is_new] = shares_.try_emplace({sender.address.host, expected.first}, landing);
      Expect(is_new || known->second == landing, "one address's requests are steered to two shares");
    }
    // The door's keepers read what lands in a share as ENet would: every request that they can read must land in one.
    if (const std::optional<ENetProtocolConnect> request = ConnectCommand(datagram)) {
      const std::uint32_t share = request->data == 0 ? DoorSockets::kFirstFirstShare : DoorSockets::kFirstCookieShare;
      Expect(expected.first == share, "a request that the door can read is steered elsewhere");
    }
  }

  void Judge(Source& source) {
    const int sender_index = source.Below(static_cast<int>(senders_.size()));
    const ENetAddress from = senders_[static_cast<std::size_t>(sender_index)].address;
    const auto now = Allowance::Span(now_us_);
    const auto cookie_time = std::chrono::duration_cast<Time>(now);
    const std::int64_t window = cookie_time / HandshakeCookies::kWindow;
    std::uint32_t cookie = 0;
    const int share = source.Below(kShares);
    if (source.Flag()) {
      const auto answered = answered_.find({from.host, from.port});
      cookie =
          answered == answered_.end() || source.Flag() ? source.Any<std::uint32_t>() : answered->second.back().first;
    }
    ConnectDatagram request = MakeConnectRequest(source.Any<std::uint32_t>(), htonl(cookie));
    HandshakeReply answer{};
    judge_.Refill(now);
    const HandshakeJudge::Verdict verdict = judge_.Judge(request.connect, from, share, now, answer);
    if (cookie == 0) {
      Expect(verdict != HandshakeJudge::Verdict::MayStart, "a first request is let go on");
      const bool is_idle = now_us_ - last_answer_us_[share] >= kShareIdleUs;
      Expect(verdict == HandshakeJudge::Verdict::Answer || !is_idle, "a share that answered nobody for long drops one");
      if (verdict != HandshakeJudge::Verdict::Answer) return;
      last_answer_us_[share] = now_us_;
      Expect(answer.connectId == request.connect.connectID && answer.kind == HandshakeReply::kCookie &&
                 answer.mark == HandshakeReply::kMark,
             "an answer names another request or is no cookie");
      Expect(answer.cookie != 0, "a cookie is 0");
      answered_[{from.host, from.port}].emplace_back(ntohl(answer.cookie), window);
      const double budget = kAnswersPerSecond * static_cast<double>(now_us_ - kStartUs) / 1e6 + kBurstEach * kShares;
      Expect(++answers_ <= budget + 1, "more first requests are answered than the budget holds");
      return;
    }
    Expect(verdict != HandshakeJudge::Verdict::Answer, "a request with a cookie is answered");
    // Fresh: the cookie that its sender is given now, or was given in the window before.
    const bool is_fresh = cookie == cookies_.Make(from.host, from.port, cookie_time) ||
                          cookie == cookies_.Make(from.host, from.port, cookie_time - HandshakeCookies::kWindow);
    const auto answered = answered_.find({from.host, from.port});
    const bool was_given_lately =
        answered != answered_.end() && std::ranges::any_of(answered->second, [&](const auto& given) {
          return given.first == cookie && window - given.second <= 1;
        });
    Expect(is_fresh || !was_given_lately, "a cookie that its sender was given lately is stale");
    if (verdict == HandshakeJudge::Verdict::MayStart) {
      Expect(is_fresh, "a request is let go on with a stale or made-up cookie");
      ++taken_up_;
    } else {
      Expect(!is_fresh || taken_up_ >= kFirstTakenUpAtOnce, "a fresh cookie is dropped while its allowance lasts");
    }
  }

  void Ring(Source& source) {
    const Bytes request = source.Raw(kLargestRequest + 8);
    const std::uint64_t secret = source.Any<std::uint64_t>();
    const Doorbell rung{.from = senders_[source.Below(senders_.size())].address,
                        .request = request,
                        .rungAtMs = source.Any<std::uint32_t>()};
    std::array<std::uint8_t, kLargestDoorbell> bell;
    const std::size_t size = WriteDoorbell(rung, secret, bell);
    const std::span<const std::uint8_t> written = std::span(bell).first(size);
    Expect(PeerNumber(written) != unsigned{ENET_PROTOCOL_MAXIMUM_PEER_ID}, "a doorbell reads as a request");
    const std::optional<Doorbell> heard = ReadDoorbell(written, secret);
    const std::size_t carried = std::min(request.size(), kLargestRequest);
    if (carried == 0) return Expect(!heard, "a doorbell that carries nothing is taken");
    Expect(heard && heard->from.host == rung.from.host && heard->from.port == rung.from.port &&
               heard->rungAtMs == rung.rungAtMs &&
               std::ranges::equal(heard->request, std::span(request).first(carried)),
           "a doorbell reads back otherwise than it was rung");
    Expect(!ReadDoorbell(written, secret ^ (std::uint64_t{1} << source.Below(64))),
           "a doorbell is taken under another secret");
    Bytes damaged(written.begin(), written.end());
    damaged[source.Below(std::size_t{4})] ^= static_cast<std::uint8_t>(1 + source.Below(255));
    Expect(!ReadDoorbell(damaged, secret), "a datagram without the mark is taken for a doorbell");
  }

  std::vector<sock_filter> program_;
  HandshakeCookies cookies_;
  HandshakeJudge judge_;
  std::vector<Sender> senders_;
  std::int64_t now_us_ = kStartUs;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> shares_;  // Address and kind, to its share.
  std::map<std::pair<std::uint32_t, std::uint16_t>, std::vector<std::pair<std::uint32_t, std::int64_t>>> answered_;
  std::array<std::int64_t, kShares> last_answer_us_{};
  std::int64_t answers_ = 0;
  int taken_up_ = 0;
};

}  // namespace
}  // namespace quillory::net::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillory::net::fuzz;
  FuzzedDataProvider bytes(data, size);
  Source source(bytes);
  Door door(source);
  for (int step = 0; step < kMostSteps && !source.IsSpent(); ++step) door.Step(source);
  return 0;
}
