// Many real room clients over ENet, served from one thread in real time: the load benchmark's players and the crowds
// of households, classes and attackers that the server must tell apart.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "net/enet_transport.h"
#include "net/room_client.h"

namespace quillory::sim {

using Clock = std::chrono::steady_clock;

class Crowd;

// One client of a crowd. What it does next is up to the handlers of the class that derives from it.
class CrowdClient : public net::RoomObserver {
 public:
  // Connects at once, from the loopback address `from` (network byte order) on a port of its own.
  CrowdClient(Crowd& crowd, const net::Endpoint& server, std::uint32_t from);
  CrowdClient(const CrowdClient&) = delete;
  CrowdClient& operator=(const CrowdClient&) = delete;
  ~CrowdClient() override;

  void Serve();
  // From now on it takes nothing in, so it acknowledges nothing either, but it still pings: a client that lets the
  // server's messages pile up without being silent.
  void StopReading();
  bool IsReading() const { return is_reading_; }

  net::RoomClient& Client() { return client_; }
  const net::RoomClient& Client() const { return client_; }
  Clock::time_point Start() const { return start_; }
  // How long since it asked to connect.
  Clock::duration Age() const { return Clock::now() - start_; }

 protected:
  // Runs after each time it is served: what it does on its own, beside answering what it is told.
  virtual void OnServe() {}
  // Has it served again no later than then, beside the turns that every client gets.
  void WakeAt(Clock::time_point moment);

  Crowd& crowd_;

 private:
  std::unique_ptr<net::Connection> Dial(const net::Endpoint& server, std::uint32_t from);

  net::RoomClient client_;
  net::EnetConnection* connection_ = nullptr;  // Owned by the client.
  Clock::time_point start_ = Clock::now();
  bool is_reading_ = true;
  Clock::time_point next_deaf_ping_{};
};

class Crowd {
 public:
  Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  ~Crowd();

  template <class Member, class... Arguments>
  Member& Add(Arguments&&... arguments) {
    auto member = std::make_unique<Member>(*this, std::forward<Arguments>(arguments)...);
    Member& added = *member;
    members_.push_back(std::move(member));
    Serve(std::chrono::milliseconds(0));
    return added;
  }
  // Those that have gone, with their connections: closed, or just dropped as a killed process would.
  void Remove(const std::function<bool(const CrowdClient&)>& is_leaving);

  // Serves until `is_done` says so or the time is up. False when the time ran out.
  bool ServeUntil(Clock::duration limit, const std::function<bool()>& is_done);
  void ServeFor(Clock::duration span);

  const std::vector<std::unique_ptr<CrowdClient>>& Members() const { return members_; }

 private:
  friend class CrowdClient;

  void Serve(std::chrono::milliseconds wait);

  int poller_;
  std::vector<std::unique_ptr<CrowdClient>> members_;
  std::multimap<Clock::time_point, CrowdClient*> wake_ups_;
  Clock::time_point next_turn_;
  std::size_t turn_ = 0;
};

// Lets this process open as many sockets as it is allowed to.
void AllowManySockets();

}  // namespace quillory::sim
