#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/files.h"
#include "sim/device.h"

namespace quillory {
namespace {

TEST(Preferences, KeepTheirValuesAndTypesOnceFlushed) {
  const sim::TemporaryFolder folder;
  Preferences written(folder.path());
  written.Set("int", -7);
  written.Set("whole float", 2.f);
  written.Set("not a number", NAN);
  written.Set("text", "\"Zoë\"\n\xFF");
  written.Set("deleted", 1);
  written.Delete("deleted");
  written.Flush();

  const Preferences read(folder.path());
  EXPECT_EQ(read.Get<int>("int"), -7);
  EXPECT_EQ(read.Get<float>("whole float"), 2);
  EXPECT_EQ(read.Get<std::string>("text"), "\"Zoë\"\n\uFFFD");
  EXPECT_EQ(read.Get<int>("text"), 0);
  EXPECT_FALSE(read.Has("deleted"));
}

// Long enough for a write to take a while, and different at every count.
std::string Padding(int count) { return std::string(100'000, static_cast<char>('a' + count % 26)); }

[[noreturn]] void CountForever(const std::filesystem::path& folder, int ready_pipe) {
  Preferences preferences(folder);
  for (int writes = 0;; ++writes) {
    const int count = preferences.Get<int>("count") + 1;
    preferences.Set("count", count);
    preferences.Set("padding", Padding(count));
    preferences.Flush();
    if (writes == 0) close(ready_pipe);
  }
}

TEST(Preferences, AWriterKilledAtAnyMomentLeavesTheOldOrTheNew) {
  const sim::TemporaryFolder folder;
  Random random(1);
  int last_count = 0;
  for (int round = 0; round < 100; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) CountForever(folder.path(), ready[1]);
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(random.Below(5000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Preferences left(folder.path());
    const int count = left.Get<int>("count");
    ASSERT_GT(count, std::exchange(last_count, count)) << "round " << round;
    ASSERT_TRUE(left.Get<std::string>("padding") == Padding(count)) << "round " << round;
  }
}

TEST(Preferences, EveryDamagedFileIsSetAsideAndTheGameStartsOnDefaults) {
  const sim::Device device({.scene = ""});
  const sim::TemporaryFolder folder;
  int number = 0;
  for (const char* damaged :
       {"", R"({"COINS": 9)", "[9]", R"({"COINS": 9, "x": null})", R"({"COINS": 9, "x": 5000000000})"}) {
    WriteFileAtomically(folder.path() / "preferences.json", damaged);
    Preferences preferences(folder.path());
    EXPECT_FALSE(preferences.Has("COINS")) << damaged;
    preferences.Set("COINS", 700);
    preferences.Flush();

    const std::string aside = "preferences.json.damaged-" + std::to_string(++number);
    EXPECT_EQ(ReadFile(folder.path() / aside), damaged);
    EXPECT_TRUE(device.HasLogged(aside));
    EXPECT_EQ(Preferences(folder.path()).Get<int>("COINS"), 700);
  }
}

TEST(Preferences, AFailedWriteIsLoggedAndTheNextFlushTriesAgain) {
  const sim::Device device({.scene = ""});
  const std::filesystem::path blocked = device.folder() / "blocked";
  WriteFileAtomically(blocked, "a file where the folder should be");
  Preferences preferences(blocked);
  preferences.Set("COINS", 630);
  preferences.Flush();
  EXPECT_TRUE(device.HasLogged("cannot save the preferences"));
  EXPECT_EQ(preferences.Get<int>("COINS"), 630);

  remove(blocked);
  preferences.Flush();
  EXPECT_EQ(Preferences(blocked).Get<int>("COINS"), 630);
}

}  // namespace
}  // namespace quillory
