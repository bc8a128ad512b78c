/*
 * Shows the bag's states by fading between layers of one picture while their widths change.
 * Opening and tying both write to "openBack" and "front", so the later call decides how those
 * look.
 */
#include "kitchen/props/PipingBag.h"

#include <algorithm>

namespace kitchen {
namespace {

/// One look changes into the next by taking its width while it fades.
void pose(Node& look, float strength, float width) {
  look.visible = strength > 0;
  // Doubled, so that halfway through both looks are opaque: at 0.25 the incoming one has alpha 0.5
  // while the outgoing one still has 1.
  look.alpha = std::min(2 * strength, 1.0F);
  look.scaleX = width;
}

}  // namespace

void PipingBag::setOpened(float opened) {
  pose(layer("flat"), 1 - opened, blend(1, 1.5F, opened));
  for (const char* part : {"openBack", "front"}) pose(layer(part), opened, blend(0.65F, 1, opened));
}

void PipingBag::setLevel(float level) {
  // The base goes first, because surface() and empty() read the level it stores.
  Vessel::setLevel(level);
  const Rect whole = layer("filling").info().box;
  layer("filling").visible = !empty();
  layer("filling").mask = stage::corners({whole.x, surface().centre().y, whole.width, whole.height});
}

void PipingBag::setFood(Food food) {
  Vessel::setFood(food);
  colour("filling", food.colour);
}

void PipingBag::setTied(float tied) {
  for (const char* part : {"openBack", "filling", "front"}) pose(layer(part), 1 - tied, blend(1, 0.75F, tied));
  pose(contents(), 1 - tied, blend(1, 0.75F, tied));
  for (const char* part : {"tiedFilling", "tied"}) pose(layer(part), tied, 1);
}

}  // namespace kitchen
