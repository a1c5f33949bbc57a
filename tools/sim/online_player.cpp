#include "sim/online_player.h"

#include "base/player_profile.h"
#include "base/settings.h"
#include "online/leaving.h"
#include "online/network.h"

namespace quillory::sim {
namespace {

// Real seconds. Stalls and absences stay short of what costs a player the connection.
constexpr float kLongestStall = 2.5f;
constexpr float kLongestAbsence = 9;
constexpr float kShortestCalm = 12;
constexpr float kLongestCalm = 60;
constexpr float kLobbySeconds = 12;
constexpr float kMatchSeconds = 700;
// An alert that sends a player out stays for seconds, so a look every few frames sees it.
constexpr int kFramesBetweenLooks = 10;

}  // namespace

OnlinePlayer::OnlinePlayer(Device& device, std::uint64_t seed, Temper temper, GameWatcher::Report report)
    : device_(device),
      random_(seed),
      temper_(temper),
      watcher_(device, std::move(report)),
      person_(device, random_.Next()),
      game_(watcher_.game().As<LudoInGameScript>()),
      raises_left_(random_.Below(5)),
      coins_before_(PlayerProfile::Coins()) {
  if (!temper.makesMischief || !temper.mayLeaveMatch) return;
  leaves_when_finished_ = random_.OneIn(2);
  if (random_.OneIn(2)) leave_at_ = random_.Uniform(0, random_.OneIn(3) ? kLobbySeconds : kMatchSeconds);
}

void OnlinePlayer::AfterFrame() {
  if (!game_ || has_seen_result_) return;
  watcher_.Look();
  if (color_.empty() && watcher_.HasBegun()) {
    color_ = InfoOf(OwnSeat()->ShownColor()).word;
    bet_ = Settings::PlayerBetAmounts();
    players_at_start_ = Settings::MaxOnLinePlayers();
  }
  has_seen_result_ = watcher_.ShowsResult();
  if (!has_seen_result_) NoteWhyLeaving();
  if (isAtDevice && !has_seen_result_) Act();
}

// The game says why it sends a player out in an alert, and the dot's alert is the one that comes while the device is
// still connected.
void OnlinePlayer::NoteWhyLeaving() {
  if (!left_because_.empty() || ++frames_unwatched_ < kFramesBetweenLooks) return;
  frames_unwatched_ = 0;
  if (!device_.IsShown("Alert")) return;
  const std::string title = device_.TextOf("Alert/Title");
  if (title == PlayerScript::kOutOfLives.title) {
    left_because_ = "lives";
  } else if (title == kDisconnectedTitle) {
    left_because_ = device_.app().Service<Network>().IsConnected() ? "dot" : "connection";
  } else if (device_.TextOf("Alert/Message") == PlayerScript::kIdle.message) {
    left_because_ = "idle";
  }
}

void OnlinePlayer::Act() {
  if (!std::exchange(has_met_all_, true)) {
    go_time_ = Now() + random_.Uniform(2, 6);
    next_mischief_ = Now() + random_.Uniform(0, kShortestCalm);
    if (leave_at_ >= 0) leave_at_ += Now();
  }
  if (device_.app().IsInBackground()) return device_.app().SetInBackground(Now() < back_at_);
  if (back_from_cut_at_ > 0) {
    const Node ok = Now() >= back_from_cut_at_ ? device_.Find("Alert/PositiveButton") : nullptr;
    if (ok && device_.CanTap(ok)) device_.Touch(ok->WorldPosition());
    return;
  }
  if (!taps_.empty()) {
    const Node target = taps_.front()();
    if (device_.CanTap(target)) device_.Touch(target->WorldPosition());
    return taps_.pop_front();
  }

  const bool is_in_lobby = !watcher_.HasBegun();
  const bool wants_out =
      (leave_at_ >= 0 && Now() >= leave_at_) || (leaves_when_finished_ && !is_in_lobby && OwnSeat()->bIsFullFinish);
  if (wants_out && (!is_in_lobby || temper_.mayLeaveLobby)) return Leave();
  if (temper_.makesMischief && Now() >= next_mischief_) return MakeMischief();
  is_in_lobby ? ActInLobby() : ActInMatch();
}

void OnlinePlayer::ActInLobby() {
  if (!random_.OneIn(10)) return;
  if (raises_left_ > 0) {
    --raises_left_;
    PlanTap([this] { return device_.Find("IncBetButton"); });
  } else if (Now() >= go_time_) {
    PlanTap([this] { return game_->onLineContainerScript->m_GoButton; });
  }
}

void OnlinePlayer::ActInMatch() {
  const Ref<PlayerScript> seat = SeatAwaitingPerson(*game_).As<PlayerScript>();
  if (dawdles_until_ == 0) return person_.Play(*game_);
  if (seat && seat->spr_TimerBg->fill() < dawdles_until_) {
    is_dawdling_ = true;
  } else if (std::exchange(is_dawdling_, false)) {
    if (seat) person_.ActNow(*game_);
    dawdles_until_ = 0;
  }
}

// The one who must stay keeps a life in hand.
bool OnlinePlayer::MayRiskALife() const {
  return temper_.mayLeaveMatch || (OwnSeat()->iLife == 3 && dawdles_until_ == 0);
}

void OnlinePlayer::MakeMischief() {
  next_mischief_ = Now() + random_.Uniform(kShortestCalm, kLongestCalm);
  const int kind = random_.Below(12);
  if (kind < 4) {
    device_.link().Stall(std::chrono::milliseconds(static_cast<int>(random_.Uniform(0.3f, kLongestStall) * 1000)));
  } else if (kind < 7 && MayRiskALife()) {
    back_at_ = Now() + random_.Uniform(0.1f, kLongestAbsence);
    device_.app().SetInBackground(true);
  } else if (kind < 9 && MayRiskALife()) {
    dawdles_until_ = random_.Pick(std::array{0.985f, 0.999f, 2.f});  // The last instant, just too late, or never.
  } else if (watcher_.HasBegun()) {
    PlanTap([this] { return OwnSeat()->m_EmojiButton; });
    PlanTap([this] {
      const Ref<EmojiScreenScript> picker = OwnSeat()->emojiScreenScript;
      return picker->IsShown() ? random_.Pick(picker->listEmojis) : nullptr;
    });
    PlanTap([this] { return OwnSeat()->emojiScreenScript->m_CloseButton; });
  }
}

// By the back key and the buttons that it leads to, or by losing the connection.
void OnlinePlayer::Leave() {
  if (left_because_.empty() && watcher_.HasBegun()) left_because_ = "chose";
  if (!std::exchange(is_leaving_, true) && watcher_.HasBegun() && random_.OneIn(4)) {
    // Out of reach, then back to find the game telling them that the connection is gone.
    back_from_cut_at_ = Now() + random_.Uniform(kShortestCalm, kLongestCalm);
    return device_.link().Cut();
  }
  if (!random_.OneIn(10)) return;
  device_.app().input().PressKey(Key::Back);
  PlanTap([this] {
    return watcher_.HasBegun() ? game_->pauseScreenScript->m_MainMenuButton
                               : game_->onLineContainerScript->m_YesQuitButton;
  });
}

Json OnlinePlayer::Summary() {
  device_.app().MakeCurrent();
  Json summary = {{"colour", color_}, {"left", !has_seen_result_}};
  if (!has_seen_result_) {
    // Without a word, as when the connection is gone before an alert could be seen.
    const bool is_connected = device_.app().Service<Network>().IsConnected();
    summary["left_because"] = !left_because_.empty() ? left_because_ : is_connected ? "unknown" : "connection";
  }
  summary.update({{"order", watcher_.order()},
                  {"tokens", watcher_.tokens()},
                  {"bet", bet_},
                  {"players_at_start", players_at_start_},
                  {"coins_before", coins_before_},
                  {"coins_after", PlayerProfile::Coins()}});
  return summary;
}

}  // namespace quillory::sim
