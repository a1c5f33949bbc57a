// Gives a device the desktop's services for the web, analytics, notifications and links.
#pragma once

#include <string>

namespace quillory {

class App;
class DataFolderClaim;
class Window;

// The app has its System already. The claim and the window outlive it.
void ProvideDesktopServices(App& app, DataFolderClaim& claim, Window& window, const std::string& opening_link);

}  // namespace quillory
