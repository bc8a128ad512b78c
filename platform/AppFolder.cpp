#include "platform/AppFolder.h"

#include <map>

#include "platform/ImageFile.h"
#include "platform/ModuleFile.h"
#include "platform/Sdl.h"
#include "platform/WholeFile.h"

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& path) { return readWholeFile(path).bytes; }

AppFolder AppFolder::ofThisProgram() {
  const Handle<char, SDL_free> path(SDL_GetBasePath());
  if (!path) throw sdlError("Cannot find the app's folder");
  return AppFolder(path.get());
}

stage::Manifest AppFolder::readManifest() const {
  const std::filesystem::path path = picture("manifest.txt");
  const std::optional<std::string> text = readFile(path);
  if (!text) throw stage::MissingAsset("Cannot read " + path.string());
  return stage::Manifest::parse(*text, path.string());
}

stage::TextFile AppFolder::readText(const std::string& path) {
  WholeFile file = readWholeFile(root_ / path, largestListFile);
  return {std::move(file.bytes), std::move(file.problem)};
}

std::shared_ptr<const stage::Image> AppFolder::readImage(const std::string& path) {
  std::filesystem::path file = root_ / path;
  // What the page list names lies in the app's folder, and may not lead out of it through a link, to a file or a
  // folder: that is found before the file is opened. The adverts' folder is named in full by the publisher.
  if (std::filesystem::path(path).is_relative()) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    // Where it cannot be found, opening it tells why.
    if (!error) {
      const std::filesystem::path within = real.lexically_relative(std::filesystem::canonical(root_, error));
      if (error || within.empty() || *within.begin() == "..") {
        warn_("The picture " + file.string() + " leads out of the app's folder, to " + real.string());
        return nullptr;
      }
      file = real;
    }
  }
  // Pages that show the same picture share it, which is then decoded once.
  std::weak_ptr<const ImageFile>& shared = pictures_[file];
  if (auto known = shared.lock()) return known;
  auto image = ImageFile::read(file, warn_);
  shared = image;
  return image;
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
