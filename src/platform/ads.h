// The source of advertisements. It is called on the main thread, but it reports on a thread of its own, where it may
// also copy and drop the callbacks: they must hold no Ref and touch nothing of the game.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"

namespace quillory {

using AdId = int;

enum class BannerPlace { TopRight, Bottom };
enum class AdKind { Interstitial, Rewarded };
enum class AdEvent { Opened, RewardEarned, Closed, FailedToShow };

class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Initialize(const std::string& application_id, Action<> on_ready) = 0;

  // Makes and loads a banner of the standard size.
  virtual AdId LoadBanner(const std::string& unit_id, BannerPlace place) = 0;
  virtual void SetBannerShown(AdId banner, bool shown) = 0;

  // Loads a full-screen ad, which can be shown once. `on_loaded` gets nothing when that fails.
  virtual void Load(AdKind kind, const std::string& unit_id, Action<std::optional<AdId>> on_loaded) = 0;
  virtual bool CanShow(AdId ad) const = 0;
  virtual void Show(AdId ad, Action<AdEvent> on_event) = 0;

  // A full-screen ad that is open stays until the player closes it. An ad may be destroyed more than once.
  virtual void Destroy(AdId ad) = 0;
};

}  // namespace quillory
