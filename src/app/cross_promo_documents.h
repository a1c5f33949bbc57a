// The three JSON documents that drive the cross-promotion. A missing key reads as "" or false; a text that is no
// JSON object, or has a value of the wrong type, parses to nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillory::CrossPromo {

struct SettingsDocument {
  bool isShow = false;
  std::string vr;
  std::string mainPageUrl;

  static std::optional<SettingsDocument> Parse(const std::string& text);
};

struct MainPageDocument {
  std::string iconUrl;
  std::string ttl;
  bool openList = false;
  std::string gpsUrl;
  std::string listJsonUrl;

  static std::optional<MainPageDocument> Parse(const std::string& text);
};

// An app's title, icon, description and store link.
struct CrossPromoAppObject {
  std::string ttl;
  std::string iconUrl;
  std::string det;
  std::string gpsUrl;
};

struct CrossPromoAppDatabase {
  std::vector<CrossPromoAppObject> CrossPromoAppObjects;

  static std::optional<CrossPromoAppDatabase> Parse(const std::string& text);
};

}  // namespace quillory::CrossPromo
