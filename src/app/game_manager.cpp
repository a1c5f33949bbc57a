#include "app/game_manager.h"

#include "app/cross_promo_settings.h"
#include "base/script_localization.h"
#include "base/util.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr Vec2 kInvitationOffstage{0, 400};
constexpr float kInvitationMoveSeconds = 0.5f;
constexpr float kInvitationStaySeconds = 5;
constexpr const char* kHideCall = "HideInvitation";

}  // namespace

// Made once a run, at the launch, before the first save: so a version that an older release stored whole is
// shortened before the preferences are first written, and is read whole at one start only.
void GameManager::OnWake() {
  Publish(this);
  node()->KeepAcrossScenes();
  CrossPromo::Settings::ShortenStoredVersion();
}

void GameManager::OnStart() {
  OnTap(m_PlayNow, &GameManager::HideInvitation);
  OnTap(m_BoxCollider, &GameManager::HideInvitation);
}

void GameManager::OnPause(bool paused) { Util::Log(paused ? "paused" : "resumed"); }

GameManager::Chains* GameManager::ChainsOfLength(int length) {
  Chains* const lists[] = {&oneDots, &twoDots, &threeDots, &foureDots, &fiveDots, &sixDots};
  return length >= 1 && length <= std::ssize(lists) ? lists[length - 1] : nullptr;
}

void GameManager::ShowInvitation() {
  lbl_Invitation->SetText(ScriptLocalization::Get("Play Quillory against other live players"));
  lbl_PlayNow->SetText(ScriptLocalization::Get("Play"));
  m_BoxCollider->Show();
  m_PlayWithLive->Show();
  m_PlayWithLive->SetTakesTaps(true);
  m_PlayWithLive->SetPosition(kInvitationOffstage);
  TweenAlpha(m_PlayWithLive, 1, 0);
  TweenPosition(m_PlayWithLive, {}, kInvitationMoveSeconds, Ease::Out);
  CancelInvoke(kHideCall);
  Invoke(kHideCall, kInvitationStaySeconds, &GameManager::HideInvitation);
}

void GameManager::HideInvitation() {
  CancelInvoke(kHideCall);
  m_BoxCollider->Hide();
  m_PlayWithLive->SetTakesTaps(false);
  TweenAlpha(m_PlayWithLive, 0, kInvitationMoveSeconds);
}

}  // namespace quillory
