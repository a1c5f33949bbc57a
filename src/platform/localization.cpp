/*
 * Loads each .json file of a folder as a language, sorts them for display and translates from the
 * current one. The stored choice is restored through Select, which saves nothing;
 * SetCurrentLanguage takes the same path and then writes the choice out.
 */
#include "platform/localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

constexpr const char* kCurrentLanguageKey = "Localization.Language";

Localization::Language ReadLanguage(const std::filesystem::path& path) {
  try {
    const auto document = nlohmann::json::parse(ReadFile(path).value_or(""));
    Localization::Language language{document.at("language"), document.at("order"), document.at("rightToLeft")};
    for (const auto& [term, text] : document.at("terms").items()) language.terms.emplace(term, text);
    return language;
  } catch (const nlohmann::json::exception& error) {
    // Broken JSON, a missing member and a value of the wrong type all end here, so that the
    // message names the file.
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

}  // namespace

Localization::Localization(const std::filesystem::path& folder, Preferences& preferences) : preferences_(preferences) {
  // With an error code, a folder that cannot be opened counts as empty instead of throwing, and
  // the check after the loop reports it.
  std::error_code reported_below;
  for (const auto& entry : std::filesystem::directory_iterator(folder, reported_below)) {
    if (entry.path().extension() == ".json") languages_.push_back(ReadLanguage(entry.path()));
  }
  if (languages_.empty()) throw std::runtime_error("no languages found in " + folder.string());
  // Has to come before Select, since current_ is a position in this order.
  std::sort(languages_.begin(), languages_.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  // When the stored name matches no language, current_ stays 0, the language with the lowest
  // order.
  Select(preferences_.Get<std::string>(kCurrentLanguageKey));
}

std::vector<std::string> Localization::EnabledLanguages() const {
  std::vector<std::string> names;
  for (const Language& language : languages_) {
    if (language.isEnabled) names.push_back(language.name);
  }
  return names;
}

// Switching off the current language leaves it current; it only cannot be selected again.
void Localization::SetEnabled(std::string_view name, bool enabled) {
  for (Language& language : languages_) {
    if (language.name == name) language.isEnabled = enabled;
  }
}

bool Localization::Select(std::string_view name) {
  const auto found = std::find_if(languages_.begin(), languages_.end(), [&](const Language& language) {
    return language.isEnabled && language.name == name;
  });
  if (found != languages_.end()) current_ = found - languages_.begin();
  return found != languages_.end();
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  if (!Select(name)) return false;
  preferences_.Set(kCurrentLanguageKey, current().name);
  preferences_.Flush();
  return true;
}

std::string Localization::Translate(std::string_view term) const {
  const auto found = current().terms.find(term);
  return found == current().terms.end() ? "" : found->second;
}

}  // namespace quillory
