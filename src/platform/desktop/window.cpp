#include "platform/desktop/window.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/drawing/handles.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/sprite_painter.h"
#include "engine/input.h"
#include "engine/muted_standard_error.h"
#include "engine/stage.h"
#include "platform/desktop/graphics_probe.h"
#include "platform/desktop/window_output.h"

namespace quillory {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr auto kBackgroundPeriod = std::chrono::milliseconds(100);
// Once the picture has been still for a while, frames come more slowly, though an input brings one at once.
constexpr auto kStillBeforeResting = std::chrono::seconds(1);
constexpr int kRestMilliseconds = 66;
constexpr float kShareOfScreenHeight = 0.9f;
constexpr float kLargestOpeningScale = 0.75f;  // Pixels a unit; memory and drawing time grow with its square.
constexpr Vec2 kSmallestWindow = kCanvasSize * 0.25f;
constexpr int kIconPixels = 128;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},  {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

// SDL makes SIGINT and SIGTERM a close of the window. A hang-up, such as the end of the terminal that started the game,
// ends it the same way, so that the game ends as it does when closed: a player who has finished is paid, for one.
volatile std::sig_atomic_t has_hung_up = 0;
extern "C" void NoteHangUp(int /*signal*/) { has_hung_up = 1; }

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The processor draws when asked to, and when the graphics card's driver would have it draw anyway, since SDL's own
// renderer then costs a fraction of OpenGL's. A renderer named in SDL_RENDER_DRIVER is used as it stands.
bool DrawsInSoftware(bool asked_for) {
  const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
  if (asked_for || (driver && std::string_view(driver) == "software")) return true;
  if (driver && *driver) return false;
  const std::optional<std::string> renderer = AskGraphicsRenderer();
  return !renderer || DrawsOnProcessor(*renderer);
}

class VideoSystem {
 public:
  explicit VideoSystem(bool software_renderer) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Or SDL would load OpenGL just to show the pixels.
    if (software_renderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Left alone, SDL would settle for a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      throw std::runtime_error("there is no display to open a window on");
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    std::signal(SIGHUP, NoteHangUp);
  }
  VideoSystem(const VideoSystem&) = delete;

 private:
  // A member, so that a start that fails is undone too.
  struct Shutdown {
    ~Shutdown() { SDL_Quit(); }
  } shutdown_;
};

Vec2 OpeningSize() {
  SDL_Rect screen{0, 0, 540, 960};
  SDL_GetDisplayUsableBounds(0, &screen);
  const float fit = std::min(screen.h * kShareOfScreenHeight / kCanvasSize.y, screen.w / kCanvasSize.x);
  return kCanvasSize * std::min(fit, kLargestOpeningScale);
}

}  // namespace

class Window::Host {
 public:
  Host(Assets& assets, bool software_renderer) : video_(software_renderer = DrawsInSoftware(software_renderer)) {
    const Vec2 size = OpeningSize();
    window_.reset(SDL_CreateWindow("Quillory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                   static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(kSmallestWindow.x), static_cast<int>(kSmallestWindow.y));
    output_ = WindowOutput::Open(window_.get(), software_renderer);
    renderer_ = std::make_unique<Renderer>(output_->renderer(), assets);

    Bitmap icon = SpritePainter(assets).Paint("AppIcon", {kIconPixels, kIconPixels});
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                   icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
  }

  void Run(App& app) {
    auto last = SteadyClock::now(), last_picture = last;
    while (!app.WantsToQuit()) {
      const auto now = SteadyClock::now();
      for (SDL_Event event; SDL_PollEvent(&event);) Take(event, app);
      if (has_hung_up) app.Quit();
      app.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
      if (!app.IsInBackground() && app.stage().TakeRepaint()) {
        output_->Prepare(*renderer_);
        output_->Present(renderer_->Draw(app));
        last_picture = now;
      } else if (!app.IsInBackground()) {
        output_->Present({});  // What the window may have lost.
      }
      if (app.input().WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        app.input().WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
      }
      const bool rests = !app.IsInBackground() && now - last_picture > kStillBeforeResting;
      if (rests && !SDL_WaitEventTimeout(nullptr, kRestMilliseconds)) continue;
      std::this_thread::sleep_until(now + (app.IsInBackground() ? kBackgroundPeriod : kFramePeriod));
    }
  }

  void Raise() {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
  }

 private:
  Vec2 ToCanvas(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Viewport view{{static_cast<float>(width), static_cast<float>(height)}};
    return view.ToCanvas({static_cast<float>(x), static_cast<float>(y)});
  }

  // SDL reports the first finger on a touch screen as the mouse.
  void Take(const SDL_Event& event, App& app) {
    Input& input = app.input();
    switch (event.type) {
      case SDL_QUIT: app.Quit(); break;
      case SDL_WINDOWEVENT:
        output_->Take(event.window);
        TakeWindowEvent(event.window, app);
        break;
      case SDL_RENDER_DEVICE_RESET: renderer_->ForgetTextures(); [[fallthrough]];
      case SDL_RENDER_TARGETS_RESET:
        output_->LoseTextures();
        app.stage().Repaint();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(ToCanvas(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(ToCanvas(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        pointer_ = ToCanvas(event.motion.x, event.motion.y);
        input.PointerMove(pointer_);
        break;
      case SDL_MOUSEWHEEL: input.Wheel(pointer_, event.wheel.preciseY); break;
      case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
      case SDL_KEYDOWN: TakeKey(event.key, input); break;
      default: break;
    }
  }

  static void TakeWindowEvent(const SDL_WindowEvent& event, App& app) {
    app.stage().Repaint();
    const bool goes_away = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
    const bool comes_back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN ||
                            event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (!goes_away && !comes_back) return;
    app.SetInBackground(goes_away);
    if (AudioOutput* audio = app.TryService<AudioOutput>()) audio->SetPaused(goes_away);
  }

  static void TakeKey(const SDL_KeyboardEvent& event, Input& input) {
    const SDL_Keysym& key = event.keysym;
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) {
      return input.TypeText(Handle<char, SDL_free>(SDL_GetClipboardText()).get());
    }
    for (const auto& [code, meaning] : kKeys) {
      // Only the editing keys repeat while they are held.
      const bool repeats = meaning != Key::Back && meaning != Key::Space && meaning != Key::Enter;
      if (code == key.sym && (!event.repeat || repeats)) input.PressKey(meaning);
    }
  }

  VideoSystem video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<WindowOutput> output_;
  std::unique_ptr<Renderer> renderer_;
  Vec2 pointer_;
};

Window::Window(Assets& assets, bool software_renderer) : host_(std::make_unique<Host>(assets, software_renderer)) {}
Window::~Window() = default;

void Window::Run(App& app) { host_->Run(app); }
void Window::Raise() { host_->Raise(); }

}  // namespace quillory
