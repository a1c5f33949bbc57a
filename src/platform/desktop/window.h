// The desktop's window: it shows a device, feeds it mouse, touch and keys, and paces its frames.
#pragma once

#include <memory>

namespace quillory {

class App;
class Assets;

class Window {
 public:
  // Throws std::runtime_error when there is no display.
  Window(Assets& assets, bool software_renderer);
  ~Window();

  // Runs frames until the window is closed or the app quits.
  void Run(App& app);
  // Brings the window to the front, also from being minimised.
  void Raise();

 private:
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace quillory
