// Turns a term into the text of the current language. A term that has no translation stands for itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillory {

class ScriptLocalization {
 public:
  // Opens the log line for a term without translation.
  static constexpr std::string_view kNotFound = "TERM NOT FOUND";

  static std::string Get(std::string_view Term) { return GetTranslation(Term).first; }
  // The text, and whether it is a translation.
  static std::pair<std::string, bool> GetTranslation(std::string_view Term);
  static void EnableLanguagesInI2LocDataSources(const std::vector<std::string>& languagesSupported);
};

}  // namespace quillory
