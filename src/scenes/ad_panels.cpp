/*
 * Builds the themed advertisements as scene nodes and hands the two builders to LocalAds. A
 * full-screen one answers through `tell`: RewardEarned when the countdown of a rewarded one runs
 * out, Closed when it is dismissed. A rewarded one also holds game time at zero while it is shown,
 * which is why its countdown reads the steady clock.
 */
#include "scenes/ad_panels.h"

#include <cmath>

#include "base/captions.h"
#include "base/script_localization.h"
#include "engine/app.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

constexpr Vec2 kBannerSize{704, 110};
constexpr const char* kSloganTerm = "Play Quillory against other live players";

// Counts the real seconds for which it is watched, whatever the game's time scale.
class RewardCountdown : public Component {
 public:
  Ref<Sprite> ring;
  Ref<Label> number;
  Action<> onFinished;

 private:
  static constexpr double kSeconds = 5;

  static double Now() { return App::Current().clock().SteadySeconds(); }
  void OnStart() override {
    last_look_ = Now();
    OnFrame();
  }
  // Starts measuring afresh whichever way the flag goes, so that the time away between pausing and
  // resuming is not counted as watched.
  void OnPause(bool) override { last_look_ = Now(); }
  void OnFrame() override {
    const double now = Now();
    // The exchange gives the previous look and stores this one, so each frame takes off only its
    // own share: looks at 10.00 and 10.02 take 0.02 off the five seconds.
    seconds_left_ -= now - std::exchange(last_look_, now);
    ring->SetFill(static_cast<float>(seconds_left_ / kSeconds));
    // Rounds up, so 4.2 left shows 5, and 0 appears only when the time is out.
    number->SetText(std::to_string(std::lround(std::ceil(seconds_left_))));
    if (seconds_left_ > 0) return;
    Hide();
    onFinished();
  }

  double seconds_left_ = kSeconds;
  double last_look_ = 0;
};

// Stops game time while its object is shown, so that the reward is not celebrated unseen behind the video.
class GameTimeHold : public Component {
  // Remembers the scale in force rather than taking it to be 1, so that a game already slowed or
  // stopped goes on as it was.
  void OnEnable() override {
    time_scale_ = App::Current().timeScale();
    App::Current().SetTimeScale(0);
  }
  void OnDisable() override { App::Current().SetTimeScale(time_scale_); }

  float time_scale_ = 1;
};

Node AddBanner(const Node& parent, BannerPlace place) {
  // Half of what the canvas has over the banner: from the middle, this puts the banner's edges
  // flush with the top right corner. The bottom banner uses only the height, negated, and stays
  // centred.
  const Vec2 corner = (kCanvasSize - kBannerSize) * 0.5f;
  const bool is_top = place == BannerPlace::TopRight;
  const Node banner = AddPanel(parent, is_top ? "TopBannerAd" : "BottomBannerAd", Surface::Field,
                               is_top ? corner : Vec2{0, -corner.y}, kBannerSize, 20)
                          ->node();
  banner->SetLayer(Layer::Advert);
  banner->Add<TapArea>();
  AddSprite(banner, "AppIcon", {-290, 0}, {84, 84});
  Localize(AddLabel(banner, "Slogan", {50, 0}, {560, 90}, kBodyText.Sized(32)), kSloganTerm);
  return banner;
}

void AddReward(const Node& screen, const Action<AdEvent>& tell, const Node& continue_button) {
  screen->Add<GameTimeHold>();
  const Node prize = screen->AddChild("Prize", {0, -330});
  AddSprite(prize, "Coin", {}, {240, 240});
  AddLabel(screen, "Offer", {0, -550}, {900, 100}, kTitleText.Colored(kGold),
           ScriptLocalization::Get("Free 100 Coins"));

  // The dial stands exactly where the prize does, which stays hidden until the countdown ends.
  const Node dial = screen->AddChild("Countdown", prize->position());
  AddSprite(dial, "Disc", {}, {240, 240})->SetColor(kInk);
  const auto countdown = dial->Add<RewardCountdown>();
  countdown->ring = AddSprite(dial, "TimerRing", {}, {260, 260});
  countdown->ring->SetColor(kGold);
  countdown->number = AddLabel(dial, "Seconds", {}, {160, 160}, kTitleText.Sized(120));
  // Copies the nodes and `tell`, since this runs long after the references passed in are gone.
  countdown->onFinished = [=] {
    prize->Show();
    continue_button->Show();
    tell(AdEvent::RewardEarned);
  };
  prize->Hide();
  // The cross stays in view meanwhile, and closing by it tells Closed alone, with no reward.
  continue_button->Hide();
}

Node AddFullScreenAd(const Node& parent, AdKind kind, const Action<AdEvent>& tell) {
  const bool is_rewarded = kind == AdKind::Rewarded;
  const Node screen = AddScreen(parent, is_rewarded ? "RewardedAd" : "InterstitialAd", Layer::Advert);
  screen->SetDepth(1);  // Over the banners.
  AddLogo(screen, {0, 420});
  AddLabel(screen, "Slogan", {0, 30}, {700, 200}, kLightText.Sized(56).Wrapped(), ScriptLocalization::Get(kSloganTerm));

  const Button cross = AddIconButton(screen, "CloseButton", Tone::Red, "Icon_Close", {440, 860});
  const Button go_on = AddButton(screen, "ContinueButton", Tone::Green, {0, -740}, {520, 140});
  go_on.label->SetText(ScriptLocalization::Get("Continue"));
  // Takes any arguments and ignores them, so that one function serves both buttons' taps and the
  // back key.
  const auto close = [=](auto&&...) {
    screen->Hide();
    screen->Destroy();
    tell(AdEvent::Closed);
  };
  for (const Button& button : {cross, go_on}) button.root->Get<TapArea>()->onTap = close;
  screen->Add<KeyShield>()->onBack = close;

  if (is_rewarded) {
    AddReward(screen, tell, go_on.root);
  } else {
    AddSprite(screen, "Menu_Online", {0, -350})->node()->SetScale(1.5f);
  }
  screen->Show();
  return screen;
}

}  // namespace

LocalAds::Panels ThemedAdPanels() { return {AddBanner, AddFullScreenAd}; }

}  // namespace quillory
