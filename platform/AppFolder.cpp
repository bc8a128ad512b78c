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
  return ImageFile::read(root_ / path, warn_);
}

void* AppFolder::findInModule(const std::string& file, const std::string& symbol) {
  static std::map<std::filesystem::path, void*> loaded;
  const std::filesystem::path path = root_ / file;
  void*& module = loaded[path];
  const auto refuse = [&](const std::string& problem) -> void* {
    warn_("The module " + path.string() + " " + problem);
    return nullptr;
  };
  if (!module) {
    if (const std::optional<std::string> problem = moduleProblem(path)) return refuse(*problem);
    module = SDL_LoadObject(path.c_str());
    if (!module) return refuse(std::string("cannot be loaded: ") + SDL_GetError());
  }
  void* found = SDL_LoadFunction(module, symbol.c_str());
  return found ? found : refuse("has no " + symbol);
}

}  // namespace platform
