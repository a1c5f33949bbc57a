/*
 * Moves a token along pathTile and settles what its seat hears about it. The seat offers a number
 * through PlayRingAnim; GotuOnTap accepts it, and GotuMoveBy steps from entry to entry until
 * ResolveLanding decides the outcome. Where that is a capture, the rival walks home in its own
 * routine and then calls the captor back, which is when the captor's move is reported. iPos is one
 * ahead of where the token stands, and every distance is reckoned from that.
 */
#include "board/token.h"

#include "base/util.h"
#include "board/seat.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr int kRingedDepthRaise = 200;
constexpr int kYardDepth = 100;
constexpr float kRingTurnSeconds = 3;
constexpr float kStepSwell = 1.5f;
constexpr float kCapturedPause = 0.2f;

// For a token whose next entry is `position`.
float WalkHomeSeconds(int position) { return position < 4 ? 0.5f : position < 8 ? 0.7f : position < 12 ? 1.0f : 1.2f; }

}  // namespace

void Token::InitGotu(const Ref<Seat>& seat, const std::string& spriteName, const Route& tiles, Report CallBack) {
  m_MyParent = seat;
  _CallBack = std::move(CallBack);
  // Entry 0 is the yard slot, taken from the token's present parent, so the cells of the route
  // start at entry 1.
  pathTile = {object().parent()};
  for (const Ref<BoardTile>& tile : tiles) pathTile.push_back(tile->node());
  gotu->SetSprite(spriteName);
  gotu->UseNativeSize();
  Reset();
}

void Token::OnStart() { OnTap(boxCollider->node(), &Token::GotuOnTap); }

void Token::Reset() {
  isReadyToStart = true;
  isOnWay = isFinish = is_captured_ = false;
  iPos = 1;
  StopRingAnim();
  SetDepths(kYardDepth, kYardDepth + 1);
}

Ref<BoardTile> Token::TileAt(int entry) const {
  return entry > 0 && entry < PathLength() ? pathTile[entry]->Get<BoardTile>() : nullptr;
}

std::vector<Ref<Token>> Token::RivalsOn(const BoardTile& tile) const {
  std::vector<Ref<Token>> rivals = tile.GetListOfGotus();
  // Tokens of one seat share a name, so what remains belongs to other colours.
  std::erase_if(rivals, [&](const Ref<Token>& token) { return token->name() == name(); });
  return rivals;
}

bool Token::IsKillToOther(int moveBy) const {
  // With iPos 5 the token stands on entry 4, and a throw of 3 lands on entry 7. Past the end there
  // is no tile and so no capture.
  const Ref<BoardTile> landing = TileAt(iPos - 1 + moveBy);
  return moveBy > 0 && landing && !landing->isSafeTile && !RivalsOn(*landing).empty();
}

bool Token::IsCanBeSafe(int moveBy) const {
  const Ref<BoardTile> landing = TileAt(iPos - 1 + moveBy);
  return moveBy > 0 && landing && landing->isSafeTile;
}

bool Token::IsNotSafe() const { return CurrentTile() && !CurrentTile()->isSafeTile; }

void Token::SetDepths(int ring, int picture) {
  ring_depth_ = ring;
  picture_depth_ = picture;
  // The stored depths stay unraised, so calling this again after isTouchEnable changes adds or
  // drops the raise without piling it up.
  const int raise = isTouchEnable ? kRingedDepthRaise : 0;
  ringSprite->node()->SetDepth(ring + raise);
  gotu->node()->SetDepth(picture + raise);
}

void Token::PlayRingAnim(int moveBy) {
  if (moveBy <= 0) return;
  isTouchEnable = true;
  iMoveBy = moveBy;
  SetDepths(ring_depth_, picture_depth_);
  TweenScale(node(), 1, 0);
  ringSprite->Show();
  ringSprite->node()->SetRotation(0);
  TweenRotation(ringSprite->node(), -360, kRingTurnSeconds, Ease::Linear, Repeat::Loop);
  boxCollider->enabled = m_MyParent->IsPlayedHere();
}

void Token::StopRingAnim() {
  isTouchEnable = boxCollider->enabled = false;
  SetDepths(ring_depth_, picture_depth_);
  ringSprite->Hide();
  StopTween(ringSprite->node(), TweenKind::Rotation);
}

Routine Token::CallGotuOnTap(float delay) {
  boxCollider->enabled = false;
  co_await Seconds(delay);
  GotuOnTap();
}

void Token::GotuOnTap() {
  // A delayed automatic tap may come after the offer has been withdrawn, and must then do nothing.
  if (!isTouchEnable) return;
  // This stops the rings and clears isTouchEnable on all the seat's tokens, but leaves iMoveBy,
  // which the move still needs.
  AcceptOffer();
  MakeOfferedMove();
}

void Token::AcceptOffer() { m_MyParent->BeginMove(); }

void Token::PlaceOn(int entry, float glide_seconds) {
  // The new parent would make the picture jump, so the body is put back where it was seen and
  // glides to the token from there.
  const Vec2 seen_at = body->WorldPosition();
  const Ref<BoardTile> tile = TileAt(entry);
  object().SetParent(tile ? tile->tr_ParentOfGotus : pathTile[0]);
  TweenScale(node(), 1, 0);
  TweenPosition(node(), {}, 0);
  if (tile) SetDepths(tile->iDepth, tile->iDepth + 1);
  body->SetWorldPosition(seen_at);
  TweenPosition(body, {}, glide_seconds);
}

void Token::BeginStep(float seconds) {
  Util::PlaySoundClipFromResource("Sounds/Audio/Move_Token");
  // The cell runs its own glow, so that it fades out even if this token is removed.
  if (const Ref<BoardTile> left = object().GetInParents<BoardTile>())
    left->StartRoutine(left->PlayTileGlowAnim(GlowWord()));
  // Comes after the glow, because the cell being left is found through the parent that this call
  // changes.
  PlaceOn(iPos, seconds);
  TweenScale(node(), kStepSwell, seconds / 2, Ease::Linear, Repeat::PingPong);
}

Routine Token::GotuMoveBy(int iMaxMove) {
  // Read before iPos changes; empty when the token leaves the yard.
  const Ref<BoardTile> origin = CurrentTile();
  const float step_seconds = StepSeconds(iMaxMove);
  isReadyToStart = false;
  isOnWay = is_walking_ = true;
  co_await NextFrame();
  for (int steps_left = iMaxMove; steps_left > 0; --steps_left) {
    // During a step iPos is the entry being entered, and afterwards the one beyond. From iPos 5,
    // two plain steps enter 5 and 6 and leave iPos at 7.
    iPos = NextEntry(steps_left);
    BeginStep(step_seconds);
    co_await Seconds(step_seconds);
    TweenScale(node(), 1, 0);
    ++iPos;
  }
  is_walking_ = false;

  if (CurrentTile()->isStarTile) Util::PlaySoundClipFromResource("Sounds/Audio/Reach_To_Safe_Tile");
  if (origin) origin->UpdateGotuSizeAndPos();
  CurrentTile()->UpdateGotuSizeAndPos();
  ResolveLanding();
}

void Token::Finish() {
  Util::PlaySoundClipFromResource("Sounds/Audio/Token_Finished");
  isFinish = true;
  isReadyToStart = isOnWay = false;
  _CallBack(true, true);
}

void Token::UpdatePerentTileOfGotu() {
  if (const Ref<BoardTile> tile = object().GetInParents<BoardTile>()) tile->UpdateGotuSizeAndPos();
}

// The captured token walks by itself, so it gets home whatever becomes of its captor.
void Token::Capture(Token& rival, float delay) {
  // One debt covers the whole move: if two rivals are sent home, the first to arrive triggers the
  // report and the second finds the debt paid.
  owes_capture_report_ = true;
  rival.is_captured_ = true;
  rival.back_home_action_ = Bind(&Token::BackToHomeCallBack);
  rival.StartRoutine(rival.BackToHome(delay));
}

Routine Token::BackToHome(float delay) {
  co_await Seconds(delay + kCapturedPause);
  // There are iPos placements, the first on the cell where it already stands. With iPos 5 it
  // passes entries 4, 3, 2, 1 and 0 at 0.7 / 5 = 0.14 seconds each.
  const float step_seconds = WalkHomeSeconds(iPos) / iPos;
  Util::PlaySoundClipFromResource("Sounds/Audio/Go_To_Home");
  while (iPos > 0) {
    PlaceOn(--iPos, step_seconds);
    co_await Seconds(step_seconds);
  }
  // Must precede TellCaptor, so that the token is already in its yard state when the captor's turn
  // goes on.
  Reset();
  TellCaptor();
}

void Token::TellCaptor() {
  if (const Action<> tell = std::exchange(back_home_action_, nullptr)) tell();
}

void Token::BackToHomeCallBack() {
  if (std::exchange(owes_capture_report_, false)) _CallBack(true, false);
}

void Token::Remove() {
  Hide();
  UpdatePerentTileOfGotu();
  object().Destroy();
  TellCaptor();  // Who would otherwise wait for ever.
}

}  // namespace quillory
