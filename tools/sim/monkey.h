// Someone who works one device at random, and notices when the game has left them no way on. monkey.cpp has the moods
// and the watching, monkey_inputs.cpp the inputs.
#pragma once

#include <deque>
#include <optional>

#include "sim/game_watcher.h"
#include "sim/monkey_run.h"
#include "sim/odd_texts.h"
#include "sim/party.h"
#include "sim/person.h"

namespace quillory::sim {

// What the monkeys of one run share.
struct MonkeyTroop {
  Party& party;
  MonkeyTally& tally;
  std::ostream* trace = nullptr;
  std::string roomCode = "12345";        // Of the room that one of them entered last.
  std::map<std::string, Json> orders{};  // The finishing order in each room, as the first to see it saw it.
};

class Monkey {
 public:
  struct Temper {
    int number = 0;  // In the trace.
    bool seeksCompany = false;
    bool draws = false;
  };

  Monkey(Device& device, std::uint64_t seed, MonkeyTroop& troop, Temper temper);

  // Looks at the frame that has just run, and acts for the next. Throws Failure at a dead end.
  void AfterFrame();
  const Device& device() const { return device_; }

 private:
  // Chance alone would never finish a game, nor tell a dead end from bad luck.
  enum class Mood {
    Wild,      // Anything, several times a second.
    Frantic,   // The same in every frame, which finds the gaps between two screens.
    Playing,   // Makes for a game and plays it, with a slip now and then.
    Dawdling,  // Nothing.
    Homing,    // Taps and backs out until the main menu shows, which it must.
  };

  struct Game {
    GameWatcher watcher;
    Person person;
    size_t seats = 0;  // None before it has begun.
    bool hasShownResult = false;
  };

  double Now() { return device_.clock().SteadySeconds(); }
  bool Happens(double every_seconds);
  void Note(std::string_view input, std::string_view detail = "");

  void Watch();
  void WatchGame();
  void CompareResult();
  bool IsBoardOpen();
  bool IsHome();
  void ChangeMood();
  void Play();
  void GoHome();

  void DoAnything();
  void UpsetDevice();
  void FindAWayOn();
  bool TapFavourite();
  void TapAnyButton();
  void Touch(Vec2 point);
  void Drag();
  void PressKey(Key key);
  void Type();
  void OpenLink(const std::string& url);
  void Restart();
  Vec2 AnyPoint();
  Node AnyButton();

  Device& device_;
  Random random_;
  MonkeyTroop& troop_;
  Temper temper_;

  Mood mood_ = Mood::Wild;
  double mood_ends_ = 0;
  double last_frame_at_ = 0;
  double frame_seconds_ = 0;
  double back_at_ = 0;       // From the background.
  std::deque<Vec2> stroke_;  // What is left of a drag.
  Node scene_;
  std::optional<Game> game_;
  bool was_in_room_ = false;
};

}  // namespace quillory::sim
