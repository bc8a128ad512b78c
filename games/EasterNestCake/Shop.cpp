/*
 * Lays out the shop: where its doors, goods and counter slots are, and which goods belong to the
 * recipe. Doors and goods both take their places from the same cupboard and fridge rectangles, so
 * moving a rectangle moves its door and what stands behind it together. The level class adds
 * nothing of its own and hands the finished layout to its base, which plays it.
 */
#include "games/EasterNestCake/Shop.h"

#include "games/EasterNestCake/Sounds.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace easter {
namespace {

using namespace kitchen;
using namespace kitchen::props;

// Twelve cupboards in three rows of four, and a fridge of two doors beside them.
constexpr float left = 26;
constexpr float top = 96;
constexpr float width = 100;
constexpr float height = 92;
constexpr float gap = 6;
constexpr float fridgeLeft = 476;

// Numbers run from 1, row by row. Number 7 gives column 2 and row 1, so its box starts at x = 26 +
// 2 * 106 = 238 and y = 96 + 98 = 194.
Rect cupboard(int number) {
  const int column = (number - 1) % 4;
  const int row = (number - 1) / 4;
  return {left + static_cast<float>(column) * (width + gap), top + static_cast<float>(row) * (height + gap), width,
          height};
}

constexpr Rect freezer{fridgeLeft, top, width, 120};
// Starts at 222, one gap of 6 below the freezer, which ends at 96 + 120 = 216.
constexpr Rect fridge{fridgeLeft, top + 126, width, 158};

/// Where a thing stands in a cupboard: alone in its middle, or on its left or its right.
Point in(const Rect& box, float across = 0.5F) { return {box.x + box.width * across, box.bottom() - 8}; }

std::unique_ptr<Thing> thing(std::string_view picture) { return std::make_unique<Thing>(picture); }

// The eleven rows with `true` are things the recipe uses, as many as there are slots on the
// counter, so the two counts should change together. The other seven stand beside them as wrong
// choices. A place is worked out from its box: the sugar at 0.26 of cupboard 1 stands at x = 52, y
// = 180. The eggs are lifted by 76 so that they stand above the cream cheese in the same fridge.
std::vector<ShopItem> items() {
  return {
      {"sugar", [] { return powderedSugar(); }, "Powdered sugar", in(cupboard(1), 0.26F), true},
      {"butter", [] { return butter(); }, "Butter", in(freezer, 0.27F), true},
      {"eggs", [] { return eggTray(4, palette::sky); }, "Eggs", in(fridge) + Point{0, -76}, true, 0.75F},
      {"creamCheese", [] { return creamCheese(); }, "Cream cheese", in(fridge, 0.5F), true},
      {"oil", [] { return oil(); }, "Vegetable oil", in(cupboard(2), 0.26F), true},
      {"lemon", [] { return carton("Lemon\npudding", powder(rgb(0xfff1a0))); }, "Lemon pudding", in(cupboard(4)), true},
      {"vanilla", [] { return vanilla(); }, "Vanilla", in(cupboard(3), 0.26F), true},
      {"cakeMix", [] { return carton("Cake\nmix", powder(rgb(0xfff3d6)), palette::coral); }, "Cake mix",
       in(cupboard(5), 0.26F), true},
      {"cone", [] { return pipingBag(); }, "Piping bags", in(cupboard(8)), true},
      {"foodColorBox", [] { return foodColour(rgb(0xf2707f)); }, "Food colours", in(cupboard(7), 0.26F), true},
      {"decoration", [] { return jar("Choc\neggs", bits(rgb(0x8a5232)), palette::lilac); }, "Chocolate eggs",
       in(cupboard(10), 0.26F), true},
      {"StrawberryExtract", [] { return std::make_unique<Ingredient>("props/vanilla", liquid(rgb(0xe8466a)), 115); },
       "Strawberry extract", in(cupboard(3), 0.75F)},
      {"OliveOil", [] { return std::make_unique<Ingredient>("props/oilBottle", liquid(rgb(0x9bbb3a))); }, "Olive oil",
       in(cupboard(2), 0.75F)},
      {"WhiteSugar", [] { return sugar(); }, "White sugar", in(cupboard(1), 0.75F)},
      {"FlourPacket", [] { return flour(); }, "Flour", in(cupboard(5), 0.75F)},
      {"IcingColorBox", [] { return tub("Icing gel", whipped(rgb(0x62b8e6)), palette::sky); }, "Icing gel",
       in(cupboard(7), 0.75F)},
      {"Chocolate", [] { return thing("shop/chocolateBar"); }, "Dark chocolate", in(cupboard(10), 0.75F)},
      {"Cheese", [] { return thing("shop/cheese"); }, "Cheese", in(freezer, 0.74F)},
  };
}

std::vector<ShopDoor> doors() {
  // A market's odd cupboards: four kinds of door in six spring colours, no two alike side by side.
  const char* looks[] = {"shop/doorFlower", "shop/door", "shop/doorHeart", "shop/doorSlats"};
  const Colour paints[] = {rgb(0xffd566), rgb(0x8fd3b6), rgb(0xf7a8c0), rgb(0x9ed3f0), rgb(0xc9b0ee), rgb(0xffbe8f)};
  std::vector<ShopDoor> all;
  for (int number = 1; number <= 12; ++number) {
    const int column = (number - 1) % 4;
    const int row = (number - 1) / 4;
    // The row factors also keep a door unlike the one below it. Door 2 has look 1 and paint 1;
    // door 6, right under it, has look (1 + 3) % 4 = 0 and paint (1 + 2) % 6 = 3.
    all.push_back({.name = "shelf" + std::to_string(number),
                   .area = cupboard(number),
                   .look = looks[(column + 3 * row) % 4],
                   .paint = paints[(column + 2 * row) % 6]});
  }
  // The two cold doors give no look or paint, only the flag that sets them apart from the
  // cupboards.
  all.push_back({"FridgeDoor", fridge, true});
  all.push_back({"FridgeDoor1", freezer, true});
  return all;
}

/// Along the counter beneath the shelves.
std::vector<Point> slots() {
  std::vector<Point> all;
  all.reserve(11);
  // Eleven slots, 50 apart, from x = 50 to x = 550.
  for (int slot = 0; slot < 11; ++slot) all.push_back({50 + static_cast<float>(slot) * 50, 462});
  return all;
}

LevelRules shopRules() {
  return {.room = "EasterNestCake/shop", .seconds = 180, .ticksPerSecond = 31, .soundToggle = true};
}

ShopLayout shopLayout() {
  return {.doors = doors(),
          .items = items(),
          .slots = slots(),
          .listAt = {600, 104},
          .itemScale = 0.55F,
          .rightSound = SOUND_RIGHT,
          .wrongSound = SOUND_WRONG};
}

}  // namespace

Step0_EasterNestCake::Step0_EasterNestCake() : ShopLevel("Step0_EasterNestCake", shopRules(), shopLayout()) {}

}  // namespace easter
