// Puts the game on a device.
#pragma once

namespace quillory {

class App;

// Defines every scene and named template and provides the themed dialogs. The host then loads the first scene.
void InstallGame(App& app);

}  // namespace quillory
