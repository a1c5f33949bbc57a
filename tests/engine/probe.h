// A bare device, and a component that notes every call that it gets, for the engine's tests.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/stage.h"
#include "sim/device.h"

namespace quillory {

using Notes = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Notes& notes) : notes_(notes) {}

  // What to do besides, by the name of the call.
  std::map<std::string, Action<>> on;
  int frames = 0;

 private:
  void Note(const std::string& call) {
    notes_.push_back(name() + " " + call);
    if (on.contains(call)) on[call]();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    if (frames++ == 0) Note("first frame");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

  Notes& notes_;
};

class EngineTest : public testing::Test {
 protected:
  Node scene() { return device.app().scene(); }
  Ref<Probe> AddProbe(const Node& parent, std::string name) {
    return parent->AddChild(std::move(name))->Add<Probe>(notes);
  }
  // One that has started, with nothing noted yet.
  Ref<Probe> RunningProbe(std::string name) {
    const Ref<Probe> probe = AddProbe(scene(), std::move(name));
    device.Frame();
    notes.clear();
    return probe;
  }
  // A callback that leaves a note.
  auto Noting(std::string note) {
    return [this, note](auto&&...) { notes.push_back(note); };
  }
  Notes TakeNotes() { return std::exchange(notes, {}); }

  Notes notes;
  sim::Device device{{.scene = ""}};
};

// Where two pictures of the same size differ, as "N pixels within (left,top)-(right,bottom)"; empty where they do not.
inline std::string Difference(const Bitmap& a, const Bitmap& b) {
  int count = 0, left = a.width, top = a.height, right = -1, bottom = -1;
  for (int i = 0; i < a.width * a.height; ++i) {
    if (a.pixels[i] == b.pixels[i]) continue;
    ++count;
    left = std::min(left, i % a.width), right = std::max(right, i % a.width);
    top = std::min(top, i / a.width), bottom = std::max(bottom, i / a.width);
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels within (" + std::to_string(left) + "," + std::to_string(top) + ")-(" +
         std::to_string(right) + "," + std::to_string(bottom) + ")";
}

}  // namespace quillory
