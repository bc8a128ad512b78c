#include "platform/FileStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <pugixml.hpp>
#include <system_error>

#include "platform/Sdl.h"
#include "platform/WholeFile.h"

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

FileStore FileStore::forThisUser(Warn warn) {
  const Handle<char, SDL_free> path(SDL_GetPrefPath("", "quillora"));
  // Which folder it would have been, and why it is not, as SDL tells: no home folder, or one that cannot be written.
  if (!path) return {"", std::move(warn), SDL_GetError()};
  return {path.get(), std::move(warn)};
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
  if (folder_.empty()) {
    warn_("Cannot save the store " + store + ": there is no folder for the app's data: " + whyNoFolder_);
    return;
  }
  if (const std::optional<std::string> problem = replace(fileOf(store), document)) {
    warn_("Cannot save " + fileOf(store).string() + ": " + *problem);
  }
}

FileStore::Values& FileStore::values(const std::string& store) {
  const auto [place, isNew] = stores_.try_emplace(store);
  if (!isNew || folder_.empty()) return place->second;
  // One that is missing or damaged counts as a first run, as does one that is far too large, which is said.
  const WholeFile file = readWholeFile(fileOf(store), largestListFile);
  if (file.tooLarge) warn_("The store " + fileOf(store).string() + file.problem + "; it counts as empty");
  pugi::xml_document document;
  if (file.bytes && document.load_string(file.bytes->c_str())) {
    for (const pugi::xml_node entry : document.child("store").children("entry")) {
      place->second[entry.attribute("key").value()] = entry.attribute("value").value();
    }
  }
  return place->second;
}

}  // namespace platform
