// The `bench` command: what a frame of a four-seat Ludo game costs in the software renderer.
#pragma once

#include <string>

namespace quillory::sim {

// The JSON line with the figures.
std::string RunBench();

}  // namespace quillory::sim
