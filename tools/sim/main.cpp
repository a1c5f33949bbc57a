// quillory-sim: the test driver's commands. Each prints one JSON object a line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "sim/load.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

void AddLoad(CLI::App& program) {
  const auto options = std::make_shared<LoadOptions>();
  CLI::App& command = *program.add_subcommand("load", "Measures the real server under load, on loopback");
  command.add_option("--rooms", options->rooms, "Rooms of four")->check(CLI::Range(1, LoadOptions::kMaxRooms));
  command.add_option("--seconds", options->seconds, "How long to send")->check(CLI::Range(1, 600));
  command.callback([options] { std::cout << RunLoad(*options).ToJson() << '\n'; });
}

void AddScreens(CLI::App& program) {
  const auto options = std::make_shared<Gallery::Options>();
  CLI::App& command = *program.add_subcommand("screens", "Writes a picture of every screen and checks its texts");
  command.add_option("DIR", options->folder, "Where the pictures go")->required();
  command.add_option("--language", options->language, "The language's name, such as Tamil");
  command.callback([options] {
    Gallery gallery(*options, std::cout);
    TourEverything(gallery);
    std::cout << gallery.Summary() << '\n';
  });
}

}  // namespace
}  // namespace quillory::sim

int main(int argc, char** argv) {
  CLI::App program("Runs Quillory's real scenes without a window, on virtual time.", "quillory-sim");
  program.require_subcommand(1);
  quillory::sim::AddLoad(program);
  quillory::sim::AddScreens(program);
  try {
    program.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return program.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "quillory-sim: " << error.what() << '\n';
    return 1;
  }
}
