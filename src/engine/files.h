// Whole files, read and replaced in one go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

// What reading a file came to.
struct FileRead {
  enum class Outcome { Read, Missing, Refused };
  Outcome outcome = Outcome::Missing;
  std::string bytes;   // Read: the whole file, or its start when it is cut; else empty.
  std::string why;     // Refused, or cut: what is wrong with it, for the log, such as "is a named pipe, not a file".
  bool isCut = false;  // Read: the file is larger than the bound, and `bytes` are as many of its first as it allows.
};

// What becomes of a regular file that is larger than the bound.
enum class WhenLarger { Refuse, ReadItsStart };

// Reads a whole file when it is a regular file of at most `most_bytes`. Nothing can make it wait or read without end:
// a named pipe, a device, a folder or a link that leads round in a circle is refused without a byte read, and so is a
// file that is larger, unless its start is asked for. A missing file, or one under a path through something that is no
// folder, is Missing.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t most_bytes,
                         WhenLarger larger = WhenLarger::Refuse);

// Bound enough for the installation's own files, which the game does not expect to find damaged. A file of the data
// folder is read with a bound that fits its own use.
inline constexpr std::uintmax_t kLargestInstalledFile = 64 * 1024 * 1024;

// The file's bytes as ReadRegularFile reads them, or nothing when it is missing or refused.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::uintmax_t most_bytes = kLargestInstalledFile);

// Why an append did not write everything.
struct AppendFailure {
  std::string why;
  // What stands at the path is something that ReadRegularFile refuses, and it is left as it was.
  bool isNoFile = false;
};

// Adds the bytes to the end of a regular file, made when missing, without waiting on what is no file.
std::optional<AppendFailure> AppendToRegularFile(const std::filesystem::path& path, std::string_view bytes);

// Replaces the file so that, whenever the process dies, the old bytes or the new are left. Makes the folder if need
// be. Throws std::runtime_error when it fails, and also, leaving it as it is, when there is something at the path
// that ReadRegularFile would refuse.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quillory
