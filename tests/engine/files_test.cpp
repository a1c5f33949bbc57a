// Files are read whole only when they are regular files of a size that fits, and nothing in a file's place can make
// a read or a write wait, read without end, or be written over.
#include "engine/files.h"

#include <gmock/gmock.h>

#include "sim/temporary_folder.h"
#include "support/hostile_files.h"

namespace quillory {
namespace {

using testing::HasSubstr;
using Outcome = FileRead::Outcome;

// Puts files, links and things that are no regular file into a temporary folder and checks what
// reading, appending and atomic writing make of them. Reads tell their outcomes apart as read,
// refused or missing, while an append gives back a failure or nothing. The fixture is built anew
// for each test, so file names cannot clash between tests.
class Files : public testing::Test {
 protected:
  GiveUpAfter give_up{kSecondsBeforeGivingUp};
  sim::TemporaryFolder folder;
};

TEST_F(Files, WhatIsNoRegularFileIsRefusedAtOnceAndLeftAsItIs) {
  for (const Hostile hostile : kEveryHostile) {
    const std::filesystem::path path = folder.path() / std::to_string(static_cast<int>(hostile));
    Make(hostile, path);
    // symlink_status does not follow links, so a link is recorded as a link. The same question
    // after the failed write shows that nothing was put in its place.
    const std::filesystem::file_type type = symlink_status(path).type();

    const FileRead read = ReadRegularFile(path, 1024);
    EXPECT_EQ(read.outcome, Outcome::Refused) << NameOf(hostile);
    EXPECT_THAT(read.why, HasSubstr(WordFor(hostile))) << NameOf(hostile);
    EXPECT_EQ(ReadFile(path), std::nullopt) << NameOf(hostile);
    // An empty result means success, so the value must be there before isNoFile is read.
    const std::optional<AppendFailure> append = AppendToRegularFile(path, "line\n");
    ASSERT_TRUE(append) << NameOf(hostile);
    EXPECT_TRUE(append->isNoFile) << NameOf(hostile);
    EXPECT_THROW(WriteFileAtomically(path, "{}"), std::runtime_error) << NameOf(hostile);
    EXPECT_EQ(symlink_status(path).type(), type) << NameOf(hostile);
  }
}

TEST_F(Files, ARegularFileIsReadWithinItsBoundAndAMissingOneIsNoTrouble) {
  const std::filesystem::path path = folder.path() / "file";
  WriteFileAtomically(path, "12345");
  // The bound is inclusive: 5 bytes fit a bound of 5 and are refused at 4.
  EXPECT_EQ(ReadFile(path, 5), "12345");
  const FileRead larger = ReadRegularFile(path, 4);
  EXPECT_EQ(larger.outcome, Outcome::Refused);
  EXPECT_THAT(larger.why, HasSubstr("larger than the 4 bytes"));
  // Or its start, as far as the bound goes, when that is asked for.
  for (const auto& [bound, start, is_cut] : {std::tuple{4, "1234", true}, {5, "12345", false}, {0, "", true}}) {
    const FileRead read = ReadRegularFile(path, bound, WhenLarger::ReadItsStart);
    EXPECT_EQ(read.outcome, Outcome::Read) << bound;
    EXPECT_EQ(read.bytes, start) << bound;
    EXPECT_EQ(read.isCut, is_cut) << bound;
  }
  std::string several_reads;
  // Counting upwards keeps the text from repeating at a fixed length, so a block that was lost or
  // read twice would show.
  for (int line = 0; several_reads.size() < 300'000; ++line) several_reads += std::to_string(line) + "\n";
  WriteFileAtomically(folder.path() / "long", several_reads);
  EXPECT_EQ(ReadRegularFile(folder.path() / "long", 200'000, WhenLarger::ReadItsStart).bytes,
            several_reads.substr(0, 200'000));
  // The target is relative, so it is resolved from the link's own folder, not from the working
  // directory.
  create_symlink("file", folder.path() / "link");
  EXPECT_EQ(ReadFile(folder.path() / "link", 5), "12345");

  // A path below a regular file fails with another system error than an absent name, yet both
  // count as missing.
  for (const std::filesystem::path& missing : {folder.path() / "missing", path / "under a file"}) {
    EXPECT_EQ(ReadRegularFile(missing, 5).outcome, Outcome::Missing) << missing;
  }
  EXPECT_EQ(AppendToRegularFile(folder.path() / "new", "a"), std::nullopt);
  EXPECT_EQ(AppendToRegularFile(folder.path() / "new", "b"), std::nullopt);
  EXPECT_EQ(ReadFile(folder.path() / "new"), "ab");
  // Appending creates a file but not its folder; that failure must not be taken for something in
  // the file's place.
  const std::optional<AppendFailure> nowhere = AppendToRegularFile(folder.path() / "no folder" / "file", "a");
  ASSERT_TRUE(nowhere);
  EXPECT_FALSE(nowhere->isNoFile);
}

}  // namespace
}  // namespace quillory
