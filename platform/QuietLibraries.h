#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Shuts standard error while it lasts. The system's libraries write many lines there as they look for a device
/// that is not present; the app says so itself, in one.
class QuietLibraries {
 public:
  QuietLibraries() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;
  ~QuietLibraries() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

}  // namespace platform
