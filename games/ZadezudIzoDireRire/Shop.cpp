#include "games/ZadezudIzoDireRire/Shop.h"

#include "games/ZadezudIzoDireRire/Sounds.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace cakepops {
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

Rect cupboard(int number) {
  const int column = (number - 1) % 4;
  const int row = (number - 1) / 4;
  return {left + static_cast<float>(column) * (width + gap), top + static_cast<float>(row) * (height + gap), width,
          height};
}

constexpr Rect freezer{fridgeLeft, top, width, 120};
constexpr Rect fridge{fridgeLeft, top + 126, width, 158};

/// Where a thing stands in a cupboard: alone in its middle, or on its left or its right.
Point in(const Rect& box, float across = 0.5F) { return {box.x + box.width * across, box.bottom() - 8}; }

std::unique_ptr<Thing> thing(std::string_view picture) { return std::make_unique<Thing>(picture); }

std::vector<ShopItem> items() {
  const Colour green = rgb(0x8fd3a0);
  const Colour purple = rgb(0xb58be0);
  return {
      {"ServingGlass", [] { return bagGlass(); }, "Serving glass", in(cupboard(1), 0.26F), true},
      {"StickPacket", [] { return jar("Lolly\nsticks", bits(rgb(0xfff6e0)), palette::sky); }, "Lolly sticks",
       in(cupboard(2), 0.26F), true},
      {"Strawberry", [] { return carton("Strawberry\njelly", powder(rgb(0xf2707f)), palette::coral); },
       "Strawberry jelly", in(cupboard(3), 0.26F), true},
      {"WhiteIcing", [] { return tub("White\nicing", whipped(rgb(0xfffaf0)), palette::lilac); }, "White icing",
       in(cupboard(4), 0.26F), true},
      {"Egg", [] { return eggTray(3, palette::sky); }, "Eggs", in(fridge) + Point{0, -76}, true, 0.75F},
      {"GreenBowl", [=] { return crockery("props/smallBowl", green); }, "Green bowl", in(cupboard(5), 0.26F), true},
      {"PurpleBowl", [=] { return crockery("props/smallBowl", purple); }, "Purple bowl", in(cupboard(5), 0.75F), true},
      {"CakeStand", [] { return cakeStand(palette::sky); }, "Cake pop stand", in(cupboard(6)), true},
      {"Knife", [] { return thing("props/knife"); }, "Knife", in(cupboard(7), 0.26F), true},
      {"CakeMix", [] { return carton("White\ncake mix", powder(rgb(0xfff3d6)), palette::butter); }, "White cake mix",
       in(cupboard(8)), true},
      {"Blender", [] { return handMixer(palette::coral); }, "Hand mixer", in(cupboard(9), 0.26F), true},
      {"Spray", [] { return std::make_unique<Ingredient>("props/oilBottle", liquid(rgb(0xf6e7a8))); }, "Cooking spray",
       in(cupboard(2), 0.75F), true},
      {"CakePan", [] { return painted("props/cakePan", rgb(0xdbe3ea)); }, "Cake pan", in(cupboard(10), 0.26F), true,
       0.4F},
      {"BluePlate", [] { return painted("props/plate", rgb(0x9ed3f0)); }, "Blue plate", in(cupboard(11), 0.26F), true,
       0.45F},
      {"Sprinkles", [] { return sprinkleShaker(rgb(0xf7a8c0)); }, "Sprinkles", in(cupboard(12)), true},
      {"wrongFlour", [] { return flour(); }, "Flour", in(cupboard(1), 0.75F)},
      {"wrongPan", [] { return painted("props/roastingPan", rgb(0x9aa3ad)); }, "Roasting pan", in(cupboard(10), 0.75F),
       false, 0.4F},
      {"wrongGreenPlates", [=] { return painted("props/plate", green); }, "Green plates", in(cupboard(11), 0.75F),
       false, 0.45F},
      {"wrongPotato", [] { return thing("props/paperBag"); }, "Potatoes", in(cupboard(4), 0.75F)},
      {"wrongJelly", [] { return carton("Raspberry\njelly", powder(rgb(0xc0304a)), palette::lilac); },
       "Raspberry jelly", in(cupboard(3), 0.75F)},
      {"wrongWhisk", [] { return whisk(); }, "Whisk", in(cupboard(9), 0.75F)},
      {"wrongSpatula", [] { return frostingSpatula(palette::mint); }, "Spatula", in(cupboard(7), 0.75F)},
  };
}

std::vector<ShopDoor> doors() {
  // A market's odd cupboards: four kinds of door in six soft colours, no two alike side by side.
  const char* looks[] = {"shop/doorFlower", "shop/door", "shop/doorHeart", "shop/doorSlats"};
  const Colour paints[] = {rgb(0xffd566), rgb(0x8fd3b6), rgb(0xf7a8c0), rgb(0x9ed3f0), rgb(0xc9b0ee), rgb(0xffbe8f)};
  std::vector<ShopDoor> all;
  for (int number = 1; number <= 12; ++number) {
    const int column = (number - 1) % 4;
    const int row = (number - 1) / 4;
    all.push_back({.name = "shelf" + std::to_string(number),
                   .area = cupboard(number),
                   .look = looks[(column + 3 * row) % 4],
                   .paint = paints[(column + 2 * row) % 6]});
  }
  all.push_back({"FridgeDoor", fridge, true});
  all.push_back({"FridgeDoor1", freezer, true});
  return all;
}

/// Along the counter beneath the shelves.
std::vector<Point> slots() {
  std::vector<Point> all;
  all.reserve(15);
  for (int slot = 0; slot < 15; ++slot) all.push_back({36 + static_cast<float>(slot) * 37, 452});
  return all;
}

LevelRules shopRules() {
  return {.room = "ZadezudIzoDireRire/shop", .seconds = 150, .ticksPerSecond = 25, .soundToggle = true};
}

ShopLayout shopLayout() {
  return {.doors = doors(),
          .items = items(),
          .slots = slots(),
          .listAt = {600, 110},
          .listLine = 22,
          .itemScale = 0.5F,
          .slotSize = 34,
          .listPictureSize = 20,
          .rightSound = SOUND_RIGHT,
          .wrongSound = SOUND_WRONG,
          .bonusPerSecond = 10};
}

}  // namespace

Step0_ZadezudIzoDireRire::Step0_ZadezudIzoDireRire()
    : ShopLevel("Step0_ZadezudIzoDireRire", shopRules(), shopLayout()) {}

}  // namespace cakepops
