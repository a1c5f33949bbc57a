#include "sim/bench.h"

#include <chrono>

#include "engine/drawing/handles.h"
#include "engine/drawing/offscreen.h"
#include "engine/stage.h"
#include "sim/game_watcher.h"
#include "sim/person.h"
#include "sim/play.h"

namespace quillory::sim {
namespace {

// The floor is sampled all through the game, so that it meets the same machine as the frames do.
constexpr int kFramesPerFloorSample = 20;
// At each turn the person looks at the board this long before throwing, which is where a person spends most of a game.
constexpr int kWaitingFrames = 90;

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, int percent) {
  std::sort(samples.begin(), samples.end());
  return std::round(samples.at((samples.size() - 1) * percent / 100) * 1000) / 1000;
}

// The least that any picture costs: one opaque and one blended copy of a window-sized texture, presented.
class Floor {
 public:
  explicit Floor(SDL_Renderer* output)
      : output_(output),
        opaque_(Plain(SDL_PIXELFORMAT_XRGB8888, 0xFF4A3CB5, SDL_BLENDMODE_NONE)),
        blended_(Plain(SDL_PIXELFORMAT_ARGB8888, 0x80FFF9EE, SDL_BLENDMODE_BLEND)) {}

  void Draw() const {
    SDL_RenderCopy(output_, opaque_.get(), nullptr, nullptr);
    SDL_RenderCopy(output_, blended_.get(), nullptr, nullptr);
    SDL_RenderPresent(output_);
  }

 private:
  TextureHandle Plain(Uint32 format, Uint32 pixel, SDL_BlendMode blend) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(output_, &width, &height);
    TextureHandle texture(SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    SDL_UpdateTexture(texture.get(), nullptr, std::vector<Uint32>(width * height, pixel).data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), blend);
    return texture;
  }

  SDL_Renderer* output_;
  TextureHandle opaque_;
  TextureHandle blended_;
};

}  // namespace

std::string RunBench() {
  const std::unique_ptr<Device> device = OpenGame({.seats = 4});
  GameWatcher watcher(*device, {});
  Person person(*device, 1);
  const Floor floor(device->screen().output());
  std::vector<double> frames, waiting_frames, floors;
  int waited = 0;
  while (!watcher.ShowsResult()) {
    const Ref<Seat> seat = SeatAwaitingPerson(*watcher.game());
    const bool waits = seat && seat->phase() == Seat::Phase::AwaitingThrow && waited < kWaitingFrames;
    waited = seat && seat->phase() == Seat::Phase::AwaitingThrow ? waited + 1 : 0;
    if (!waits) person.Play(*watcher.game());
    bool was_drawn = false;
    const double cost = Milliseconds([&] {
      device->Frame();
      if ((was_drawn = device->app().stage().TakeRepaint())) device->screen().renderer().Draw(device->app());
    });
    if (was_drawn) (waits ? waiting_frames : frames).push_back(cost);
    if (waits) watcher.ExcuseFrame();
    if (device->app().frame() % kFramesPerFloorSample == 0) floors.push_back(Milliseconds([&] { floor.Draw(); }));
    watcher.Look();
  }
  return Json{{"event", "end"},
              {"frames", frames.size()},
              {"frame_p50_ms", Percentile(frames, 50)},
              {"frame_p99_ms", Percentile(frames, 99)},
              {"waiting_frame_p50_ms", Percentile(waiting_frames, 50)},
              {"waiting_frame_p99_ms", Percentile(waiting_frames, 99)},
              {"floor_ms", Percentile(floors, 50)}}
      .dump();
}

}  // namespace quillory::sim
