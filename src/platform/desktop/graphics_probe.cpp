/*
 * Learns the OpenGL renderer's name through a second process. AskGraphicsRenderer starts the
 * running executable again with kGraphicsProbeArgument and reads one line from its standard
 * output, under a deadline; in that process PrintGraphicsRenderer opens a hidden window with a
 * context and prints the name. DrawsOnProcessor then judges the name by the drivers it mentions.
 */
#include "platform/desktop/graphics_probe.h"

#include <SDL.h>
#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace quillory {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;
// Starting OpenGL takes a tenth of a second or so; a driver that takes longer than this gets the processor's renderer.
constexpr auto kLongestAnswer = std::chrono::seconds(3);
constexpr size_t kLongestName = 256;

using GetString = const unsigned char* (*)(unsigned);

}  // namespace

int PrintGraphicsRenderer() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  // From here each step gives null when the one before it failed, so any failure ends in status 1
  // with nothing printed.
  const SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  const auto get_string = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (name) std::printf("%s\n", reinterpret_cast<const char*>(name));
  // Whatever the driver does on the way out is of no interest.
  std::fflush(stdout);
  // _exit runs no exit handlers and empties no stdio buffers, hence the flush before it: a name
  // written to a pipe would otherwise be lost.
  _exit(name ? 0 : 1);
}

std::optional<std::string> AskGraphicsRenderer() {
  gchar program[] = "/proc/self/exe";
  std::string argument(kGraphicsProbeArgument);
  gchar* arguments[] = {program, argument.data(), nullptr};
  GPid child = 0;
  gint output = -1;
  // Without G_SPAWN_DO_NOT_REAP_CHILD the process id would not be ours to kill and wait for below.
  const auto flags =
      static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDERR_TO_DEV_NULL | G_SPAWN_CHILD_INHERITS_STDIN);
  if (!g_spawn_async_with_pipes(nullptr, arguments, nullptr, flags, nullptr, nullptr, &child, nullptr, &output, nullptr,
                                nullptr)) {
    return std::nullopt;
  }

  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + kLongestAnswer;
  // The name may come in pieces, and all of them share one deadline: after 1,200 ms the next poll
  // waits 1,800 ms at most. The child's exit closes the pipe, and read then gives 0.
  for (char buffer[kLongestName]; answer.size() < kLongestName;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{output, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t got = read(output, buffer, sizeof buffer);
    if (got <= 0) break;
    answer.append(buffer, static_cast<size_t>(got));
  }
  close(output);
  // Must come before waitpid, which would otherwise block for as long as a hanging child lives.
  kill(child, SIGKILL);  // Gone already, unless it hangs.
  int status = 0;
  waitpid(child, &status, 0);
  const size_t end = answer.find('\n');
  // Without its line end the name may have been cut short, so it counts as no answer.
  if (end == std::string::npos || end == 0) return std::nullopt;
  return answer.substr(0, end);
}

bool DrawsOnProcessor(std::string_view renderer) {
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace quillory
