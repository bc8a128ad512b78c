#include "platform/ImageFile.h"

#include <SDL_image.h>

#include "platform/AppFolder.h"

namespace platform {

std::shared_ptr<const ImageFile> ImageFile::read(const std::filesystem::path& path) {
  auto image = std::make_shared<ImageFile>();
  image->bytes_ = readFile(path).value_or("");
  const Surface pixels = image->decode();
  if (!pixels || pixels->w == 0 || pixels->h == 0) return nullptr;
  image->width_ = pixels->w;
  image->height_ = pixels->h;
  static int imagesRead = 0;
  image->serial_ = ++imagesRead;
  return image;
}

Surface ImageFile::decode() const {
  return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), SDL_TRUE));
}

}  // namespace platform
