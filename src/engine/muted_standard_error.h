// Mutes standard error for its scope. The system's sound and display libraries complain there about every device that
// they try and do not find, and offer no common way to stop it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace quillory {

class MutedStandardError {
 public:
  MutedStandardError() {
    if (original_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  const int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace quillory
