/*
 * Builds small drawings and starts simple motions for screens. The builders return nodes that the
 * caller owns and has still to add to a scene, while popIn and sway act on a node that already
 * exists. Icons and motions go through the current stage, so it must be there first.
 */
#include "kitchen/screens/Artwork.h"

#include "stage/Stage.h"

namespace kitchen::artwork {

using stage::Picture;
using stage::Property;
using stage::Text;
using stage::TextStyle;

std::unique_ptr<Node> icon(std::string_view name) {
  return std::make_unique<stage::Sprite>(stage::current().manifest().picture("screens/icons").layer(name));
}

std::unique_ptr<Picture> themed(std::string_view picture, const Theme& theme, Point at) {
  auto drawing = std::make_unique<Picture>(picture, at);
  drawing->colour("strong", theme.strong).colour("pale", theme.pale);
  return drawing;
}

std::unique_ptr<Node> fitted(std::unique_ptr<Node> drawing, Rect frame) {
  const Rect box = drawing->drawnBox();
  const float scale = std::min(frame.width / box.width, frame.height / box.height);
  // Scaling about the box's centre leaves that centre in place, so the move is just the way from
  // there to the frame's centre. A box 100 by 50 in a frame 50 by 50 gets the scale 0.5; a smaller
  // drawing is enlarged. The box must have a width and a height.
  drawing->pivot = box.centre();
  drawing->setScale(scale).moveTo(frame.centre() - box.centre());
  return drawing;
}

std::unique_ptr<Node> fitted(std::string_view picture, Rect frame) {
  return fitted(std::make_unique<Picture>(picture), frame);
}

std::unique_ptr<Text> label(std::string text, float size, Point at, stage::Align align) {
  return std::make_unique<Text>(std::move(text), TextStyle{.size = size, .align = align}, at);
}

std::unique_ptr<Text> lettering(std::string text, float size, Point at, Colour colour) {
  const TextStyle style{.font = stage::Font::title, .size = size, .colour = colour, .outline = 1 + size / 18};
  return std::make_unique<Text>(std::move(text), style, at);
}

std::unique_ptr<Node> badge(int number, const Theme& theme, Point at) {
  auto disc = themed("screens/badge", theme, at);
  disc->add<Text>(std::to_string(number), TextStyle{.size = 19, .colour = palette::white, .outline = 1.5F});
  return disc;
}

void addFigure(Node& panel, std::string caption, std::string fieldName, int figure, Rect line) {
  panel.add(label(std::move(caption), line.height, line.at(0, 0.5F), stage::Align::left));
  panel.add(label(std::to_string(figure), line.height, line.at(1, 0.5F), stage::Align::right)).name =
      std::move(fieldName);
}

std::unique_ptr<Node> prize(int grade) {
  constexpr std::array pictures{"screens/prizeCup", "screens/prizeMedal", "screens/prizeRosette"};
  // Grades run from 1, the cup, to 3, the rosette; with any other, 0 included, at() throws.
  return std::make_unique<Picture>(pictures.at(static_cast<size_t>(grade - 1)));
}

void popIn(Node& node, float delay) {
  // Read before the node is shrunk, since it is the size to grow back to. Call this while the node
  // has its full scale; its width scale serves for both directions.
  const float size = node.scaleX;
  node.setScale(0);
  stage::current().tweens().start(
      node, {.property = Property::scale, .to = size, .seconds = 0.4F, .delay = delay, .easing = ease::backOut});
}

void sway(Node& node, Property property, float from, float to, int frames) {
  stage::current().tweens().start(
      node, {.property = property, .from = from, .to = to, .frames = frames, .easing = ease::quadInOut, .yoyo = true});
}

std::unique_ptr<Node> twinkles(const std::vector<Point>& points) {
  auto sky = std::make_unique<Node>();
  sky->decoration = true;
  int frames = 17;
  // The frame counts go 21, 25, 29 and so on, so that neighbouring twinkles drift out of step.
  for (const Point point : points) sway(sky->add(icon("twinkle")).moveTo(point), Property::scale, 1, 0.3F, frames += 4);
  return sky;
}

}  // namespace kitchen::artwork
