/*
 * Draws a cream sheet with a percentage at its centre, starting from zero.
 */
#include "book/GUILoader.h"

#include "stage/Shapes.h"

namespace book {

using namespace stage;

GUILoader::GUILoader(float width, float height) : Node("loader") {
  const Rect sheet{0, 0, width, height};
  add<Fill>(sheet, palette::cream);
  txt_value = &add<Text>("", TextStyle{.size = 30}, sheet.centre());
  setProgress(0);
}

// Rounds to the nearest whole number, so 41.6 shows as 42%.
void GUILoader::setProgress(float percent) { txt_value->text = std::to_string(std::lround(percent)) + "%"; }

}  // namespace book
