/*
 * Steps through four texts, one every tenth of a second, starting with the one with three dots.
 */
#include "menus/loading_screen_script.h"

#include "base/script_localization.h"

namespace quillory {

void LoadingScreenScript::OnStart() {
  constexpr float kStepSeconds = 0.1f;
  const std::string word = ScriptLocalization::Get("loading");
  listLoading = {word + "...", word, word + ".", word + ".."};
  UpdateLoadiongText();
  InvokeRepeating("UpdateLoadiongText", kStepSeconds, kStepSeconds, &LoadingScreenScript::UpdateLoadiongText);
}

void LoadingScreenScript::UpdateLoadiongText() {
  lbl_Loading->SetText(listLoading[iIndex]);
  // After index 3 comes 0. The list must be filled before the first call.
  iIndex = (iIndex + 1) % listLoading.size();
}

}  // namespace quillory
