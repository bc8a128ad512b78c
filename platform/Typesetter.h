#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/AppFolder.h"
#include "platform/Pixels.h"
#include "stage/Text.h"

namespace platform {

/// Turns text into pixels with the app's two fonts.
class Typesetter {
 public:
  /// Throws MissingAsset if a font cannot be read.
  explicit Typesetter(const AppFolder& folder);

  /// The lines break in the same places at every resolution.
  Pixels set(const std::string& text, const stage::TextStyle& style, float pixelsPerUnit);

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };
  using Font = Handle<TTF_Font, TTF_CloseFont>;

  /// Reads the whole file into `bytes`, from which the font is read as it is used.
  static Font open(const std::filesystem::path& file, std::string& bytes);

  Library library_;
  std::string labelBytes_;
  std::string titleBytes_;
  Font label_;
  Font title_;
};

}  // namespace platform
