// Watches a game on one device, frame by frame, and tells what it sees as JSON lines.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "board/board_game.h"
#include "sim/device.h"

namespace quillory::sim {

using Json = nlohmann::ordered_json;

class GameWatcher {
 public:
  struct Report {
    std::ostream* out = nullptr;  // Unset, the watcher is silent.
    std::string game;
    std::uint64_t seed = 0;
    bool trace = false;
  };

  // The device's game scene is open; the game need not have begun.
  GameWatcher(Device& device, Report report);

  // Call after each of the device's frames. Throws Failure when nothing has happened for too long.
  void Look();
  // The frame that has just run does not count towards that: somebody could have acted, and chose not to.
  void ExcuseFrame() { last_change_ += device_.app().frameTime(); }
  // Game seconds since anything happened.
  double Lull() const { return device_.app().time() - last_change_; }

  // Empty once the scene has been left.
  const Ref<BoardGame>& game() const { return game_; }
  bool HasBegun() const { return !phases_.empty(); }
  bool ShowsResult() const;
  // As last seen: each colour's tokens, and the colours in finishing order.
  const Json& tokens() const { return tokens_; }
  const Json& order() const { return order_; }

 private:
  void Begin();
  void TakeStock();
  void Print(const Json& line) const;

  Device& device_;
  Report report_;
  Ref<BoardGame> game_;
  std::vector<std::pair<Ref<Seat>, Seat::Phase>> phases_;
  double last_change_ = 0;
  size_t seats_in_play_ = 0;
  bool was_over_ = false;
  Json tokens_ = Json::object();
  Json order_ = Json::array();
};

}  // namespace quillory::sim
