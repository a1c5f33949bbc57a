// What the game asks of the machine that it runs on.
#pragma once

#include <filesystem>
#include <string>

namespace quillory {

class System {
 public:
  virtual ~System() = default;

  // For what must outlast the run, and for what may be lost.
  virtual std::filesystem::path DataFolder() const = 0;
  virtual std::filesystem::path CacheFolder() const = 0;

  virtual bool IsInternetReachable() const = 0;
  virtual void KeepScreenAwake() = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  virtual std::string DeviceId() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual bool IsAppInstalled(const std::string& package) const = 0;

  // Opens a web or store link outside the game. Anything else is refused with a line in the log.
  void OpenLink(const std::string& url);

 private:
  virtual void OpenCheckedLink(const std::string& url) = 0;
};

}  // namespace quillory
