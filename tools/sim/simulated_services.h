// The services of a simulated device. They keep what the game asked of them, for the driver to read.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/audio.h"
#include "platform/analytics.h"
#include "platform/desktop/curl_web_client.h"
#include "platform/system.h"

namespace quillory::sim {

class SimulatedSystem final : public System {
 public:
  explicit SimulatedSystem(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {}

  bool isReachable = true;
  bool keepsScreenAwake = false;
  std::string clipboard;
  std::vector<std::string> openedLinks;

  std::filesystem::path DataFolder() const override { return data_folder_; }
  std::filesystem::path CacheFolder() const override { return data_folder_ / "cache"; }
  bool IsInternetReachable() const override { return isReachable; }
  void KeepScreenAwake() override { keepsScreenAwake = true; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  std::string DeviceId() const override { return "simulated"; }
  std::string DeviceModel() const override { return "Simulator"; }
  bool IsAppInstalled(const std::string&) const override { return false; }

 private:
  void OpenCheckedLink(const std::string& url) override { openedLinks.push_back(url); }

  std::filesystem::path data_folder_;
};

// Clips are noted by the stem of their file, such as "Roll_Dice".
class SimulatedAudio final : public AudioOutput {
 public:
  std::vector<std::string> effects;
  std::string loop;  // "" while none plays.

  void PlayEffect(const std::filesystem::path& clip, float) override { effects.push_back(clip.stem()); }
  void PlayLoop(const std::filesystem::path& clip, float) override { loop = clip.stem(); }
  void StopLoop() override { loop.clear(); }
  void SetPaused(bool) override {}
};

class SimulatedAnalytics final : public Analytics, public Poller {
 public:
  bool isAvailable = true;
  // The names of the events sent, in order, over all launches.
  std::vector<std::string> events;

  void CheckDependencies(Action<bool> on_checked) override { on_checked_ = std::move(on_checked); }
  void LogEvent(const std::string& name, const AnalyticsParameters&) override { events.push_back(name); }
  void Poll() override {
    if (const Action<bool> on_checked = std::exchange(on_checked_, nullptr)) on_checked(isAvailable);
  }

 private:
  Action<bool> on_checked_;
};

// Real requests that take no virtual time: each is done by the frame after it was sent.
class SimulatedWeb final : public CurlWebClient {
 public:
  void Poll() override { FinishAll(); }
};

}  // namespace quillory::sim
