// Gives a device the services that live in files, which are the same on the desktop and in the simulator.
#pragma once

#include <filesystem>

namespace quillory {

class App;

// Provides DataTroubles, Config, Preferences and Localization; what goes wrong with the data folder's files is
// reported to DataTroubles. Throws std::runtime_error when the installed settings or languages cannot be read.
void ProvideStorage(App& app, const std::filesystem::path& data_folder);

}  // namespace quillory
