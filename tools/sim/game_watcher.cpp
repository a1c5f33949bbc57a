#include "sim/game_watcher.h"

#include <ostream>

#include "base/settings.h"
#include "ludo/ludo_in_game_script.h"

namespace quillory::sim {
namespace {

constexpr double kLongestLull = 120;  // Game seconds.

const char* ColorOf(const Ref<Seat>& seat) { return InfoOf(seat->ShownColor()).word; }

const char* StyleName() {
  return Settings::get().IS_SuperFastMode     ? "superfast"
         : Settings::get().Is_FastForwardMode ? "fastforward"
                                              : "classic";
}

}  // namespace

GameWatcher::GameWatcher(Device& device, Report report)
    : device_(device), report_(std::move(report)), game_(device.FindComponent<BoardGame>()) {
  if (!game_) throw Failure("there is no game in scene \"" + device.SceneName() + "\"");
  last_change_ = GameTime();
  Look();
}

bool GameWatcher::ShowsResult() const {
  if (!game_ || !game_->isGameOver) return false;
  const auto ludo = game_.As<LudoInGameScript>();
  return game_->podiumScreen->IsShown() || (ludo && ludo->onlinePodiumScreen->IsShown());
}

void GameWatcher::Look() {
  if (!game_) return;
  const double now = device_.app().time();
  if (!HasBegun() && game_->SelectedPlayer && game_->SelectedPlayer->phase() != Seat::Phase::Idle) Begin();

  for (auto& [seat, phase] : phases_) {
    const Seat::Phase before = std::exchange(phase, seat->phase());
    if (before == phase) continue;
    last_change_ = now;
    // A move that the end of the game or a removal has cut short never happened.
    const bool was_cut_short = !seat->IsShown() || (game_->isGameOver && !seat->bIsFullFinish);
    if (before != Seat::Phase::Moving || was_cut_short) continue;
    TakeStock();
    if (report_.trace)
      Print({{"event", "throw"}, {"seat", ColorOf(seat)}, {"number", seat->iChaalNumber}, {"tokens", tokens_}});
  }
  if (HasBegun() && (game_->Players.size() != seats_in_play_ || game_->isGameOver != was_over_)) TakeStock();
  if (now - last_change_ > kLongestLull && !ShowsResult()) throw Failure("nothing has happened for 120 game seconds");
}

void GameWatcher::Begin() {
  std::vector<Ref<Seat>> seats = game_->Players;
  std::rotate(seats.begin(), std::find(seats.begin(), seats.end(), game_->SelectedPlayer), seats.end());
  Json colors = Json::array(), computers = Json::array();
  for (const Ref<Seat>& seat : seats) {
    phases_.emplace_back(seat, Seat::Phase::Idle);
    colors.push_back(ColorOf(seat));
    if (seat->isAI) computers.push_back(ColorOf(seat));
  }
  TakeStock();
  const int board = Settings::get().IsSnakeAndLadderMode ? Settings::get().iTypeOFSLIndex : 0;
  Print({{"event", "start"},
         {"game", report_.game},
         {"seed", report_.seed},
         {"seats", colors},
         {"computers", computers},
         {"style", StyleName()},
         {"board", board},
         {"tokens", tokens_}});
}

void GameWatcher::TakeStock() {
  seats_in_play_ = game_->Players.size();
  was_over_ = game_->isGameOver;
  tokens_ = Json::object();
  std::map<int, const char*> places;
  for (const auto& [seat, phase] : phases_) {
    if (seat->winnerPlace > 0) places[seat->winnerPlace] = ColorOf(seat);
    // One of several captured tokens may still be on its way when the next throw is offered.
    for (const Ref<Token>& token : seat->arrGotu)
      tokens_[ColorOf(seat)].push_back(token->IsCaptured() ? 0 : token->iPos - 1);
  }
  order_ = Json::array();
  for (const auto& place : places) order_.push_back(place.second);
}

void GameWatcher::Print(const Json& line) const {
  if (report_.out) *report_.out << line.dump() << '\n';
}

}  // namespace quillory::sim
