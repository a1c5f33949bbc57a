// The person at one device of an online match, from the lobby to the result, with all the mischief of `--chaos`.
#pragma once

#include <deque>

#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"
#include "sim/game_watcher.h"
#include "sim/person.h"

namespace quillory::sim {

class OnlinePlayer {
 public:
  struct Temper {
    bool makesMischief = false;
    bool mayLeaveLobby = false;
    bool mayLeaveMatch = false;
  };

  // The device is in the lobby.
  OnlinePlayer(Device& device, std::uint64_t seed, Temper temper, GameWatcher::Report report);

  // Looks at the frame that has just run, and acts for the next.
  void AfterFrame();
  // A player who is not at the device does nothing at all, which leaves it to a test.
  bool isAtDevice = true;

  Device& device() { return device_; }
  const GameWatcher& watcher() const { return watcher_; }
  const Ref<LudoInGameScript>& game() const { return game_; }
  Ref<PlayerScript> OwnSeat() const { return game_->arrPlayers.front().As<PlayerScript>(); }
  bool HasSeenResult() const { return has_seen_result_; }
  bool HasLeft() const { return !game_ && !has_seen_result_; }
  Json Summary();

 private:
  double Now() { return device_.clock().SteadySeconds(); }
  void Act();
  void ActInLobby();
  void ActInMatch();
  void MakeMischief();
  bool MayRiskALife() const;
  void Leave();
  // Why the device is leaving before its result, once something shows it.
  void NoteWhyLeaving();
  // Queues a tap, for as soon as the object takes one.
  void PlanTap(std::function<Node()> target) { taps_.push_back(std::move(target)); }

  Device& device_;
  Random random_;
  Temper temper_;
  GameWatcher watcher_;
  Person person_;
  Ref<LudoInGameScript> game_;

  std::deque<std::function<Node()>> taps_;
  int raises_left_;
  double go_time_ = 0;
  double next_mischief_ = 0;
  double back_at_ = 0;           // From the background.
  double leave_at_ = -1;         // Seconds after all are in the room; never, when negative.
  double back_from_cut_at_ = 0;  // Once the person has cut the line; 0 while they have not.
  bool leaves_when_finished_ = false;
  bool has_met_all_ = false;
  bool is_leaving_ = false;
  float dawdles_until_ = 0;  // The share of the turn's time at which to act; above 1, not at all.
  bool is_dawdling_ = false;

  std::string color_;
  int bet_ = 0;
  int players_at_start_ = 0;  // In the room as the match started; some may have gone before this device saw it begin.
  int coins_before_;
  bool has_seen_result_ = false;
  std::string left_because_;  // "chose", "lives", "idle", "dot" or "connection"; empty while nothing says so.
  int frames_unwatched_ = 0;  // Since the alerts were last looked at.
};

}  // namespace quillory::sim
