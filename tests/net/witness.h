// A room client that goes to the lobby by itself and writes down what it is told.
#pragma once

#include <fmt/format.h>

#include <utility>

#include "net/room_client.h"

namespace quillory::net {

using Lines = std::vector<std::string>;

class Witness final : public RoomObserver {
 public:
  explicit Witness(Connector connector) : client(std::move(connector), *this) {}

  void Say(std::string name, Target target = Target::Others, ViewId view = 1) {
    client.Call({view, std::move(name)}, target, Buffering::ForLateJoiners);
  }
  // What it was told since it was last asked.
  Lines News() { return std::exchange(heard, {}); }

  RoomClient client;
  Lines heard;
  std::function<void()> onPlayerLeft;

 private:
  void Note(std::string_view what, const auto& detail) { heard.push_back(fmt::format("{} {}", what, detail)); }

  void OnConnected() override { client.JoinLobby(); }
  void OnConnectFailed(DisconnectCause cause) override { Note("no connection:", Describe(cause)); }
  void OnConnectionLost(DisconnectCause cause) override { Note("lost:", Describe(cause)); }
  void OnCreateFailed(Refusal reason) override { Note("no create:", Describe(reason)); }
  void OnJoinFailed(Refusal reason) override { Note("no join:", Describe(reason)); }
  void OnRandomJoinFailed(Refusal reason) override { Note("no random:", Describe(reason)); }
  void OnJoinDelayed(PutOff why) override {
    Note("put off:", why == PutOff::ThisConnection ? "connection" : "address");
  }
  void OnRefused(Refusal reason) override { Note("refused:", Describe(reason)); }
  void OnPlayerJoined(const Player& player) override { Note("joined", player.actor); }
  void OnPlayerLeft(const Player& player) override {
    Note("left", player.actor);
    if (onPlayerLeft) onPlayerLeft();
  }
  void OnObjectCreated(ViewId view, const std::string&) override { Note("created", view); }
  void OnObjectDestroyed(ViewId view) override { Note("destroyed", view); }
  void OnCall(ActorId, const RemoteCall& call) override {
    const auto* number = call.arguments.empty() ? nullptr : std::get_if<std::int32_t>(&call.arguments[0]);
    heard.push_back(number ? fmt::format("{} {}", call.name, *number) : call.name);
  }
};

inline std::string Line(std::string_view what, auto reason) { return fmt::format("{}: {}", what, Describe(reason)); }

}  // namespace quillory::net
