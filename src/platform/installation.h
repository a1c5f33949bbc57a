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
// The assets, wherever the program was started from. Throws std::runtime_error when there are none.
std::shared_ptr<Assets> OpenInstalledAssets();

}  // namespace quillory
