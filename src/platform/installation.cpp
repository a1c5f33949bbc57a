/*
 * Gives the version set at build time and finds the assets from the executable's own place,
 * preferring an assets folder beside it.
 */
#include "platform/installation.h"

#include "engine/assets.h"

namespace quillory {

std::string AppVersion() { return QUILLORY_VERSION; }
int AppVersionCode() { return QUILLORY_VERSION_CODE; }

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::shared_ptr<Assets> OpenInstalledAssets() {
  const std::filesystem::path programs = ProgramFolder();
  // An absolute QUILLORY_ASSETS replaces the program's folder here, while a relative one is taken
  // from it.
  const std::filesystem::path installed = (programs / QUILLORY_ASSETS).lexically_normal();
  const bool is_build_tree = exists(programs / "assets");
  auto assets = std::make_shared<Assets>(is_build_tree ? programs / "assets" : installed);
  assets->AddResourceFolder((is_build_tree ? programs : installed) / "generated");
  return assets;
}

}  // namespace quillory
