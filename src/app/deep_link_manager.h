// Takes in every link that opens or reaches the app, and turns a room invite into the pending room.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/app.h"

namespace quillory {

class DeepLinkManager : public Component, public Published<DeepLinkManager> {
 public:
  // Of a link that cannot be parsed only FullUrl is set.
  struct ParsedUrl {
    std::string FullUrl;
    std::string Scheme;
    std::string Host;
    // Without slashes at its ends. For an app link without a path, the host.
    std::string Path;
    // By key in upper case, since case does not count.
    std::map<std::string, std::string> Query;

    std::optional<std::string> GetQuery(std::string_view key) const;
  };

  static ParsedUrl ParseUrl(const std::string& url);

  void OnDeepLinkActivated(const std::string& url);
  const std::string& LastDeepLinkUrl() const { return last_url_; }

 private:
  void OnWake() override;
  void OnDestroy() override;

  std::string last_url_;
};

}  // namespace quillory
