/*
 * Adds to the shared seat logic what is particular to this board: throws that lean towards
 * captures, extra throws, and the lights, arrow and markers of the colour's tray.
 * StartTurnAnimations lights the tray; StopArrowAnim ends the highlight but leaves that light on,
 * and DisablePlayer puts it out.
 */
#include "indian/indian_player_script.h"

#include "base/util.h"
#include "engine/app.h"
#include "engine/tween.h"
#include "indian/indian_board.h"
#include "indian/throw_table.h"

namespace quillory {
namespace {

constexpr float kHighlightSeconds = 0.5f;
constexpr float kHighlightSmallest = 0.1f;
constexpr float kArrowSeconds = 0.3f;
constexpr float kMarkerSeconds = 0.5f;
constexpr int kMarkerSize = 50;

constexpr Vec2 kDown{0, -1};
// Among friends, the arrow swings towards the colour's side of the board.
constexpr PerColor<Vec2> kArrowDirections{{{{-1, 0}, {0, 1}, {1, 0}, kDown}}};

}  // namespace

void IndianPlayerScript::Init(const Route& pathTiles) {
  Seat::Init(pathTiles);
  if (lbl_PanelName) lbl_PanelName->SetText(PlayerName);
}

// The highlighter starts in the seat's colour and swings to white and back, while the arrow swings
// between its resting place `pos` and a point kArrowSwing away.
void IndianPlayerScript::StartTurnAnimations() {
  trays[color].light->Show();
  m_HighLighter->SetColor(kIndianSides[color].clr);
  TweenColor(m_HighLighter, kWhite, kHighlightSeconds, Ease::In, Repeat::PingPong);
  TweenScale(m_HighLighter, kHighlightSmallest, kHighlightSeconds, Ease::In, Repeat::PingPong);
  const Vec2 toPos = pos + (IsOnComputerBoard() ? kDown : kArrowDirections[color]) * kArrowSwing;
  TweenPosition(m_Arrow, toPos, kArrowSeconds, Ease::InOut, Repeat::PingPong);
}

void IndianPlayerScript::StopArrowAnim() {
  Seat::StopArrowAnim();
  StopTween(m_HighLighter, TweenKind::Color);
  m_HighLighter->Hide();
}

void IndianPlayerScript::DisablePlayer() {
  Seat::DisablePlayer();
  trays[color].light->Hide();
}

// Captures more than four steps away are left out, so an 8 comes from the fixed table alone.
int IndianPlayerScript::BuildUpChaalNumber() {
  return DrawFromThrowTable(CaptureDistances(kFarthestHelpedCapture), Rng());
}

// A throw of 1 lets a token enter, as 4 and 8 do, but by itself it earns no further throw.
bool IndianPlayerScript::GrantsExtraThrow(bool isTapAgin) const {
  return isTapAgin || iChaalNumber == 4 || iChaalNumber == 8;
}

void IndianPlayerScript::MoveOnlyToken(Token& token) {
  Seat::MoveOnlyToken(token);
  token.boxCollider->enabled = IsPlayedHere();  // A person need not wait for the automatic tap.
}

// The marker is lit before the base class runs, so its index is iFinishGotuCount as it stood until
// then: a count of 0 lights the first marker. `at` throws if a tray has fewer markers than that.
void IndianPlayerScript::GotuCallBack(bool isTapAgin, bool isReachEnd) {
  if (isReachEnd && !IsRetired()) LightNextMarker();
  Seat::GotuCallBack(isTapAgin, isReachEnd);
}

void IndianPlayerScript::LightNextMarker() {
  const Ref<Sprite>& marker = trays[color].arrFhinishedPoints.at(iFinishGotuCount);
  marker->SetSprite(InfoOf(color).LifeSprite());
  TweenColor(marker->node(), kWhite, kMarkerSeconds);
  Util::SetSize(kMarkerSize, marker->node());
}

}  // namespace quillory
