#include "tools/bench/Memory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>

namespace bench {

double megabytes(const std::string& field) {
  // Freed memory that the allocator still holds would count as the process's.
  if (field == "VmRSS") malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field + ':')) continue;
    std::istringstream words(line.substr(field.size() + 1));
    double kilobytes = 0;
    words >> kilobytes;
    return kilobytes / 1024;
  }
  return 0;
}

}  // namespace bench
