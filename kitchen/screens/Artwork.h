#pragma once

#include "kitchen/screens/ScreenRules.h"
#include "stage/Picture.h"
#include "stage/Text.h"
#include "stage/Tweens.h"

/// The small pieces that every screen is drawn from.
namespace kitchen::artwork {

/// A layer of "screens/icons".
std::unique_ptr<Node> icon(std::string_view name);
/// A picture whose slots "strong" and "pale" have the game's colours.
std::unique_ptr<stage::Picture> themed(std::string_view picture, const Theme& theme, Point at = {});
/// The drawing, as large as fits the frame and in its middle.
std::unique_ptr<Node> fitted(std::unique_ptr<Node> drawing, Rect frame);
std::unique_ptr<Node> fitted(std::string_view picture, Rect frame);

std::unique_ptr<stage::Text> label(std::string text, float size, Point at, stage::Align align = stage::Align::centre);
/// Outlined letters in the title font.
std::unique_ptr<stage::Text> lettering(std::string text, float size, Point at, Colour colour = palette::cream);
/// A number on a disc.
std::unique_ptr<Node> badge(int number, const Theme& theme, Point at);

/// Adds to `panel` a caption at the left end of a line, and a figure in a text field of this name at its right end.
void addFigure(Node& panel, std::string caption, std::string fieldName, int figure, Rect line);
/// The prize for a grade from 1 (the best) to 3.
std::unique_ptr<Node> prize(int grade);

/// Grows from nothing to its present size.
void popIn(Node& node, float delay = 0);
/// Swings a property between two values without end.
void sway(Node& node, stage::Property property, float from, float to, int frames);
/// Stars that twinkle at these points.
std::unique_ptr<Node> twinkles(const std::vector<Point>& points);

}  // namespace kitchen::artwork
