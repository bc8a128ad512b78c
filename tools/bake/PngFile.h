#pragma once

#include <SDL.h>

#include <filesystem>

namespace bake {

/// Writes a picture of format SDL_PIXELFORMAT_RGBA32 as an 8-bit RGBA PNG with no row filters.
///
/// The art is flat colour, which deflate packs smaller unfiltered than with the filters that predict a pixel from its
/// neighbours; and unfiltered rows are what the app decodes quickest, three times as fast as a screen's backdrop with
/// those filters.
void savePng(const SDL_Surface& picture, const std::filesystem::path& png);
/// Reads a PNG and writes it again as `savePng` does.
void repackPng(const std::filesystem::path& png);

}  // namespace bake
