#include "platform/FileStore.h"

#include <unistd.h>

#include <cstdio>
#include <pugixml.hpp>

#include "platform/AppFolder.h"
#include "platform/Sdl.h"

namespace platform {
namespace {

/// By way of a temporary file, so that a crash or a full disk leaves the old one whole.
bool replace(const std::filesystem::path& path, const pugi::xml_document& document) {
  std::string temporary = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
  if (!file) return false;
  pugi::xml_writer_file writer(file);
  document.save(writer);
  const bool written = std::fflush(file) == 0 && !std::ferror(file) && fsync(descriptor) == 0;
  if (std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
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
  if (folder_.empty() || !replace(fileOf(store), document)) warn_("Cannot save " + fileOf(store).string());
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
