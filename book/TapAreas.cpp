/*
 * Lays four hit areas over the recipes once and renames them for each spread. The constructor adds
 * them in the order of `places`, and nameAfter() relies on that order to pair a child with its
 * name in `gamesBySpread`.
 */
#include "book/TapAreas.h"

#include <array>
#include <map>

#include "stage/Shapes.h"

namespace book {

using namespace stage;

namespace {

/// Upper left, lower left, upper right, lower right. They stop short of the pages' hot corners.
constexpr std::array<Rect, 4> places{
    {{135, 50, 257, 188}, {135, 242, 257, 188}, {408, 50, 257, 188}, {408, 242, 257, 188}}};

// Keyed by the number passed to nameAfter(); an empty name stands for a place without a game.
const std::map<int, std::array<const char*, places.size()>> gamesBySpread{
    {2, {"", "", "BananaCake", "CandyCake"}},
    {4, {"Cupcakes", "DarkChocolateCake", "EasterNestCake", "LemonCake"}},
    {6, {"MeatloafCake", "ZadezudIzoDireRire", "OreoCheeseCake", "RedVelvetCupcake"}},
    {8, {"StrawberryCake", "AppleCake", "ShamrockCake", "FlowerCupcakes"}},
    {10, {"KiteCake", "BlueberryMuffins", "Brownies", "ChocolatePeanutButterCake"}},
    {12, {"PizzaCupcakes", "VedazadEdizorIrur", "", ""}},
};

}  // namespace

TapAreas::TapAreas() : Node("tapAreas") {
  for (const Rect& place : places) add<HitArea>("", place);
}

Rect TapAreas::span() {
  Rect span = places.front();
  for (const Rect& place : places) span = span.united(place);
  return span;
}

// A spread that is not in the map, such as 3, clears the four names and hand cursors, so no target
// of the last spread lingers.
void TapAreas::nameAfter(int spread) {
  const auto games = gamesBySpread.find(spread);
  for (size_t i = 0; i < places.size(); ++i) {
    Node& area = *children().at(i);
    area.name = games == gamesBySpread.end() ? "" : games->second.at(i);
    area.handCursor = !area.name.empty();
  }
}

}  // namespace book
