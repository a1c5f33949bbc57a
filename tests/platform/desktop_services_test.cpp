/*
 * Exercises a claim on a data folder, an event log kept in files and a check of renderer names.
 * The claim tests let several launches compete for one folder, first within a process and then
 * across a fork. The log is judged by the files it leaves, and the renderer check by a table of
 * names.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/files.h"
#include "platform/desktop/data_folder_claim.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/graphics_probe.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DataFolderClaim, ALaterLaunchHandsOverItsLinkOrIsRefused) {
  const sim::TemporaryFolder home;
  const std::filesystem::path folder = home.path() / std::string(200, 'x');  // Longer than a socket's path may be.
  auto first = DataFolderClaim::Take(folder, "quillory://opening");
  ASSERT_TRUE(first);
  EXPECT_FALSE(DataFolderClaim::Take(folder, "quillory://one"));
  // Without a link there is nothing to hand over, so the launch is refused by an exception instead
  // of a false result, and it adds nothing to the links received below.
  EXPECT_THROW(DataFolderClaim::Take(folder, ""), std::runtime_error);
  EXPECT_FALSE(DataFolderClaim::Take(folder, "quillory://two"));
  EXPECT_THAT(first->ReceiveLinks(), ElementsAre("quillory://one", "quillory://two"));
  EXPECT_TRUE(DataFolderClaim::Take(home.path() / "other", ""));
  // Destroying the claim frees the folder for the next launch.
  first.reset();
  EXPECT_TRUE(DataFolderClaim::Take(folder, ""));
}

TEST(DataFolderClaim, AKilledGameLeavesNothingInTheWay) {
  const sim::TemporaryFolder folder;
  const pid_t game = fork();
  if (game == 0) {
    const auto claim = DataFolderClaim::Take(folder.path(), "");
    // SIGKILL runs no destructors, so whatever the claim has put in the folder stays there.
    raise(SIGKILL);
  }
  waitpid(game, nullptr, 0);
  ASSERT_FALSE(is_empty(folder.path()));
  const auto claim = DataFolderClaim::Take(folder.path(), "");
  EXPECT_FALSE(DataFolderClaim::Take(folder.path(), "quillory://link"));
  EXPECT_THAT(claim->ReceiveLinks(), ElementsAre("quillory://link"));
}

TEST(FileAnalytics, EventsAreAppendedAndAFullFileMakesWay) {
  sim::Device device({.scene = ""});
  FileAnalytics analytics(device.folder());
  // The filler alone reaches kFullBytes, so the file is full after one event and the next event
  // starts a new one.
  analytics.LogEvent("large", {{"filler", std::string(FileAnalytics::kFullBytes, 'x')}});
  analytics.LogEvent("first", {});
  analytics.LogEvent("second", {{"seats", "4"}});
  EXPECT_THAT(ReadFile(device.folder() / "analytics.old.jsonl").value(), HasSubstr("large"));
  EXPECT_THAT(ReadFile(device.folder() / "analytics.jsonl").value(),
              testing::MatchesRegex("[^\n]*first[^\n]*\n[^\n]*second[^\n]*\"seats\":\"4\"[^\n]*\n"));
}

TEST(GraphicsProbe, KnowsTheDriversThatDrawOnTheProcessor) {
  // The AMD name contains "LLVM" too, so that word alone cannot tell a processor renderer.
  const std::pair<std::string_view, bool> renderers[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer (swrast)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
  };
  for (const auto& [renderer, on_processor] : renderers)
    EXPECT_EQ(DrawsOnProcessor(renderer), on_processor) << renderer;
}

}  // namespace
}  // namespace quillory
