// The interface languages, one JSON file each, and which of them is current. The choice outlasts the run.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillory {

class Preferences;

class Localization {
 public:
  struct Language {
    std::string name;
    int order = 0;
    bool isRightToLeft = false;
    bool isEnabled = true;
    std::map<std::string, std::string, std::less<>> terms;
  };

  // Throws std::runtime_error when the folder holds no language or a broken one.
  Localization(const std::filesystem::path& folder, Preferences& preferences);

  // In display order.
  const std::vector<Language>& languages() const { return languages_; }
  std::vector<std::string> EnabledLanguages() const;
  void SetEnabled(std::string_view name, bool enabled);

  const Language& current() const { return languages_[current_]; }
  // False, changing nothing, for a language that is unknown or not enabled.
  bool SetCurrentLanguage(std::string_view name);

  // "" for a term that the current language lacks.
  std::string Translate(std::string_view term) const;

 private:
  bool Select(std::string_view name);

  Preferences& preferences_;
  std::vector<Language> languages_;
  size_t current_ = 0;
};

}  // namespace quillory
