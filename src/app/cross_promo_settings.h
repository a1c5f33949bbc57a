// What the cross-promotion remembers between runs.
#pragma once

#include <string>

#include "base/local_storage.h"

namespace quillory::CrossPromo {

class Settings {
 public:
  // Of the last settings document that asked for the banner.
  static std::string versionNumber() { return LocalStorage::Instance().GetStringOrDefault(kVersionKey); }
  static void SetVersionNumber(const std::string& version) { LocalStorage::Instance().SetString(kVersionKey, version); }

  static bool IsCrossPromoShow() { return LocalStorage::Instance().GetBoolOrDefault(kShowKey); }
  static void SetIsCrossPromoShow(bool show) { LocalStorage::Instance().SetBool(kShowKey, show); }

 private:
  static constexpr const char* kVersionKey = "crsPrm_version";
  static constexpr const char* kShowKey = "crsPrm_show";
};

}  // namespace quillory::CrossPromo
