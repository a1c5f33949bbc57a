#include "sim/handshake_flood.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <span>
#include <stdexcept>

#include "net/enet_datagrams.h"
#include "net/handshake_cookie.h"

namespace quillory::sim {

int SocketAt(std::uint32_t from, bool is_blocking) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | (is_blocking ? 0 : SOCK_NONBLOCK), 0);
  const sockaddr_in address{AF_INET, 0, {from}};
  if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error(fmt::format("cannot send from a loopback address: {}", std::strerror(errno)));
  }
  return socket;
}

namespace {

// The connection id that the server's answer to a request names, if the datagram is such an answer.
std::optional<std::uint32_t> AnsweredId(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < sizeof(ENetProtocolHeader)) return std::nullopt;
  const bool is_timed = (datagram[0] << 8 & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
  std::span commands = datagram.subspan(is_timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime));
  while (!commands.empty()) {
    const std::uint8_t kind = commands[0] & ENET_PROTOCOL_COMMAND_MASK;
    const std::size_t size = enet_protocol_command_size(kind);
    if (size == 0 || size > commands.size()) return std::nullopt;
    if (kind == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
      ENetProtocolVerifyConnect answer;
      std::memcpy(&answer, commands.data(), sizeof answer);
      return std::uint32_t{answer.connectID};
    }
    commands = commands.subspan(size);
  }
  return std::nullopt;
}

std::vector<std::uint32_t> FloodAddresses(int count) {
  std::vector<std::uint32_t> addresses;
  for (int index = 0; index < count; ++index) addresses.push_back(LoopbackAddress(LoopbackNetwork::Flood, index));
  return addresses;
}

}  // namespace

HandshakeFlood::HandshakeFlood(const net::Endpoint& server, int addresses, Senders senders)
    : HandshakeFlood(server, FloodAddresses(addresses), senders) {}

HandshakeFlood::HandshakeFlood(const net::Endpoint& server, const std::vector<std::uint32_t>& sources, Senders senders)
    : server_host_(server.NumericHost().value()), server_port_(htons(server.port)), senders_(senders) {
  for (const std::uint32_t from : sources) sources_.push_back({.socket = SocketAt(from)});
}

HandshakeFlood::~HandshakeFlood() {
  for (const Source& source : sources_) close(source.socket);
}

void HandshakeFlood::Send(int requests) {
  const sockaddr_in server{AF_INET, server_port_, {server_host_}};
  for (int i = 0; i < requests; ++i, ++sent_) {
    const Source& source = sources_[sent_ % std::ssize(sources_)];
    const net::ConnectDatagram datagram = net::MakeConnectRequest(static_cast<std::uint32_t>(sent_));
    sendto(source.socket, &datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
  }
}

std::vector<int> HandshakeFlood::Answered() {
  const sockaddr_in server{AF_INET, server_port_, {server_host_}};
  std::vector<int> counts;
  for (Source& source : sources_) {
    std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> datagram;
    for (ssize_t size; (size = recv(source.socket, datagram.data(), datagram.size(), 0)) >= 0;) {
      const std::span received = std::span(datagram).first(size);
      if (const auto id = AnsweredId(received)) source.answered.insert(*id);
      const std::optional<net::HandshakeReply> reply = net::ReadHandshakeReply(received);
      if (!reply || reply->kind != net::HandshakeReply::kCookie) continue;
      ++cookies_;
      ++source.cookies;
      if (senders_ == Senders::MadeUp) continue;
      const net::ConnectDatagram again = net::MakeConnectRequest(reply->connectId, reply->cookie);
      sendto(source.socket, &again, sizeof again, 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    counts.push_back(static_cast<int>(source.answered.size()));
  }
  return counts;
}

std::vector<int> HandshakeFlood::CookiesEach() const {
  std::vector<int> counts;
  for (const Source& source : sources_) counts.push_back(source.cookies);
  return counts;
}

CookieFlood::CookieFlood(const net::Endpoint& server, int sockets, int per_second)
    : server_host_(server.NumericHost().value()), server_port_(htons(server.port)) {
  for (const std::uint32_t from : FloodAddresses(sockets)) sockets_.push_back(SocketAt(from, true));
  for (std::size_t index = 0; index < sockets_.size(); ++index)
    threads_.emplace_back(&CookieFlood::Run, this, sockets_[index], index, static_cast<double>(per_second) / sockets);
}

CookieFlood::~CookieFlood() {
  is_stopping_ = true;
  for (std::thread& thread : threads_) thread.join();
  for (const int socket : sockets_) close(socket);
}

void CookieFlood::Run(int socket, std::uint64_t seed, double per_second) {
  constexpr int kBetweenLooks = 64;  // Requests sent between two looks at what has come back.
  const sockaddr_in server{AF_INET, server_port_, {server_host_}};
  std::mt19937 random(static_cast<std::uint32_t>(seed));
  std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> answer;
  const auto start = std::chrono::steady_clock::now();
  for (std::int64_t sent = 0; !is_stopping_; sent += kBetweenLooks) {
    if (per_second > 0) {
      std::this_thread::sleep_until(start + std::chrono::duration<double>(static_cast<double>(sent) / per_second));
    }
    for (int i = 0; i < kBetweenLooks; ++i) {
      const net::ConnectDatagram datagram = net::MakeConnectRequest(random(), random() | 1);
      sendto(socket, &datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    sent_ += kBetweenLooks;
    while (recv(socket, answer.data(), answer.size(), MSG_DONTWAIT) >= 0) ++answered_;
  }
}

}  // namespace quillory::sim
