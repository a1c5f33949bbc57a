// quillory-server: the room server on a UDP port.
#include <fmt/format.h>

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "net/enet_transport.h"
#include "net/room_server.h"

namespace {

using namespace quillory::net;

constexpr Time kLongestSleep{20};  // Lost packets are sent again no later than this after they are due.
// What a flood of messages left behind goes back to the system this often, once it has been freed.
constexpr Time kTrimInterval{5000};
constexpr int kSecondsInADay = 24 * 60 * 60;

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t is_stopping = 0;

void Serve(const Endpoint& address, const ServerLimits& limits, std::optional<std::chrono::seconds> idle_limit) {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { is_stopping = 1; });

  std::unique_ptr<EnetListener> transport = ListenOverEnet(address, limits.connectionsPerAddress);
  EnetListener& socket = *transport;
  RoomServer server(std::move(transport), limits);
  fmt::print("Listening on {}\n", Endpoint{address.host, socket.Port()}.ToString());
  std::fflush(stdout);

  const Time start = RealTime();
  for (Time last_busy{}, last_trim{}; !is_stopping; socket.Wait(kLongestSleep)) {
    const Time now = RealTime() - start;
    server.Service(now);
    if (server.ClientCount() > 0) last_busy = now;
    if (idle_limit && now - last_busy > *idle_limit) return;
    if (now - last_trim > kTrimInterval) {
      malloc_trim(0);
      last_trim = now;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Endpoint address;
  ServerLimits limits;
  std::optional<int> idle_seconds;
  auto silence_seconds = std::chrono::duration_cast<std::chrono::seconds>(limits.silence).count();

  CLI::App options("The room server for Quillory's online games.", "quillory-server");
  options.option_defaults()->always_capture_default();
  options.add_option("--bind", address.host, "The IPv4 address to listen on; 0.0.0.0 lets other machines in");
  options.add_option("--port", address.port, "The UDP port; 0 picks a free one");
  options.add_option("--connections-per-address", limits.connectionsPerAddress, "How many one address may hold")
      ->check(CLI::Range(1, 4095));
  options.add_option("--silence", silence_seconds, "Drop a client that has said nothing for this many seconds")
      ->check(CLI::Range(2, 30));
  options.add_option("--exit-when-idle", idle_seconds, "Exit after this many seconds without a client")
      ->check(CLI::Range(1, kSecondsInADay));
  CLI11_PARSE(options, argc, argv);
  limits.silence = std::chrono::seconds(silence_seconds);

  try {
    Serve(address, limits, std::optional<std::chrono::seconds>(idle_seconds));
  } catch (const std::exception& error) {
    fmt::print(stderr, "quillory-server: {}\n", error.what());
    return 1;
  }
}
