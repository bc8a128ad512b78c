#include "platform/ModuleFile.h"

#include <link.h>

#include <fstream>

namespace platform {
namespace {

template <class Record>
bool readAt(std::ifstream& file, std::uintmax_t offset, Record& record) {
  return file.seekg(static_cast<std::streamoff>(offset)).read(reinterpret_cast<char*>(&record), sizeof record).good();
}

}  // namespace

bool isWholeModule(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  ElfW(Ehdr) header{};
  if (error || !readAt(file, 0, header)) return false;
  for (size_t index = 0; index < header.e_phnum; ++index) {
    ElfW(Phdr) segment{};
    if (!readAt(file, header.e_phoff + index * sizeof segment, segment)) return false;
    if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) return false;
  }
  return true;
}

}  // namespace platform
