#include "sim/spoofed_flood.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "net/enet_datagrams.h"
#include "sim/handshake_flood.h"

namespace quillory::sim {
namespace {

// Datagrams that one system call sends or reads.
constexpr std::size_t kBatch = 64;

}  // namespace

SpoofingSocket::SpoofingSocket() : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
  // Bound to any address, it also takes in what the server answers to each made-up sender at its port.
  const sockaddr_in anywhere{AF_INET, 0, {htonl(INADDR_ANY)}};
  if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&anywhere), sizeof anywhere) != 0) {
    throw std::runtime_error(fmt::format("cannot make a socket: {}", std::strerror(errno)));
  }
}

SpoofingSocket::~SpoofingSocket() { close(socket_); }

int SpoofingSocket::Send(const sockaddr_in& to, std::span<const Datagram> datagrams) {
  struct Control {
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> bytes;
  };
  std::array<iovec, kBatch> pieces;
  std::array<Control, kBatch> controls;
  std::array<mmsghdr, kBatch> messages;
  const std::size_t count = std::min(datagrams.size(), kBatch);
  for (std::size_t i = 0; i < count; ++i) {
    pieces[i] = {const_cast<std::uint8_t*>(datagrams[i].bytes.data()), datagrams[i].bytes.size()};
    messages[i] = {.msg_hdr = {.msg_name = const_cast<sockaddr_in*>(&to),
                               .msg_namelen = sizeof to,
                               .msg_iov = &pieces[i],
                               .msg_iovlen = 1,
                               .msg_control = controls[i].bytes.data(),
                               .msg_controllen = controls[i].bytes.size()}};
    // The source address goes in ipi_spec_dst: the address that the system would answer from, here the one sent from.
    cmsghdr* control = CMSG_FIRSTHDR(&messages[i].msg_hdr);
    control->cmsg_level = IPPROTO_IP;
    control->cmsg_type = IP_PKTINFO;
    control->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    const in_pktinfo source{.ipi_ifindex = 0, .ipi_spec_dst = {datagrams[i].from}, .ipi_addr = {}};
    std::memcpy(CMSG_DATA(control), &source, sizeof source);
  }
  return sendmmsg(socket_, messages.data(), static_cast<unsigned>(count), 0);
}

int SpoofingSocket::Drain() {
  constexpr std::size_t kLargestAnswer = 64;
  std::array<std::array<std::uint8_t, kLargestAnswer>, kBatch> bytes;
  std::array<iovec, kBatch> pieces;
  std::array<mmsghdr, kBatch> messages;
  for (std::size_t i = 0; i < kBatch; ++i) {
    pieces[i] = {bytes[i].data(), bytes[i].size()};
    messages[i] = {.msg_hdr = {.msg_iov = &pieces[i], .msg_iovlen = 1}};
  }
  int drained = 0;
  for (int count; (count = recvmmsg(socket_, messages.data(), kBatch, MSG_DONTWAIT, nullptr)) > 0;) {
    drained += count;
    if (count < static_cast<int>(kBatch)) break;
  }
  return drained;
}

std::uint16_t SpoofingSocket::Port() const {
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &size);
  return ntohs(bound.sin_port);
}

SpoofedFlood::SpoofedFlood(const net::Endpoint& server, Options options)
    : server_{AF_INET, htons(server.port), {server.NumericHost().value()}},
      options_(std::move(options)),
      start_(std::chrono::steady_clock::now()) {
  if (options_.sources.empty()) throw std::runtime_error("a flood needs addresses to come from");
  for (int thread = 0; thread < options_.threads; ++thread) sockets_.push_back(std::make_unique<SpoofingSocket>());
  // One empty datagram first, which the server reads as nothing, to learn whether the system lets us choose sources.
  const SpoofingSocket::Datagram trial{options_.sources.front(), {}};
  if (sockets_.front()->Send(server_, {&trial, 1}) != 1) {
    throw std::runtime_error(fmt::format("cannot send from a chosen loopback address: {}", std::strerror(errno)));
  }
  const double per_thread = static_cast<double>(options_.perSecond) / options_.threads;
  for (int thread = 0; thread < options_.threads; ++thread) {
    threads_.emplace_back(&SpoofedFlood::Run, this, thread, per_thread);
  }
}

SpoofedFlood::~SpoofedFlood() { Stop(); }

void SpoofedFlood::Stop() {
  if (is_stopping_.exchange(true)) return;
  for (std::thread& thread : threads_) thread.join();
  stopped_ = std::chrono::steady_clock::now();
}

double SpoofedFlood::Rate() const {
  const auto end = stopped_ == std::chrono::steady_clock::time_point{} ? std::chrono::steady_clock::now() : stopped_;
  return static_cast<double>(sent_) / std::max(std::chrono::duration<double>(end - start_).count(), 1e-3);
}

void SpoofedFlood::Run(int thread, double per_second) {
  SpoofingSocket& socket = *sockets_[thread];
  std::mt19937 random(std::random_device{}() + static_cast<std::uint32_t>(thread));
  std::array<net::ConnectDatagram, kBatch> requests;
  std::array<SpoofingSocket::Datagram, kBatch> batch;
  const std::vector<std::uint32_t>& sources = options_.sources;
  // The threads start at different places in the list of senders, so that each address sends about as often.
  std::size_t next_source = sources.size() * static_cast<std::size_t>(thread) / options_.threads;
  // A slow flood sends a batch every half a millisecond or so rather than in bursts.
  constexpr double kBatchesASecond = 2000;
  const std::size_t batch_size =
      per_second > 0 ? std::clamp<std::size_t>(static_cast<std::size_t>(per_second / kBatchesASecond), 1, kBatch)
                     : kBatch;
  // The batches go at random moments, as from many machines, at the rate on average: a flood that keeps a beat would
  // lock into step with ENet's tries, which keep one too, and meet some of them every time and others never.
  std::exponential_distribution<double> gap(per_second > 0 ? per_second / static_cast<double>(batch_size) : 1);
  auto due = start_;
  for (std::int64_t sent = 0; !is_stopping_; sent += static_cast<std::int64_t>(batch_size)) {
    if (per_second > 0) {
      due +=
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(gap(random)));
      std::this_thread::sleep_until(due);
    }
    for (std::size_t i = 0; i < batch_size; ++i) {
      const bool is_first =
          options_.kind == Kind::FirstRequests || (options_.kind == Kind::Mixed && (sent + i) % 2 == 0);
      requests[i] = net::MakeConnectRequest(random(), is_first ? 0 : random() | 1);
      const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(&requests[i]),
                                                options_.kind == Kind::Empty ? 0 : sizeof requests[i]);
      batch[i] = {sources[next_source++ % sources.size()], bytes};
    }
    sent_ += std::max(socket.Send(server_, std::span(batch).first(batch_size)), 0);
    answered_ += socket.Drain();
  }
}

}  // namespace quillory::sim
