/*
 * Shows one picture layer per frame, with frames in pairs: odd at rest, even pressed.
 */
#include "book/ButtonClip.h"

namespace book {

using namespace stage;

ButtonClip::ButtonClip(std::string name, std::string_view picture, Point at)
    : Clip(std::move(name)), look_(add<Picture>(picture)), area_(look_.info().layers.front().box) {
  moveTo(at);
  pointerChildren = false;
  handCursor = true;
  // Scaling works from the pivot, so a pressed button shrinks toward its middle.
  look_.pivot = area_.centre();
  extendTo(static_cast<int>(look_.children().size()));
  stop();
}

void ButtonClip::showPressed(float scale) {
  // Frame 3 goes to 4; a repeated press at 4 changes nothing.
  if (currentFrame() % 2 == 1) nextFrame();
  look_.setScale(scale);
}

void ButtonClip::showReleased() {
  if (currentFrame() % 2 == 0) prevFrame();
  look_.setScale(1);
}

void ButtonClip::onArrival() {
  int frame = 0;
  for (const auto& layer : look_.children()) layer->visible = ++frame == currentFrame();
}

}  // namespace book
