// The links that open the app or reach it while it runs.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace quillory {

class Links : public Poller {
 public:
  explicit Links(std::string opening_link) : opening_link_(std::move(opening_link)) {}

  // "" for none.
  const std::string& OpeningLink() const { return opening_link_; }

  // The one listener, or none. It hears of a link in the next frame, so not while the app is in the background.
  void Listen(Action<const std::string&> listener) { listener_ = std::move(listener); }

  // From the host.
  void Deliver(std::string url) { arrived_.push_back(std::move(url)); }

  void Poll() override {
    if (!listener_) return;
    for (const std::string& url : std::exchange(arrived_, {})) listener_(url);
  }

 private:
  std::string opening_link_;
  Action<const std::string&> listener_;
  std::vector<std::string> arrived_;
};

}  // namespace quillory
