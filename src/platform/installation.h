// Facts about this build of the program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quillory {

class Assets;

std::string AppVersion();
int AppVersionCode();

// The folder of the running program.
std::filesystem::path ProgramFolder();
// The assets and the resources that the build makes, wherever the program was started from. Throws
// std::runtime_error when there are no assets.
std::shared_ptr<Assets> OpenInstalledAssets();

}  // namespace quillory
