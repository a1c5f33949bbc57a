#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillory {
namespace {

// In a process of its own, since it changes the environment.
TEST(AudioDevice, AMissingOneMakesNoNoiseOnStandardError) {
  const auto open_missing_device = [] {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    const bool opened = OpenAudioDevice() != nullptr;
    std::fputs("still heard", stderr);
    std::_Exit(opened);
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(open_missing_device(), testing::ExitedWithCode(0), "^still heard$");
}

}  // namespace
}  // namespace quillory
