// Datagrams that seem to come from thousands of machines: one socket sends each from an address of 127/8 of its own
// choosing, which it names in a control message, since loopback answers to the whole of 127/8. It stands for an
// attacker who writes whatever source address it likes on what it sends.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "net/endpoint.h"

namespace quillory::sim {

// A UDP socket on a port of the system's that sends from any loopback address.
class SpoofingSocket {
 public:
  struct Datagram {
    std::uint32_t from = 0;  // In network byte order.
    std::span<const std::uint8_t> bytes;
  };

  // Throws std::runtime_error when the system gives no socket.
  SpoofingSocket();
  SpoofingSocket(const SpoofingSocket&) = delete;
  SpoofingSocket& operator=(const SpoofingSocket&) = delete;
  ~SpoofingSocket();

  // Sends a batch in one call; returns how many the system took.
  int Send(const sockaddr_in& to, std::span<const Datagram> datagrams);
  // Reads whatever has come back, which is addressed to any of the made-up senders, and returns how many.
  int Drain();
  std::uint16_t Port() const;  // In host byte order.

 private:
  int socket_ = -1;
};

// Threads that each send from a spoofing socket of their own, at their share of a rate or as fast as they can. Each
// datagram comes from the next of the made-up addresses.
class SpoofedFlood {
 public:
  enum class Kind {
    Empty,          // No bytes at all: the cheapest datagram there is.
    FirstRequests,  // ENet's connection request with 0 as its data word, which the server answers with a cookie.
    MadeUpCookies,  // The request that follows, but with a cookie nobody was given.
    Mixed,          // Half first requests, half made-up cookies.
  };

  struct Options {
    Kind kind = Kind::Empty;
    std::vector<std::uint32_t> sources;  // In network byte order.
    int perSecond = 0;                   // In all; 0 is as fast as they can.
    int threads = 1;
  };

  // Starts at once. Throws std::runtime_error when the system gives no socket.
  SpoofedFlood(const net::Endpoint& server, Options options);
  SpoofedFlood(const SpoofedFlood&) = delete;
  SpoofedFlood& operator=(const SpoofedFlood&) = delete;
  ~SpoofedFlood();

  void Stop();
  std::int64_t Sent() const { return sent_; }
  // What the server answered to the made-up senders.
  std::int64_t Answered() const { return answered_; }
  // Datagrams a second, from the start to now or to the stop.
  double Rate() const;

 private:
  void Run(int thread, double per_second);

  sockaddr_in server_{};
  Options options_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point stopped_{};
  std::atomic<bool> is_stopping_ = false;
  std::atomic<std::int64_t> sent_ = 0;
  std::atomic<std::int64_t> answered_ = 0;
  std::vector<std::unique_ptr<SpoofingSocket>> sockets_;  // One for each thread.
  std::vector<std::thread> threads_;
};

}  // namespace quillory::sim
