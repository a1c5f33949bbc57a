// A member of a match under way, for the benchmarks: it makes a call every so often, and notes how long the others'
// calls took to come.
#pragma once

#include <string>
#include <vector>

#include "sim/crowd.h"

namespace quillory::sim {

class Mover final : public CrowdClient {
 public:
  // It creates the room or joins it. Each call carries its time of sending and then `call_bytes` of padding.
  Mover(Crowd& crowd, const net::Endpoint& server, std::uint32_t from, std::string room, bool creates,
        Clock::duration interval, std::size_t call_bytes = 0);

  bool InRoom() const { return Client().InRoom(); }
  // It was in its room and is no longer: the server or the line has cut it off.
  bool IsCut() const { return was_in_room_ && !InRoom(); }
  int Sent() const { return sent_; }
  std::vector<double>& DelaysMs() { return delays_ms_; }
  const std::vector<double>& DelaysMs() const { return delays_ms_; }
  void StartMoving() { is_moving_ = true; }
  void StopMoving() { is_moving_ = false; }

 private:
  void OnServe() override;
  void OnConnected() override { Client().JoinLobby(); }
  void OnLobbyJoined() override { creates_ ? Client().CreateRoom(room_, {}) : Client().JoinRoom(room_); }
  void OnRoomJoined() override { was_in_room_ = true; }
  void OnCall(net::ActorId, const net::RemoteCall& call) override;

  std::string room_;
  bool creates_;
  Clock::duration interval_;
  std::string padding_;
  bool is_moving_ = false;
  bool was_in_room_ = false;
  Clock::time_point next_{};
  int sent_ = 0;
  std::vector<double> delays_ms_;
};

}  // namespace quillory::sim
