#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "engine/files.h"
#include "sim/device.h"

namespace quillory {
namespace {

// Whatever the game writes, the next start reads back without refusing any of it.
TEST(Preferences, KeepTheirValuesAndTypesOnceFlushed) {
  const sim::TemporaryFolder folder;
  Preferences written(folder.path());
  const std::pair<std::string, Preferences::Value> values[] = {
      {"int", -7},
      {"least int", std::numeric_limits<int>::min()},
      {"most int", std::numeric_limits<int>::max()},
      {"whole float", 2.f},
      {"least float", -std::numeric_limits<float>::max()},
      {"tiny float", std::numeric_limits<float>::denorm_min()},
      {"text", "\"Zoë\"\n"},
      {"digits", "007"},
      {"", ""},
      {"key, with: \"marks\"", "x"},
  };
  for (const auto& [key, value] : values) written.Set(key, value);
  written.Set("infinite", INFINITY);
  written.Set("not a number", NAN);
  written.Set("bad bytes", "\xFF");
  written.Set("deleted", 1);
  written.Delete("deleted");
  written.Flush();

  const auto troubles = std::make_shared<DataTroubles>();
  const Preferences read(folder.path(), troubles);
  EXPECT_FALSE(troubles->HasUntold());
  for (const auto& [key, value] : values) {
    std::visit([&](const auto& held) { EXPECT_EQ(read.Get<std::decay_t<decltype(held)>>(key), held) << key; }, value);
  }
  EXPECT_EQ(read.Get<float>("infinite"), std::numeric_limits<float>::max());
  EXPECT_FALSE(read.Has("not a number"));
  EXPECT_EQ(read.Get<std::string>("bad bytes"), "\uFFFD");
  EXPECT_FALSE(read.Has("deleted"));
  // A number serves as any type, and a text as a number only when it spells one.
  EXPECT_EQ(read.Get<int>("text"), 0);
  EXPECT_EQ(read.Get<int>("digits"), 7);
  EXPECT_EQ(read.Get<std::string>("int"), "-7");
  EXPECT_EQ(read.Get<int>("whole float"), 2);
  EXPECT_EQ(read.Find<int>("least float"), std::nullopt);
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

TEST(Preferences, AFileThatIsNoJsonObjectIsSetAsideWholeAndTheGameStartsOnDefaults) {
  const sim::Device device({.scene = ""});
  const sim::TemporaryFolder folder;
  int number = 0;
  for (const char* damaged : {"", R"({"COINS": 9)", "[9]", R"({"COINS": 1e400})", "\xFF\xFE{}"}) {
    WriteFileAtomically(folder.path() / "preferences.json", damaged);
    const auto troubles = std::make_shared<DataTroubles>();
    Preferences preferences(folder.path(), troubles);
    EXPECT_FALSE(preferences.Has("COINS")) << damaged;
    preferences.Set("COINS", 700);
    preferences.Flush();

    const std::filesystem::path aside = folder.path() / ("preferences.json.damaged-" + std::to_string(++number));
    EXPECT_EQ(ReadFile(aside), damaged);
    EXPECT_TRUE(device.HasLogged(aside.string()));
    const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
    ASSERT_TRUE(told) << damaged;
    EXPECT_EQ(told->cause, DataTroubles::Cause::DamagedProfile);
    EXPECT_EQ(told->file, aside);
    EXPECT_EQ(Preferences(folder.path()).Get<int>("COINS"), 700);
  }
}

TEST(Preferences, AFailedWriteIsLoggedAndToldOnceAndTheNextFlushTriesAgain) {
  const sim::Device device({.scene = ""});
  const std::filesystem::path blocked = device.folder() / "blocked";
  WriteFileAtomically(blocked, "a file where the folder should be");
  const auto troubles = std::make_shared<DataTroubles>();
  Preferences preferences(blocked, troubles);
  preferences.Flush();
  EXPECT_TRUE(device.HasLogged("cannot save the preferences"));
  preferences.Set("COINS", 630);
  preferences.Flush();
  EXPECT_EQ(preferences.Get<int>("COINS"), 630);
  const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->cause, DataTroubles::Cause::CannotSave);
  EXPECT_EQ(told->file, blocked);
  EXPECT_FALSE(troubles->HasUntold());

  remove(blocked);
  preferences.Flush();
  EXPECT_EQ(Preferences(blocked).Get<int>("COINS"), 630);
  EXPECT_FALSE(troubles->HasUntold());
}

// A file that may not grow, as on a full disk or under a limit on the size of files, is found before anything has
// changed, since the first flush of a start writes the file anew.
TEST(Preferences, AFolderThatTakesNoWriteIsFoundAtTheFirstFlush) {
  const sim::Device device({.scene = ""});
  Preferences saved(device.folder());
  saved.Set("PLAYER_NAME", "Ann");
  saved.Flush();
  const std::optional<std::string> before = ReadFile(device.folder() / "preferences.json");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{.rlim_cur = 8, .rlim_max = limit.rlim_max};
  const auto signal_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const auto troubles = std::make_shared<DataTroubles>();
  Preferences(device.folder(), troubles).Flush();
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal_handler);

  ASSERT_TRUE(troubles->HasUntold());
  EXPECT_EQ(troubles->TakeUntold()->cause, DataTroubles::Cause::CannotSave);
  EXPECT_EQ(ReadFile(device.folder() / "preferences.json"), before);
}

}  // namespace
}  // namespace quillory
