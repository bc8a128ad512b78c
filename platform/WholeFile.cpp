/*
 * Reads a regular file into memory within a limit of size, and tells in the result why a file was
 * refused. The path is checked before it is opened and the opened file again after, and then its
 * bytes are read in chunks, with the limit tested after each.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  int number() const { return number_; }

 private:
  int number_;
};

WholeFile unreadable(int error) { return {.problem = " cannot be read: " + std::generic_category().message(error)}; }

WholeFile noRegularFile() { return {.problem = " cannot be read: it is no regular file"}; }

WholeFile tooLarge(const std::string& size, std::uintmax_t mostBytes) {
  return {.problem = " is " + size + " bytes, far more than any such file (at most " + std::to_string(mostBytes) + ")",
          .tooLarge = true};
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t mostBytes) {
  // A device or a pipe is not even opened, since opening some does something. Should one take the file's place
  // meanwhile, it is refused all the same, and not waited for.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return unreadable(errno);
  if (!S_ISREG(status.st_mode)) return noRegularFile();
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.number() < 0) return unreadable(errno);
  // Asked of the descriptor rather than the path, so the answer is about the very file that will
  // be read.
  if (fstat(file.number(), &status) != 0) return unreadable(errno);
  if (!S_ISREG(status.st_mode)) return noRegularFile();
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > mostBytes) return tooLarge(std::to_string(size), mostBytes);

  std::string bytes;
  // The size is only a first guess, since the file may change meanwhile; the loop goes on until
  // read() gives 0.
  bytes.reserve(size);
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    const ssize_t count = read(file.number(), chunk.data(), chunk.size());
    // A signal broke in before anything was read, so the read is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return unreadable(errno);
    // An empty file gives an empty string, which differs from a failure, where bytes holds no
    // value.
    if (count == 0) return {.bytes = std::move(bytes)};
    bytes.append(chunk.data(), static_cast<size_t>(count));
    // It grew while it was read.
    if (bytes.size() > mostBytes) return tooLarge("more than " + std::to_string(mostBytes), mostBytes);
  }
}

}  // namespace platform
