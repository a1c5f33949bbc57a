// The list of interface languages, each under its own name. A tap on a row makes that language current at once.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace quillory {

// One row.
class LanguageScript : public Component {
 public:
  Ref<Label> lbl_Language;
  Node m_SelectLangButton;
  Node mSelectTick;
  std::string sLanguage;

  void SetAction(Action<Node> on_tap, const std::string& sLang, const std::string& sLangText);

 private:
  void OnStart() override;

  Action<Node> action;
};

class SelectLanguageScript : public Component {
 public:
  Node m_SelectLangButton;  // Continue.
  Ref<Label> lbl_Continue;
  Ref<ScrollView> m_RulesScroll;
  Template prefbLanguage;
  Node m_PrivacyContainer;  // May be unset.

  // Called by Continue; may be unset.
  Action<bool> actionCall;
  std::vector<Node> listLangObject;

  void ApplyLanguage(const std::string& language);
  void ApplyDefaultLanguage();

 private:
  void OnStart() override;

  void DisplayAlllanguages();
  void GetCallback(Node go);
  void SelectLangButtonOnTap();
};

}  // namespace quillory
