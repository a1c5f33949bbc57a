/*
 * Lists the enabled languages as rows and applies the one tapped. DisplayAlllanguages builds each
 * row and hands it GetCallback, which moves the tick, switches the language and saves it at once.
 * The continue button only closes the screen, records that a choice was made and brings up the
 * privacy panel if it is due.
 */
#include "menus/select_language_script.h"

#include "base/captions.h"
#include "base/player_profile.h"
#include "base/settings.h"
#include "engine/app.h"
#include "platform/localization.h"

namespace quillory {
namespace {

constexpr std::pair<std::string_view, std::string_view> dicLanguages[] = {
    {"English (United States)", "English"},
    {"Hindi", "हिंदी"},
    {"Arabic", "عربي"},
    {"Spanish", "Española"},
    {"Bahasa Indonesia", "Indonesia"},
    {"Vietnamese", "Tiếng Việt"},
    {"French", "Français"},
    {"Turkish", "Türkçe"},
    {"Persian (Farsi)", "فارسی"},
    {"Hebrew", "עִברִית"},
    {"Kurdish (Kurmanji)", "Kurdî"},
    {"Gujarati", "ગુજરાતી"},
    {"Tamil", "தமிழ்"},
    {"Bengali", "বাংলা"},
    {"Telugu", "తెలుగు"},
    {"Marathi", "मराठी"},
    {"Kannada", "ಕನ್ನಡ"},
    {"Odia", "ଓଡିଆ"},
    {"Malayalam", "മലയാളം"},
    {"Punjabi", "ਪੰਜਾਬੀ"},
};

// A language missing from the table is listed under the name it came with.
std::string NativeName(const std::string& language) {
  for (const auto& [name, native] : dicLanguages) {
    if (name == language) return std::string(native);
  }
  return language;
}

}  // namespace

void LanguageScript::SetAction(Action<Node> on_tap, const std::string& sLang, const std::string& sLangText) {
  sLanguage = sLang;
  lbl_Language->SetText(sLangText);
  mSelectTick->SetActive(sLang == Settings::get().CurrentLanguage());
  action = std::move(on_tap);
}

void LanguageScript::OnStart() {
  // The action is looked up at the tap, so it does not matter whether SetAction runs before or
  // after this binding.
  OnTap(m_SelectLangButton, [this] {
    if (action) action(node());
  });
}

void SelectLanguageScript::OnStart() {
  // Even when the screen hides itself, the rows are still built below, ready for a later opening.
  if (Settings::get().isLanguageSelected()) {
    Hide();
  } else {
    ApplyDefaultLanguage();
  }
  Localize(lbl_Continue, "Continue");
  OnTap(m_SelectLangButton, &SelectLanguageScript::SelectLangButtonOnTap);
  DisplayAlllanguages();
}

void SelectLanguageScript::ApplyLanguage(const std::string& language) { ChangeLanguage(language); }

void SelectLanguageScript::ApplyDefaultLanguage() { ApplyLanguage(Settings::get().CurrentLanguage()); }

void SelectLanguageScript::DisplayAlllanguages() {
  constexpr float kRowPitch = 125;
  constexpr float kFirstRowY = 125;
  for (const std::string& language : Service<Localization>().EnabledLanguages()) {
    const Node row = m_RulesScroll->content()->Instantiate(prefbLanguage);
    row->SetName(language);
    // The list's size before the push is the row's index: the rows sit at 125, 0, -125 and so on
    // downwards.
    row->SetPosition({0, kFirstRowY - kRowPitch * listLangObject.size()});
    row->Get<LanguageScript>()->SetAction(Bind(&SelectLanguageScript::GetCallback), language, NativeName(language));
    listLangObject.push_back(row);
  }
  // Four rows give a height of 500. The second value, 187.5, lies half a row above the centre of
  // the first.
  m_RulesScroll->SetContentHeight(kRowPitch * listLangObject.size(), kFirstRowY + kRowPitch / 2);
}

void SelectLanguageScript::GetCallback(Node go) {
  for (const Node& row : listLangObject) row->Get<LanguageScript>()->mSelectTick->SetActive(row == go);
  const std::string& language = go->Get<LanguageScript>()->sLanguage;
  ApplyLanguage(language);
  Settings::get().SetIsLanguageSelected(true);
  Settings::get().SetCurrentLanguage(language);
}

void SelectLanguageScript::SelectLangButtonOnTap() {
  Hide();
  // Set here as well, so that keeping the default without tapping a row counts as a choice.
  Settings::get().SetIsLanguageSelected(true);
  if (m_PrivacyContainer) {
    // The flag must be read before it is cleared, or the panel would stay hidden on the first run
    // too.
    m_PrivacyContainer->SetActive(PlayerProfile::IsShowPrivacy());
    PlayerProfile::SetIsShowPrivacy(false);
  }
  if (actionCall) actionCall(true);
}

}  // namespace quillory
