/*
 * Keeps the stored version short by passing it through StoredVersion whenever it is written.
 */
#include "app/cross_promo_settings.h"

#include "base/util_conversions.h"

namespace quillory::CrossPromo {

std::string Settings::StoredVersion(const std::string& version) {
  return version.size() <= kLongestStoredVersion ? version : "sha1:" + quillory::Util::SHA1OfBytes(version);
}

void Settings::ShortenStoredVersion() {
  const std::string stored = versionNumber();
  // Writing the version back shortens it, as SetVersionNumber applies StoredVersion.
  if (stored.size() > kLongestStoredVersion) SetVersionNumber(stored);
}

}  // namespace quillory::CrossPromo
