#include "platform/FileStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <pugixml.hpp>
#include <system_error>

#include "platform/AppFolder.h"
#include "platform/Sdl.h"

namespace platform {
namespace {

constexpr std::string_view temporaryMark = ".XXXXXX";

std::string reason(int error) { return std::generic_category().message(error); }

/// What a run that was ended while it saved left of its temporary file. Were two runs to save at once, the one that
/// finishes last would win all the same.
void removeLeftovers(const std::filesystem::path& path) {
  const std::string leftover = path.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == leftover.size() + temporaryMark.size() - 1 && name.starts_with(leftover)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

/// By way of a temporary file, so that a crash or a full disk leaves the old one whole. Why it failed, if it did.
std::optional<std::string> replace(const std::filesystem::path& path, const pugi::xml_document& document) {
  removeLeftovers(path);
  std::string temporary = path.string() + std::string(temporaryMark);
  const int descriptor = mkstemp(temporary.data());
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
  if (!file) return reason(errno);
  pugi::xml_writer_file writer(file);
  document.save(writer);
  const bool written = std::fflush(file) == 0 && !std::ferror(file) && fsync(descriptor) == 0;
  int problem = written ? 0 : errno;
  if (std::fclose(file) != 0 && problem == 0) problem = errno;
  if (problem == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) return std::nullopt;
  if (problem == 0) problem = errno;
  std::remove(temporary.c_str());
  return reason(problem);
}

}  // namespace

std::filesystem::path FileStore::userFolder() {
  const Handle<char, SDL_free> path(SDL_GetPrefPath("", "quillora"));
  return path ? path.get() : "";
}

std::optional<std::string> FileStore::read(const std::string& store, const std::string& key) {
  const Values& all = values(store);
  const auto found = all.find(key);
  return found == all.end() ? std::nullopt : std::optional(found->second);
}

void FileStore::write(const std::string& store, const std::string& key, const std::string& value) {
  values(store)[key] = value;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("store");
  for (const auto& [name, text] : values(store)) {
    pugi::xml_node entry = root.append_child("entry");
    entry.append_attribute("key") = name.c_str();
    entry.append_attribute("value") = text.c_str();
  }
  const std::optional<std::string> problem = folder_.empty()
                                                 ? std::optional<std::string>("there is no folder for the app's data")
                                                 : replace(fileOf(store), document);
  if (problem) warn_("Cannot save " + fileOf(store).string() + ": " + *problem);
}

FileStore::Values& FileStore::values(const std::string& store) {
  const auto [place, isNew] = stores_.try_emplace(store);
  pugi::xml_document document;
  if (isNew && !folder_.empty() && document.load_string(readFile(fileOf(store)).value_or("").c_str())) {
    for (const pugi::xml_node entry : document.child("store").children("entry")) {
      place->second[entry.attribute("key").value()] = entry.attribute("value").value();
    }
  }
  return place->second;
}

}  // namespace platform
