#include "sim/monkey.h"

#include <ostream>

#include "base/settings.h"
#include "engine/drawing/offscreen.h"
#include "engine/text.h"
#include "menus/main_menu_script.h"
#include "online/network.h"

namespace quillory::sim {
namespace {

// Real seconds.
constexpr float kLongestWayHome = 120;
constexpr double kBetweenWildInputs = 0.15;
constexpr double kBetweenAimedInputs = 0.3;
constexpr double kBetweenSlips = 6;
constexpr double kBetweenPictures = 8;

// Game seconds. A game that has been still for so long is played in earnest until it moves, or proves stuck.
constexpr double kSuspiciousLull = 12;

bool IsSoundlySetUp(const BoardGame& game) {
  const Settings& settings = Settings::get();
  const auto people = std::ranges::count_if(game.Players, [](const Ref<Seat>& seat) { return seat->IsPlayedHere(); });
  const auto seats = std::ssize(game.Players);
  const bool has_style = settings.IS_SuperFastMode || settings.Is_FastForwardMode || settings.IsClassicMode;
  return seats >= 2 && people == (settings.IsAiMode || Settings::isOnLineMode() ? 1 : seats) &&
         has_style == settings.IsPipquestMode && (seats == 2 || !settings.IsPipquestMode);
}

}  // namespace

Monkey::Monkey(Device& device, std::uint64_t seed, MonkeyTroop& troop, Temper temper)
    : device_(device), random_(seed), troop_(troop), temper_(temper) {}

void Monkey::AfterFrame() {
  frame_seconds_ = Now() - std::exchange(last_frame_at_, Now());
  if (device_.app().IsInBackground()) return device_.app().SetInBackground(Now() < back_at_);
  if (device_.app().WantsToQuit()) return Restart();
  Watch();
  if (temper_.draws && Happens(kBetweenPictures)) device_.screen().renderer().Draw(device_.app());

  if (!stroke_.empty()) {
    Input& input = device_.app().input();
    stroke_.size() > 1 ? input.PointerMove(stroke_.front()) : input.PointerUp(stroke_.front());
    stroke_.pop_front();
  }
  if (mood_ == Mood::Homing) return GoHome();
  if (game_ && game_->watcher.Lull() > kSuspiciousLull && IsBoardOpen()) {
    mood_ = Mood::Playing;
    return game_->person.Play(*game_->watcher.game());
  }
  if (Now() >= mood_ends_) ChangeMood();
  if (mood_ == Mood::Playing) Play();
  if (mood_ == Mood::Frantic || (mood_ == Mood::Wild && Happens(kBetweenWildInputs))) DoAnything();
}

bool Monkey::Happens(double every_seconds) { return random_.Uniform(0, 1) * every_seconds < frame_seconds_; }

void Monkey::Note(std::string_view input, std::string_view detail) {
  constexpr int kMostCharacters = 80;
  ++troop_.tally.inputs;
  if (!troop_.trace) return;
  const Json line{{"event", "input"},
                  {"device", temper_.number},
                  {"ms", std::lround(Now() * 1000)},
                  {"scene", device_.SceneName()},
                  {"input", input},
                  {"detail", FirstCharacters(detail, kMostCharacters)}};
  *troop_.trace << line.dump() << std::endl;  // Flushed, as a crash may be next.
}

void Monkey::Watch() {
  App& app = device_.app();
  if (app.scene() != scene_) {
    scene_ = app.scene();
    troop_.tally.scenes.insert(scene_->name());
    game_.reset();
    if (device_.FindComponent<BoardGame>()) game_.emplace(Game{{device_, {}}, {device_, random_.Next()}});
  }
  if (game_) WatchGame();

  const Network& network = Network::get();
  if (!std::exchange(was_in_room_, network.InRoom()) && was_in_room_) troop_.roomCode = network.Room().name;
  if (app.timeScale() == 0 && !device_.IsShown("RewardedAd")) throw Failure("time stands still");
}

void Monkey::WatchGame() {
  GameWatcher& watcher = game_->watcher;
  const BoardGame& game = *watcher.game();
  const bool is_up_to_me = !watcher.HasBegun() || (SeatAwaitingPerson(game) && mood_ != Mood::Playing);
  if (is_up_to_me || (watcher.Lull() > kSuspiciousLull && !IsBoardOpen())) watcher.ExcuseFrame();
  watcher.Look();
  if (!watcher.HasBegun()) return;

  MonkeyTally& tally = troop_.tally;
  const size_t seats_before = std::exchange(game_->seats, game.Players.size());
  if (seats_before == 0) {
    if (!IsSoundlySetUp(game)) throw Failure("a game has begun that no menu offers");
    ++tally.games;
    tally.onlineGames += Settings::isOnLineMode();
  }
  tally.removals += game_->seats < seats_before;
  if (watcher.ShowsResult() && !std::exchange(game_->hasShownResult, true)) {
    ++tally.results;
    if (Network::get().InRoom()) CompareResult();
  }
}

void Monkey::CompareResult() {
  ++troop_.tally.onlineResults;
  const Json& order = game_->watcher.order();
  const Json& first = troop_.orders.try_emplace(Network::get().Room().name, order).first->second;
  if (order != first) throw Failure("the devices disagree: " + first.dump() + " and " + order.dump());
}

// A game is on, and nothing lies over it.
bool Monkey::IsBoardOpen() {
  return game_ && game_->watcher.HasBegun() && !game_->hasShownResult &&
         device_.CanTap(game_->watcher.game()->m_PauseButton);
}

bool Monkey::IsHome() {
  const Ref<MainMenuScript> menu = device_.FindComponent<MainMenuScript>();
  return menu && device_.CanTap(menu->m_PlayWithComp) && device_.CanTap(menu->m_OnLineButton);
}

void Monkey::ChangeMood() {
  struct Spell {
    Mood mood;
    float longest_seconds;
  };
  constexpr Spell kSpells[] = {{Mood::Frantic, 3},   {Mood::Frantic, 12},  {Mood::Wild, 15},    {Mood::Wild, 30},
                               {Mood::Wild, 60},     {Mood::Playing, 20},  {Mood::Playing, 60}, {Mood::Playing, 400},
                               {Mood::Dawdling, 10}, {Mood::Dawdling, 100}};
  const Spell spell = random_.Pick(kSpells);
  const bool goes_home = random_.OneIn(game_ ? 12 : 4);
  mood_ = goes_home ? Mood::Homing : spell.mood;
  mood_ends_ = Now() + (goes_home ? kLongestWayHome : random_.Uniform(0, spell.longest_seconds));
}

void Monkey::Play() {
  if (Happens(kBetweenSlips)) return DoAnything();
  if (Happens(kBetweenAimedInputs) && !IsBoardOpen() && !TapFavourite()) {
    // In a lobby or before a result, a little patience gets further.
    if (!game_ || random_.OneIn(game_->watcher.HasBegun() && !game_->hasShownResult ? 1 : 12)) FindAWayOn();
  }
  if (game_ && !game_->watcher.game()->pauseScreenScript->IsShown()) game_->person.Play(*game_->watcher.game());
}

void Monkey::GoHome() {
  if (!Happens(kBetweenAimedInputs)) return;
  if (IsHome()) return ChangeMood();
  if (Now() > mood_ends_) throw Failure("no way leads from scene \"" + device_.SceneName() + "\" to the main menu");
  FindAWayOn();
}

}  // namespace quillory::sim
