// Finds out whether the graphics card's driver would draw on the processor after all, as Mesa's llvmpipe, softpipe
// and swrast do on a machine without a graphics card. Asking costs an OpenGL context, whose libraries, threads and
// memory then stay for good, so a short-lived process of this program asks and reports the answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

// The argument that makes this program the asking process.
inline constexpr std::string_view kGraphicsProbeArgument = "--probe-graphics";

// In the asking process: prints the OpenGL renderer's name and returns the exit status.
int PrintGraphicsRenderer();

// The OpenGL renderer's name, as the asking process reports it; none when it cannot tell in time.
std::optional<std::string> AskGraphicsRenderer();

// Whether a renderer of that name is drawn by the processor.
bool DrawsOnProcessor(std::string_view renderer);

}  // namespace quillory
