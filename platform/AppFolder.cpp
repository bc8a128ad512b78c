#include "platform/AppFolder.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/ImageFile.h"
#include "platform/ModuleFile.h"
#include "platform/Sdl.h"

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

AppFolder AppFolder::ofThisProgram() {
  const Handle<char, SDL_free> path(SDL_GetBasePath());
  if (!path) throw sdlError("Cannot find the app's folder");
  return AppFolder(path.get());
}

stage::Manifest AppFolder::readManifest() const {
  const std::filesystem::path path = picture("manifest.txt");
  const std::optional<std::string> text = readFile(path);
  if (!text) throw stage::MissingAsset("Cannot read " + path.string());
  return stage::Manifest::parse(*text);
}

std::optional<std::string> AppFolder::readText(const std::string& path) { return readFile(root_ / path); }

std::shared_ptr<const stage::Image> AppFolder::readImage(const std::string& path) {
  return ImageFile::read(root_ / path);
}

void* AppFolder::findInModule(const std::string& file, const std::string& symbol) {
  static std::map<std::filesystem::path, void*> loaded;
  const std::filesystem::path path = root_ / file;
  void*& module = loaded[path];
  if (!module && isIntactModule(path)) module = SDL_LoadObject(path.c_str());
  return module ? SDL_LoadFunction(module, symbol.c_str()) : nullptr;
}

}  // namespace platform
