/*
 * Assembles props from pictures: an ingredient gets its words or its tint, while a dish, tray or
 * wrapper holds further things as named guests. The caller owns the result, and glazed passes on
 * the very ingredient it was given, so it can wrap labelled.
 */
#include "kitchen/props/Pantry.h"

#include <algorithm>

#include "stage/Text.h"

namespace kitchen::props {

Made labelled(std::string_view picture, std::string words, Food food, float tilt, float largest) {
  auto ingredient = std::make_unique<Ingredient>(picture, food, tilt);
  const Rect room = ingredient->area("label");
  auto& label = ingredient->add<stage::Text>(std::move(words), stage::TextStyle{.size = largest}, room.centre());
  const Rect box = label.localBox();
  // The box was measured at the size `largest`, so the new size is a share of that: words 60 wide
  // in an area 40 wide turn 15 into 10. The 1 keeps short words from growing past `largest`.
  label.style.size = largest * std::min({1.0F, room.width / box.width, room.height / box.height});
  return ingredient;
}

Made glazed(Made ingredient, Colour colour) {
  ingredient->colour("body", colour);
  return ingredient;
}

std::unique_ptr<Thing> eggs(int count, Colour dish) {
  auto thing = std::make_unique<Thing>("props/eggDish");
  thing->colour("body", dish);
  // Two eggs lie 36 apart, at -18 and 18. From three on they share 78, so three lie at -26, 0 and
  // 26, before the pose below draws them in by 0.85.
  const float apart = std::min(36.0F, 78.0F / static_cast<float>(count));
  for (int egg = 0; egg < count; ++egg) {
    const float x = apart * (static_cast<float>(egg) - static_cast<float>(count - 1) / 2);
    thing->hold("egg", std::make_unique<Thing>("props/egg"), Pose{x * 0.85F, thing->point("seat").y, 1, x * 0.6F});
  }
  return thing;
}

std::unique_ptr<Thing> eggTray(int count, Colour tray) {
  auto thing = std::make_unique<Thing>("props/eggTray");
  thing->colour("body", tray);
  for (int egg = 1; egg <= count; ++egg) {
    const std::string cup = "cup" + std::to_string(egg);
    thing->hold("egg" + std::to_string(egg), std::make_unique<Thing>("props/egg"),
                Pose{thing->point(cup).x, thing->point(cup).y});
  }
  return thing;
}

std::unique_ptr<Thing> creamCheese() {
  auto thing = std::make_unique<Thing>("props/creamCheese");
  thing->hold("cheese", std::make_unique<Thing>("food/block")).colour("food", rgb(0xfffbec));
  return thing;
}

std::unique_ptr<Thing> butter(Colour dish) {
  auto thing = std::make_unique<Thing>("props/dish");
  thing->colour("body", dish).hold("butter", std::make_unique<Thing>("food/butter"));
  return thing;
}

}  // namespace kitchen::props
