// Gives a device the desktop's services for the web, analytics, notifications and links.
#pragma once

#include <filesystem>
#include <string>

namespace quillory {

class App;
class DataFolderClaim;
class Window;

// The claim and the window outlive it.
void ProvideDesktopServices(App& app, const std::filesystem::path& data_folder, DataFolderClaim& claim, Window& window,
                            const std::string& opening_link);

}  // namespace quillory
