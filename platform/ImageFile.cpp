/*
 * Reads a picture file into memory, refuses it with a warning unless it decodes to at least one
 * pixel, and decodes the kept bytes anew on each call.
 */
#include "platform/ImageFile.h"

#include <SDL_image.h>

#include "platform/PictureHeader.h"
#include "platform/WholeFile.h"

namespace platform {

std::shared_ptr<const ImageFile> ImageFile::read(const std::filesystem::path& path, const Warn& warn) {
  const auto refuse = [&](const std::string& problem) {
    warn("The picture " + path.string() + " " + problem);
    return nullptr;
  };
  auto image = std::make_shared<ImageFile>();
  WholeFile file = readWholeFile(path, largestPictureFile);
  // `refuse` puts its own space after the path, so the first character of the problem is dropped.
  if (!file.bytes) return refuse(file.problem.substr(1));
  if (const std::optional<std::string> problem = pictureProblem(*file.bytes)) return refuse(*problem);
  image->bytes_ = std::move(*file.bytes);
  // Decoded here only to learn the size and to prove the picture whole; the surface is let go of
  // on return.
  const Surface pixels = image->decode();
  if (!pixels) return refuse(std::string("is damaged: ") + IMG_GetError());
  if (pixels->w == 0 || pixels->h == 0) return refuse("claims no pixels");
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
