#include "platform/installation.h"

#include "engine/assets.h"

namespace quillory {

std::string AppVersion() { return QUILLORY_VERSION; }
int AppVersionCode() { return QUILLORY_VERSION_CODE; }

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::shared_ptr<Assets> OpenInstalledAssets() {
  const std::filesystem::path beside = ProgramFolder() / "assets";
  return std::make_shared<Assets>(exists(beside) ? beside : (ProgramFolder() / QUILLORY_ASSETS).lexically_normal());
}

}  // namespace quillory
