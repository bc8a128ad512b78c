#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bench/Screen.h"

/// The runs of the app that the figures come from.
namespace bench {

/// The 99th percentile of some frames' milliseconds.
double percentile99(std::vector<double> frames);
double median(std::vector<double> frames);

/// The seconds of a game's whole careful play, from the splash back to the book, with no pictures.
double autoplaySeconds(const std::string& game);

struct PlayedGame {
  /// The milliseconds of each frame of each level, by its number.
  std::map<std::string, std::vector<double>> levels;
  /// The longest frame of all, which is one that starts a level or changes the scene.
  double longestFrame = 0;
  /// The screen, and the level, on which it ended.
  std::string longestFrameAt;
};

/// Plays a game from wherever the app is, through its final screen and back to the book, drawing every frame.
PlayedGame playDrawn(harness::App& app, Screen& screen, const std::string& game);
/// The milliseconds of each frame of some pages turned by dragging their corners.
std::vector<double> curlPages(harness::App& app, Screen& screen, int pages);
/// Says no to the popup that asks for a rating, if it shows.
void closePopup(harness::App& app, Screen& screen);
/// Frames drawn while the book lies still for this long.
int framesDrawnAtRest(Screen& screen, int ticks);
/// Enters a game, plays some of it and leaves with Back, drawing every frame.
void visit(harness::App& app, Screen& screen, const std::string& game);
/// Leaves the game with Back, back to the book with its pictures all made.
void leave(harness::App& app, Screen& screen, const std::string& game);

}  // namespace bench
