// The services of a simulated device. They keep what the game asked of them, for the driver to read.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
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

}  // namespace quillory::sim
