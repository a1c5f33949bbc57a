/*
 * Reads, appends to and replaces whole files, and turns away whatever is not a regular file.
 * Reading and appending go through OpenFile, which opens without blocking and then checks the type
 * on the descriptor itself, so what was checked is what gets used. Replacing checks the path first
 * and leaves the writing to GLib. Reads and appends return their failures with a reason, while a
 * failed replacement throws.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace quillory {
namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;

std::string WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  return "is not a regular file";
}

constexpr const char* kLinkCircle = "is a link that leads round in a circle";

// ENOTDIR means that a part of the path before its end is no folder, so nothing can exist there.
bool IsMissingError(int error) { return error == ENOENT || error == ENOTDIR; }

// A file opened to be read or written whole, or why not.
class OpenFile {
 public:
  // Opened without waiting: a named pipe opens at once for reading, and fails at once for writing while nobody reads
  // it; either way it is then refused by its type, before anything is read or written.
  OpenFile(const std::filesystem::path& path, int flags)
      : fd_(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644)) {
    struct stat status {};
    if (fd_ < 0) {
      // Copied at once, because the stat call below can overwrite errno.
      const int error = errno;
      if (IsMissingError(error)) {
        is_missing_ = true;
      } else if (error == ELOOP) {
        Refuse(kLinkCircle);
      } else if (error == EISDIR) {
        Refuse(WhatItIs(S_IFDIR));  // Opened for writing.
      } else if (error == ENXIO && stat(path.c_str(), &status) == 0) {
        Refuse(WhatItIs(status.st_mode));  // A named pipe that nobody reads, or a socket.
      } else {
        why_ = std::string("cannot be opened: ") + std::strerror(error);
      }
    } else if (fstat(fd_, &status) != 0) {
      why_ = std::string("cannot be looked at: ") + std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
      Refuse(WhatItIs(status.st_mode));
    } else {
      size_ = static_cast<std::uintmax_t>(status.st_size);
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    // A refused file may still hold a descriptor, so this goes by `fd_` and not by IsOpen.
    if (fd_ >= 0) close(fd_);
  }

  bool IsOpen() const { return why_.empty() && !is_missing_; }
  bool IsMissing() const { return is_missing_; }
  bool IsNoFile() const { return is_no_file_; }
  const std::string& why() const { return why_; }
  int fd() const { return fd_; }
  std::uintmax_t size() const { return size_; }

 private:
  // For things of the wrong kind. Plain failures, such as a lack of permission, set `why_` alone,
  // so that AppendToRegularFile can tell its caller which of the two it was.
  void Refuse(std::string why) {
    why_ = std::move(why);
    is_no_file_ = true;
  }

  int fd_;
  bool is_missing_ = false;
  bool is_no_file_ = false;
  std::string why_;
  std::uintmax_t size_ = 0;
};

FileRead Refused(std::string why) { return {FileRead::Outcome::Refused, "", std::move(why)}; }

std::string TooLarge(std::uintmax_t most_bytes) {
  return "is larger than the " + std::to_string(most_bytes) + " bytes that such a file may hold";
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t most_bytes, WhenLarger larger) {
  const OpenFile file(path, O_RDONLY);
  // A default FileRead has the outcome Missing.
  if (file.IsMissing()) return {};
  if (!file.IsOpen()) return Refused(file.why());
  // Spares reading a file that is already known to be too large; one that grows later is caught in
  // the loop.
  if (file.size() > most_bytes && larger == WhenLarger::Refuse) return Refused(TooLarge(most_bytes));
  FileRead read{FileRead::Outcome::Read};
  // Reserves no more than the file's present size, however generous the bound.
  read.bytes.reserve(static_cast<std::size_t>(std::min(file.size(), most_bytes)));
  // The file may grow while it is read, so the bound holds for what is read, not only for what fstat said.
  char chunk[kReadChunkBytes];
  for (;;) {
    const ssize_t count = ::read(file.fd(), chunk, sizeof chunk);
    if (count == 0) return read;
    // A signal came before any data, so the read is simply tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Refused(std::string("cannot be read: ") + std::strerror(errno));
    // Cannot wrap below zero, since `bytes` never grows past the bound. With a bound of 100000 and
    // a file of 150000, the first chunk takes 65536 and leaves room for 34464, which is all that
    // is kept of the second. A file of exactly the bound passes, as the next read returns 0.
    const std::size_t room = static_cast<std::size_t>(most_bytes) - read.bytes.size();
    if (static_cast<std::size_t>(count) > room) {
      if (larger == WhenLarger::Refuse) return Refused(TooLarge(most_bytes));
      read.bytes.append(chunk, room);
      read.isCut = true;
      read.why = TooLarge(most_bytes);
      return read;
    }
    read.bytes.append(chunk, static_cast<std::size_t>(count));
  }
}

// Larger files are refused here, so a result is never a cut one. The reason for an empty result is
// lost; call ReadRegularFile where it matters.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t most_bytes) {
  FileRead read = ReadRegularFile(path, most_bytes);
  if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
  return std::move(read.bytes);
}

std::optional<AppendFailure> AppendToRegularFile(const std::filesystem::path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT);
  // O_CREAT makes a missing file but not its folder, so a missing path here means the folder.
  if (file.IsMissing()) return AppendFailure{"cannot be made, for its folder is missing"};
  if (!file.IsOpen()) return AppendFailure{file.why(), file.IsNoFile()};
  while (!bytes.empty()) {
    // One call may take only part of the bytes; the rest goes round again. If a later call fails,
    // what was already written stays in the file.
    const ssize_t count = write(file.fd(), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return AppendFailure{std::string("cannot be written: ") + std::strerror(errno)};
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return std::nullopt;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  // Checked first because GLib puts the new file in place by renaming, which could replace a pipe
  // or a socket. A link is judged by what it leads to.
  struct stat status {};
  std::string refused;
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ELOOP) refused = kLinkCircle;  // Any other failure is the write's to report.
  } else if (!S_ISREG(status.st_mode)) {
    refused = WhatItIs(status.st_mode);
  }
  if (!refused.empty()) throw std::runtime_error(path.string() + " " + refused + ", so it is left as it is");
  std::error_code reported_by_the_write;
  // With an error code this does not throw. If the folder cannot be made, the write below fails
  // and says why.
  std::filesystem::create_directories(path.parent_path(), reported_by_the_write);
  GError* error = nullptr;
  // An empty view may have a null data pointer, so a literal stands in for it. The length is
  // passed along, so the bytes need no closing null.
  if (g_file_set_contents_full(path.c_str(), bytes.empty() ? "" : bytes.data(), static_cast<gssize>(bytes.size()),
                               G_FILE_SET_CONTENTS_CONSISTENT, 0644, &error)) {
    return;
  }
  // Frees the GError once the exception has copied its message.
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw std::runtime_error(error->message);
}

}  // namespace quillory
