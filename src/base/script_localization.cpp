/*
 * Looks terms up in the Localization service and falls back to the term itself, so callers always
 * have a text to show. It also sets which of the service's languages are enabled.
 */
#include "base/script_localization.h"

#include "engine/app.h"
#include "engine/text.h"
#include "platform/localization.h"

namespace quillory {

std::pair<std::string, bool> ScriptLocalization::GetTranslation(std::string_view Term) {
  if (Term.empty()) return {"", false};
  try {
    // Trimmed for the lookup only; the fallback and the log keep the term as it was given.
    const std::string translation = Service<Localization>().Translate(Trimmed(Term));
    const bool found = !translation.empty();
    if (!found) LogWarning(std::string(kNotFound).append(Term));
    // A backslash followed by an n, as two characters, becomes a real line break, in a translation
    // and in a fallback term alike.
    return {ReplaceAll(found ? translation : std::string(Term), "\\n", "\n"), found};
  } catch (const std::exception& error) {
    LogError(std::string("Failed to get translation: ") + error.what());
    return {std::string(Term), false};
  }
}

void ScriptLocalization::EnableLanguagesInI2LocDataSources(const std::vector<std::string>& languagesSupported) {
  Localization& localization = Service<Localization>();
  // Visits every known language, so those not listed are switched off. Names must match exactly,
  // and an empty list disables them all.
  for (const Localization::Language& language : localization.languages()) {
    localization.SetEnabled(language.name,
                            std::count(languagesSupported.begin(), languagesSupported.end(), language.name) > 0);
  }
}

}  // namespace quillory
