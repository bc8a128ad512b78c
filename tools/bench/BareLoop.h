#pragma once

#include <SDL.h>

#include <filesystem>

/// SDL alone, with nothing of the app, as the measure of what the app adds.
namespace bench {

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;

/// Waits until the renderer has finished what it was asked to draw, as a display would before showing it.
void finishDrawing(SDL_Renderer& renderer);

/// The mean milliseconds of a frame that draws one picture over the whole screen, offscreen, after a first frame that
/// sets up the driver (which the app's start pays for, and its frames do not).
double meanPictureFrame(const std::filesystem::path& picture, int frames);

/// Opens an empty window offscreen and presents its first frame.
void showEmptyWindow();

}  // namespace bench
