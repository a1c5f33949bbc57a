// The System of a Linux desktop.
#pragma once

#include "platform/system.h"

namespace quillory {

// quillory/ in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

class DesktopSystem final : public System {
 public:
  // With the room server on this machine, online play needs no network.
  DesktopSystem(std::filesystem::path data_folder, bool server_is_local)
      : data_folder_(std::move(data_folder)), server_is_local_(server_is_local) {}

  std::filesystem::path DataFolder() const override { return data_folder_; }
  std::filesystem::path CacheFolder() const override { return data_folder_ / "cache"; }
  bool IsInternetReachable() const override;
  void KeepScreenAwake() override;
  void SetClipboard(const std::string& text) override;
  std::string DeviceId() const override;
  std::string DeviceModel() const override;
  bool IsAppInstalled(const std::string& package) const override;

 private:
  void OpenCheckedLink(const std::string& url) override;

  std::filesystem::path data_folder_;
  bool server_is_local_;
};

}  // namespace quillory
