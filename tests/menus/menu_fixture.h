// A device for the menus' tests. Its game scenes are empty, so what the menus hand over stays as they left it.
#pragma once

#include <gmock/gmock.h>

#include "base/player_profile.h"
#include "base/settings.h"
#include "platform/config.h"
#include "sim/menu_walk.h"

namespace quillory {

class MenuFixture : public testing::Test {
 protected:
  Settings& settings() { return Settings::get(); }

  void ReturnToMenu() {
    device.app().LoadScene(Constants::kMainMenuScene);
    device.Frame();
    sim::DismissPipquest(device);
  }
  void AwaitScene(const std::string& name) {
    device.RunUntil([&] { return device.SceneName() == name; }, name);
  }
  void TapAll(std::initializer_list<const char*> paths) {
    for (const char* path : paths) device.Tap(path);
  }
  // Replaces the text of the input that has the keyboard.
  void Retype(const std::string& text) {
    constexpr int kLongestName = 20;
    for (int i = 0; i < kLongestName; ++i) device.Press(Key::Backspace);
    device.Type(text);
  }
  // The message of the open alert, which is answered; "" when there is none.
  std::string TakeAlert() {
    if (!device.IsShown("Alert")) return "";
    const std::string message = device.TextOf("Alert/Message");
    device.Tap("Alert/PositiveButton");
    return message;
  }

  bool has_adverts = false;  // From the next launch on.
  sim::Device device{{.prepare = [this](App& app) {
    app.Service<Config>().Set("adFree", !has_adverts);
    for (const char* scene : {Constants::kLudoScene, Constants::kSnakesScene}) app.DefineScene(scene, [](Node) {});
  }}};
};

// Starts on the main menu of a fresh install.
class MainMenuFixture : public MenuFixture {
 protected:
  MainMenuFixture() { sim::ReachMainMenu(device); }
};

}  // namespace quillory
