#include "legacy/play_handler.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "base/util.h"
#include "engine/app.h"

namespace quillory {
namespace {

constexpr int kLastStar = 3;
constexpr float kEffectSeconds = 3.1f;
constexpr float kEffectShiftX = 6;  // From the star.
constexpr float kEffectY = 12;      // In the star's parent.

void LogValue(std::string_view name, int value) {
  Util::Log(fmt::format(" <<<<<------ {} ---------->>>>> : {}", name, value));
}

}  // namespace

std::array<PlayHandler::Star, 3> PlayHandler::Stars() const {
  return {{{1, 40, 59, {m_Start_1_On, m_Start_1_On_Free}},
           {2, 60, 79, {m_Start_2_On, m_Start_2_On_Free}},
           {kLastStar, 95, 100, {m_Start_3_On, m_Start_3_On_Free}}}};
}

void PlayHandler::HandleMessage(GameMessage message) {
  if (message.Type == GameMessageType::RESET_ALPHABET) ResetAlphabet(message.IntValue);
  if (message.Type == GameMessageType::PLAY) CountDot();
}

void PlayHandler::ResetAlphabet(int letter) {
  Settings::get().iCollectPointCountInAlph = 0;
  for (const Star& star : Stars()) {
    for (const Ref<Sprite>& sprite : star.sprites) sprite->Hide();
  }
  LogValue("iIntValue", letter);
  if (letter != kSameLetter) ShowLetter(letter);
}

void PlayHandler::ShowLetter(int letter) {
  Settings& settings = Settings::get();
  const Node shown_set = (settings.isCapLockOn ? arrAlphPoints : arrSmallAlphPoints).at(letter);
  for (const Node& set : arrAlphPoints) set->Hide();
  for (const Node& set : arrSmallAlphPoints) set->Hide();
  shown_set->Show();

  std::vector<Ref<Sprite>> dots = shown_set->GetAllInChildren<Sprite>();
  std::erase_if(dots, [](const Ref<Sprite>& dot) { return !dot->IsShown(); });
  settings.iMaxPointInAlph = static_cast<int>(dots.size());
  LogValue("Length", settings.iMaxPointInAlph);
  for (const Ref<Sprite>& dot : dots) dot->SetColor({1, 1, 1, settings.isShowDotsLine ? 1.f : 0.f});
}

// A star lights only while the share is inside its band, so a letter of few dots can pass one by.
void PlayHandler::CountDot() {
  Settings& settings = Settings::get();
  const auto traced = static_cast<float>(++settings.iCollectPointCountInAlph);
  if (settings.iMaxPointInAlph == 0) return;
  const int percent = static_cast<int>(traced / static_cast<float>(settings.iMaxPointInAlph) * 100);
  LogValue("iPerValue", percent);
  for (const Star& star : Stars()) {
    if (percent >= star.fromPercent && percent <= star.toPercent) Light(star);
  }
}

void PlayHandler::Light(const Star& star) {
  if (std::ranges::all_of(star.sprites, [](const Ref<Sprite>& sprite) { return sprite->node()->IsActive(); })) return;
  Util::Log(fmt::format(" <<<<<------ {} Star ---------->>>>> ", star.number));
  for (const Ref<Sprite>& sprite : star.sprites) {
    sprite->Show();
    ParticalEffect(sprite->node());
  }
  if (star.number == kLastStar) Settings::get().SetIsGotThreeStars(true);
}

void PlayHandler::ParticalEffect(const Node& go) {
  const Node effect = go->parent()->Instantiate(App::Current().FindTemplate("FX/FX_Prefabs/fx_stars"));
  effect->SetName("fx_stars");
  effect->SetPosition({go->position().x + kEffectShiftX, kEffectY});
  effect->Destroy(kEffectSeconds);
}

}  // namespace quillory
