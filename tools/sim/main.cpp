// quillory-sim: the test driver's commands. Each prints one JSON object a line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "sim/load.h"

namespace quillory::sim {
XX
}  // namespace quillory::sim

int main(int argc, char** argv) {
  CLI::App program("Runs Quillory's real scenes without a window, on virtual time.", "quillory-sim");
  program.require_subcommand(1);
  quillory::sim::AddLoad(program);
  try {
    program.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return program.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "quillory-sim: " << error.what() << '\n';
    return 1;
  }
}
