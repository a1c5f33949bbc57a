// The controller in Pipquest: the style's banner, and the panel of dots that slides to whoever is on turn.
#include "base/settings.h"
#include "engine/tween.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"

namespace quillory {
namespace {

constexpr int kTopOffsetBesideDots = 450;
constexpr float kBannerSeconds = 4;
constexpr float kFastForwardDelay = 2;
constexpr float kFadeSeconds = 0.5f;

struct Style {
  const char* caption;
  const char* badge;
};

Style ChosenStyle() {
  // Super fast is tested first, so it decides the style if both flags are set.
  if (Settings::get().IS_SuperFastMode) return {"first token in wins", "SuperFast_mode"};
  if (Settings::get().Is_FastForwardMode) return {"fast forward classic mode", "FastForward_Mode"};
  return {"all 4 tokens to win", "Classic_Mode"};
}

void SlideTo(const Ref<Anchor>& panel, float y, float seconds) {
  // The slide starts from the present offset, so a panel caught in mid-slide does not jump; x is
  // reset to 0 at every step.
  TweenValue(panel->node(), panel->offset().y, y, seconds, [panel](double at) {
    panel->SetOffset({0, static_cast<float>(at)});
  });
}

}  // namespace

void LudoInGameScript::LayOutPipquest() {
  m_Dots_Board->Show();
  pipquestPlates->Show();
  ShowPipquestLoading();
  if (Settings::get().IsAgainstOneComputer()) {
    // Against the computer the dots stay half visible until the first move of the panel; otherwise
    // they start hidden. In both cases they take no taps yet.
    CloseDots(0.5f, 0);
    m_AI_Board->SetScale(0);
    m_MeddelContainer->SetTopOffset(kTopOffsetBesideDots);
  } else {
    CloseDots(0, 0);
    m_TopContainer->SetScale(0);
    m_BottomContainer->SetScale(0);
  }
  for (const Ref<Sprite>& badge : {spritePlayMode_Yellow, spritePlayMode_red}) {
    badge->SetSprite(ChosenStyle().badge);
    badge->Show();
  }
  // Pausing fades the outer group only, so the alpha and taps that the turns have set on
  // m_Dots_Board still hold on return.
  pauseScreenScript->onShownChanged = Bind([this](bool paused) {
    TweenAlpha(dotsPauseGroup, paused ? 0 : 1, kFadeSeconds);
    dotsPauseGroup->SetTakesTaps(!paused);
  });
}

void LudoInGameScript::ShowPipquestLoading() {
  lbpipquestLoadingMsg->SetText(ChosenStyle().caption);
  sprPipquestLoadingIcon->SetSprite(ChosenStyle().badge);
  PipquestLoadingScreen->Show();
  Invoke("HidePipquestLoading", kBannerSeconds, [this] { PipquestLoadingScreen->Hide(); });
}

Routine LudoInGameScript::DotsAIPlayArrowAnim() {
  co_await Seconds(kFastForwardDelay);
  // The tokens take a frame a step, which on a slow device is longer.
  const auto is_placing = [](const Ref<Seat>& seat) { return seat.As<PlayerScript>()->IsPlacingTokens(); };
  while (std::any_of(Players.begin(), Players.end(), is_placing)) co_await NextFrame();
  // The match may have been decided during the waits above.
  if (!isGameOver) StartTurn();
}

bool LudoInGameScript::WaitsForFastForward() const {
  return Settings::get().Is_FastForwardMode && !IsDrawFastForwardModeDone;
}

void LudoInGameScript::OpenDots() {
  TweenAlpha(m_Dots_Board, 1, kFadeSeconds);
  m_Dots_Board->SetTakesTaps(true);
}

void LudoInGameScript::CloseDots(float alpha, float seconds) {
  TweenAlpha(m_Dots_Board, alpha, seconds);
  m_Dots_Board->SetTakesTaps(false);
}

// The panel leaves by the edge that it sits at, the board makes room, and the panel comes in from the other edge.
Routine LudoInGameScript::MoveDots(PanelPosState side) {
  if (panelPosState == side) co_return;
  // The new side is recorded before the first wait, so a second call for the same side returns at
  // once instead of starting another slide. The first move hides the panel immediately; later ones
  // dim it to half.
  std::exchange(panelPosState, side) == PanelPosState::none ? CloseDots(0, 0) : CloseDots(0.5f, 0.25f);
  while (WaitsForFastForward()) co_await NextFrame();
  co_await Seconds(1);

  // The sign mirrors the whole movement. Going down, the panel leaves to 800, the board's offset
  // goes to 450, and the panel comes in from -1000 to 100; going up, each of these is negated.
  const int inwards = side == PanelPosState::down ? 1 : -1;
  SlideTo(nodePanelRectTransform, 800.f * inwards, 0.35f);
  co_await Seconds(0.2f);
  TweenTopAnchor(m_MeddelContainer, kTopOffsetBesideDots * inwards, 0.4f);
  co_await Seconds(0.2f);

  const Vec2 edge{0.5f, side == PanelPosState::down ? 0.f : 1.f};
  // The two waits of 0.2 seconds outlast the 0.35 second exit slide. With less, that slide would
  // still be writing offsets after the panel has been pinned to its new edge.
  nodePanelRectTransform->Pin(edge, edge, {0, -1000.f * inwards});
  co_await Seconds(0.1f);
  SlideTo(nodePanelRectTransform, 100.f * inwards, 0.75f);
  co_await Seconds(0.75f);
  m_Dots_Board->SetScale(1);
  // Taps come back only after the entry slide has had its 0.75 seconds, so nobody links dots on a
  // moving panel.
  OpenDots();
}

void LudoInGameScript::TweenTopAnchor(const Ref<Stretch>& widget, int target, float duration) {
  TweenValue(widget->node(), widget->topOffset(), target, duration,
             [widget](double offset) { widget->SetTopOffset(static_cast<int>(std::nearbyint(offset))); });
}

}  // namespace quillory
