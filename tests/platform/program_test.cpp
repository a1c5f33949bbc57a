// The real program, when it cannot start.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/files.h"
#include "platform/installation.h"
#include "sim/temporary_folder.h"

namespace quillory {
namespace {

class Program : public testing::Test {
 protected:
  // It has no display unless `environment` names one.
  void ExpectOneLine(const std::string& environment, const std::string& options, const std::string& words,
                     const std::optional<std::filesystem::path>& data_folder = std::nullopt) {
    const std::filesystem::path errors = folder.path() / "errors";
    const int status = std::system(
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 60 '{}' --data-dir '{}' {} 2>'{}'",
                    environment, program.string(), data_folder.value_or(folder.path()).string(), options,
                    errors.string())
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_THAT(ReadFile(errors).value_or(""), testing::MatchesRegex("quillory: [^\n]*" + words + "[^\n]*\n"));
  }

  sim::TemporaryFolder folder;
  std::filesystem::path program = ProgramFolder() / "quillory";
};

TEST_F(Program, SaysInOneLineThatThereIsNoDisplay) {
  ExpectOneLine("", "", "display");
  ExpectOneLine("DISPLAY=:40000", "", "display");
  ExpectOneLine("-u XDG_RUNTIME_DIR WAYLAND_DISPLAY=nowhere", "", "display");
}

TEST_F(Program, SaysInOneLineWhichOptionIsBad) {
  ExpectOneLine("", "--colour", "--colour");
  ExpectOneLine("", "--scene Nowhere", "Nowhere");
  ExpectOneLine("", "", "--data-dir: names no folder", std::filesystem::path());
}

// The settings are read once the window is up, which tells the player of a mistake in them, and the game goes on.
TEST_F(Program, ABrokenSettingsFileDoesNotStopTheStart) {
  WriteFileAtomically(folder.path() / "config.json", "{\n\"server\": \"a\nb");
  ExpectOneLine("", "", "display");
}

// The window says in words that nothing can be saved. Under a file, the folder cannot be made even by root.
TEST_F(Program, ADataFolderThatCannotBeMadeDoesNotStopTheStart) {
  WriteFileAtomically(folder.path() / "file", "");
  ExpectOneLine("", "", "display", folder.path() / "file" / "quillory");
}

TEST_F(Program, SaysInOneLineThatItsAssetsAreMissing) {
  create_directory(folder.path() / "bin");
  copy_file(program, folder.path() / "bin/quillory");
  program = folder.path() / "bin/quillory";
  ExpectOneLine("", "", "no assets");
}

}  // namespace
}  // namespace quillory
