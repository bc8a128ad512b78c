/*
 * Has rsvg-convert turn an SVG into a PNG, then measures and trims such a picture. The Raster
 * constructor scans the pixels once for the box that holds everything drawn and for whether that
 * box is wholly opaque; the shape and the saved cut both rest on these. It refuses a picture with
 * nothing drawn, so the box is at least one pixel each way.
 */
#include "tools/bake/Raster.h"

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "stage/Manifest.h"
#include "tools/bake/PngFile.h"

namespace bake {

using stage::SpriteInfo;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void render(const std::filesystem::path& svg, const std::filesystem::path& png) {
  std::vector<std::string> words{"rsvg-convert", "--zoom=" + std::to_string(SpriteInfo::bakeScale),
                                 "--stylesheet=" + std::string(QUILLORA_STYLE_SHEET), "--output=" + png.string(),
                                 svg.string()};
  // These point into the words, which must not change before the spawn, and the list has to end in
  // a null. No shell is involved, so spaces in a path need no quoting.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("rsvg-convert failed on " + svg.string());
  }
}

Raster::Raster(const std::filesystem::path& png) : pixels_(nullptr, SDL_FreeSurface) {
  const Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
  if (loaded) pixels_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!pixels_) throw std::runtime_error(SDL_GetError());

  int solid = 0;
  // The corners start beyond the opposite edges, so the first drawn pixel sets both, and a high.x
  // still at -1 means there was none.
  SDL_Point low{pixels_->w, pixels_->h};
  SDL_Point high{-1, -1};
  for (int y = 0; y < pixels_->h; ++y) {
    for (int x = 0; x < pixels_->w; ++x) {
      const int alpha = alphaAt(x, y);
      if (alpha == 0) continue;
      solid += alpha == SDL_ALPHA_OPAQUE ? 1 : 0;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  if (high.x < 0) throw std::runtime_error(png.filename().string() + " has nothing drawn in it");
  drawn_ = {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
  // No opaque pixel lies outside the box, so the two numbers agree only if every pixel inside it
  // is opaque.
  opaque_ = solid == drawn_.w * drawn_.h;
}

int Raster::alphaAt(int x, int y) const {
  return static_cast<const Uint8*>(pixels_->pixels)[y * pixels_->pitch + x * 4 + 3];
}

std::string Raster::shape() const {
  constexpr int cells = SpriteInfo::shapeCells;
  constexpr int faintestThatCounts = 32;
  std::array<unsigned, cells> rows{};
  for (int y = 0; y < drawn_.h; ++y) {
    for (int x = 0; x < drawn_.w; ++x) {
      if (alphaAt(drawn_.x + x, drawn_.y + y) < faintestThatCounts) continue;
      // As x is less than the width, the cell stays in range: with 8 cells and a box 100 wide, x =
      // 99 gives 792 / 100 = 7. Bit 0 is the leftmost column.
      rows.at(static_cast<size_t>(y * cells / drawn_.h)) |= 1U << (x * cells / drawn_.w);
    }
  }
  std::ostringstream text;
  for (const unsigned row : rows) text << ' ' << std::hex << row;
  return text.str();
}

void Raster::save(const std::filesystem::path& png) const {
  const int border = opaque_ ? 0 : SpriteInfo::padding;
  const Surface cut(
      SDL_CreateRGBSurfaceWithFormat(0, drawn_.w + 2 * border, drawn_.h + 2 * border, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_Rect inside{border, border, drawn_.w, drawn_.h};
  // Blending would mix half-clear pixels with the empty target; this copies their colour and alpha
  // unchanged.
  SDL_SetSurfaceBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
  if (!cut || SDL_BlitSurface(pixels_.get(), &drawn_, cut.get(), &inside) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  savePng(*cut, png);
}

}  // namespace bake
