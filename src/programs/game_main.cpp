// quillory: the game in a desktop window.
#include <SDL.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "base/constants.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "indian/indian_set_up.h"
#include "net/server_process.h"
#include "online/network.h"
#include "platform/config.h"
#include "platform/data_troubles.h"
#include "platform/desktop/data_folder_claim.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/graphics_probe.h"
#include "platform/desktop/window.h"
#include "platform/installation.h"
#include "platform/storage.h"
#include "scenes/game.h"

namespace quillory {
namespace {

struct Options {
  std::filesystem::path data_folder = DefaultDataFolder();
  std::string scene = Constants::kSplashScene;
  std::string link;
  std::optional<std::string> server;
  bool against_computer = false;
  bool software_renderer = false;
  bool verbose = false;
};

void DescribeOptions(CLI::App& command, Options& options) {
  command.set_version_flag("--version", "Quillory " + AppVersion());
  command.add_option("LINK", options.link, "An invite link, such as quillory://onlinepvp?roomID=12345");
  command.add_option("--data-dir", options.data_folder, "The folder for the profile, config.json and caches")
      ->type_name("DIR")
      ->capture_default_str()
      ->check(CLI::Validator(
          [](const std::string& folder) {
            return folder.empty() ? "names no folder; give one, such as --data-dir ~/quillory-data" : "";
          },
          ""));
  command.add_option("--scene", options.scene, "The scene to open first")
      ->check(CLI::IsMember({Constants::kSplashScene, Constants::kMainMenuScene, Constants::kLudoScene,
                             Constants::kSnakesScene, Constants::kIndianScene}));
  command.add_flag("--against-computer", options.against_computer,
                   "With --scene IndianLudoInGame: play the computer instead of three friends");
  command.add_option("--server", options.server, "The room server for online games; on loopback, started when needed")
      ->type_name("HOST:PORT");
  command.add_flag("--software", options.software_renderer, "Draw without the graphics card");
  command.add_flag("--verbose", options.verbose, "Write the whole log to standard error, not only warnings");
}

void LogEverything(LogLevel level, std::string_view message) {
  LogToStandardError(std::max(level, LogLevel::Warning), message);
}

std::optional<net::Endpoint> ServerOnTheCommandLine(const Options& options) {
  if (!options.server) return std::nullopt;
  const std::optional<net::Endpoint> server = net::Endpoint::Parse(*options.server);
  if (!server) throw std::runtime_error("the server must be given as HOST:PORT, not as \"" + *options.server + "\"");
  return server;
}

// A config.json that names no server as HOST:PORT gets the installed one, which then must.
net::Endpoint ServerInTheSettings(Config& config) {
  if (const std::optional<net::Endpoint> server = net::Endpoint::Parse(config.String("server"))) return *server;
  config.Refuse("server", "must be given as HOST:PORT");
  if (const std::optional<net::Endpoint> server = net::Endpoint::Parse(config.String("server"))) return *server;
  throw std::runtime_error("the installed settings name no server as HOST:PORT");
}

// Nothing is saved in this run, which the window tells in words. A file that has the folder's name is found as a folder
// that takes no write.
void TellOfAMissingFolder(App& app, const std::filesystem::path& folder, const std::error_code& why) {
  std::error_code ignored;
  if (!why || exists(symlink_status(folder, ignored))) return;
  LogWarning(fmt::format("cannot make the data folder {} ({}), so nothing is saved in this run", folder.string(),
                         why.message()));
  app.Service<DataTroubles>().Report({DataTroubles::Cause::CannotMakeFolder, folder});
}

void Play(const Options& options) {
  const bool is_indian = options.scene == Constants::kIndianScene;
  if (options.against_computer && !is_indian)
    throw std::runtime_error("--against-computer goes with --scene IndianLudoInGame");
  const std::filesystem::path data_folder = std::filesystem::absolute(options.data_folder);
  const std::optional<net::Endpoint> chosen_server = ServerOnTheCommandLine(options);
  const std::shared_ptr<Assets> assets = OpenInstalledAssets();
  const std::unique_ptr<DataFolderClaim> claim = DataFolderClaim::Take(data_folder, options.link);
  if (!claim) return;  // The game that is running there has taken the link.

  Window window(*assets, options.software_renderer);
  App app({assets, std::make_shared<SystemClock>(), std::random_device()(),
           options.verbose ? LogEverything : LogToStandardError});
  ProvideStorage(app, data_folder);
  TellOfAMissingFolder(app, data_folder, claim->WhyNoFolder());
  const net::Endpoint server = chosen_server ? *chosen_server : ServerInTheSettings(app.Service<Config>());
  ProvideDesktopServices(app, data_folder, *claim, window, options.link);
  app.Provide<System>(std::make_shared<DesktopSystem>(data_folder, server.IsLoopback()));
  app.Provide(std::make_shared<Network>(net::MakeSelfServingConnector(server, net::ServerProgramBesideThisOne())));
  if (const std::shared_ptr<AudioOutput> audio = OpenAudioDevice()) app.Provide(audio);

  InstallGame(app);
  if (is_indian) SetUpIndianLudo(options.against_computer ? 2 : 4, options.against_computer);
  app.LoadScene(options.scene);
  window.Run(app);
}

// Also in a box for a player who started the game from a menu, who sees no standard error and, as yet, no window.
// With no display the box cannot show, and the line is all there is.
void SayWhyItStopped(const std::string& why) {
  std::cerr << "quillory: " << why << '\n';
  if (isatty(STDERR_FILENO)) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillory", ("Quillory could not start: " + why).c_str(), nullptr);
}

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == quillory::kGraphicsProbeArgument) return quillory::PrintGraphicsRenderer();
  // A write beyond a limit on the size of files then fails as any other write can, and is told to the player, where
  // the signal would end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App command("Quillory: Ludo, Pipquest, Snakes and Ladders and Indian Ludo.", "quillory");
  quillory::Options options;
  quillory::DescribeOptions(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "quillory: " << error.what() << '\n';
    return 1;
  }
  try {
    quillory::Play(options);
  } catch (const std::exception& error) {
    quillory::SayWhyItStopped(error.what());
    return 1;
  }
}
