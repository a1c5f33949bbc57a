// What the cross-promotion remembers between runs.
#pragma once

#include <string>

#include "base/local_storage.h"

namespace quillory::CrossPromo {

class Settings {
 public:
  // A version is only ever compared, so one longer than this is stored as its fingerprint, which still tells it from
  // any other. So a settings document cannot make the preferences, which are read at every start, as large as itself.
  static constexpr size_t kLongestStoredVersion = 64;

  // Of the last settings document that asked for the banner, as StoredVersion made it.
  static std::string versionNumber() { return LocalStorage::Instance().GetStringOrDefault(kVersionKey); }
  static void SetVersionNumber(const std::string& version) {
    LocalStorage::Instance().SetString(kVersionKey, StoredVersion(version));
  }
  // What a settings document's "vr" is stored as: itself while it is short, else "sha1:" and its fingerprint.
  static std::string StoredVersion(const std::string& version);
  // Shortens a version that an older release stored whole, also while the banner is off. The launch does it.
  static void ShortenStoredVersion();

  static bool IsCrossPromoShow() { return LocalStorage::Instance().GetBoolOrDefault(kShowKey); }
  static void SetIsCrossPromoShow(bool show) { LocalStorage::Instance().SetBool(kShowKey, show); }

 private:
  static constexpr const char* kVersionKey = "crsPrm_version";
  static constexpr const char* kShowKey = "crsPrm_show";
};

}  // namespace quillory::CrossPromo
