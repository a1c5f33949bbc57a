#include "sim/menu_walk.h"

namespace quillory::sim {
namespace {

void AwaitScene(Device& device, const std::string& scene) {
  device.RunUntil([&] { return device.SceneName() == scene; }, "scene " + scene);
}

void PressPlay(Device& device, GameKind game) {
  device.Tap(game == GameKind::Ludo ? "LudoButton" : "SnakesButton");
  AwaitScene(device, game == GameKind::Ludo ? Constants::kLudoScene : Constants::kSnakesScene);
}

void ConfirmLanguage(Device& device, const std::string& language) {
  if (!language.empty()) PickLanguage(device, language);
  device.Tap("LanguageScreen/ContinueButton");
}

}  // namespace

void ScrollBy(Device& device, std::string_view path, float distance) {
  constexpr size_t kStillFrames = 10;  // A finger that has stopped flings nothing.
  const Vec2 middle = device.Require(path)->WorldPosition();
  std::vector<Vec2> points(kStillFrames + 1, middle + Vec2{0, distance / 2});
  points.front() = middle - Vec2{0, distance / 2};
  device.Drag(points);
}

void PickLanguage(Device& device, const std::string& language) {
  constexpr float kStep = 600;
  constexpr int kMostSteps = 10;
  const Node row = device.Find("Languages/" + language);
  if (!row) throw Failure("the language screen does not offer \"" + language + "\"");
  for (int step = 0; step < kMostSteps && !device.CanTap(row); ++step) {
    ScrollBy(device, "LanguageScreen/Languages", row->WorldPosition().y < 0 ? kStep : -kStep);
  }
  device.Tap(row);
}

void DismissPipquest(Device& device) {
  if (device.IsShown("PipquestSetup")) device.Tap("PipquestSetup/CloseButton");
}

void ReachMainMenu(Device& device, const std::string& playerName, const std::string& language) {
  const bool is_first_choice = device.IsShown("LanguageScreen");
  if (is_first_choice) ConfirmLanguage(device, language);
  if (device.IsShown("PrivacyNotice")) device.Tap("PrivacyNotice/OkButton");
  device.Tap("SplashScreen/PlayButton");
  AwaitScene(device, Constants::kMainMenuScene);

  if (device.IsShown("FirstRun")) {
    device.Tap("FirstRun/NameInput");
    device.Type(playerName);
    device.Tap("FirstRun/DoneButton");
  }
  DismissPipquest(device);
  if (!is_first_choice && !language.empty()) {
    device.Tap("Home/LanguageButton");
    ConfirmLanguage(device, language);
  }
}

void StartComputerGame(Device& device, GameKind game, SeatColor color, int computers) {
  DismissPipquest(device);
  device.Tap("Home/ComputerButton");
  device.Tap(std::string("ComputerSetup/") + InfoOf(color).key);
  device.Tap("ComputerSetup/Computers" + std::to_string(computers));
  PressPlay(device, game);
}

void StartLocalGame(Device& device, GameKind game, int seats, int variant) {
  constexpr SeatColor kLeftOut[] = {SeatColor::Blue, SeatColor::Red, SeatColor::Yellow, SeatColor::Green};
  const unsigned turn = static_cast<unsigned>(variant);
  DismissPipquest(device);
  device.Tap("Home/LocalButton");
  device.Tap("LocalSetup/Players" + std::to_string(seats));
  if (seats == 2) device.Tap(turn % 2 == 0 ? "LocalSetup/Pair1" : "LocalSetup/Pair2");
  if (seats == 3 && turn % 4 != 0) device.Tap(std::string(InfoOf(kLeftOut[turn % 4]).key) + "/CheckBox");
  PressPlay(device, game);
}

void StartPipquest(Device& device, PipquestStyle style, bool againstComputer) {
  constexpr const char* kStyles[] = {"SuperFast", "FastForward", "Classic"};
  if (!device.IsShown("PipquestSetup")) device.Tap("Home/PipquestButton");
  device.Tap(std::string("PipquestSetup/") + kStyles[static_cast<int>(style)]);
  device.Tap(againstComputer ? "PipquestSetup/Computer" : "PipquestSetup/TwoPeople");
  device.Tap("PipquestSetup/PlayButton");
  if (device.IsShown("PipquestRules")) {
    device.Tap("PipquestRules/CloseButton");
    device.Tap("PipquestSetup/PlayButton");
  }
  AwaitScene(device, Constants::kLudoScene);
}

}  // namespace quillory::sim
