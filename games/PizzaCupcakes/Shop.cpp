/*
 * Sets up the shop as tables of numbers and builders, which the constructor hands to the general
 * shop level in one layout. Doors and goods are both measured from the same cupboard rectangles,
 * so they stay aligned when the sizes change. The trolley's places, the cook and the clock are
 * given separately, in fixed coordinates that must be kept clear of the cupboards by hand.
 */
#include "games/PizzaCupcakes/Shop.h"

#include "games/PizzaCupcakes/Pantry.h"
#include "games/PizzaCupcakes/Rules.h"
#include "games/PizzaCupcakes/Sounds.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace pizza {
namespace {

using namespace kitchen;
using namespace kitchen::props;

// Four tall cupboards side by side, each of three shelves. The first opens clear of the points, and the last of
// the cook.
constexpr float left = 40;
constexpr float top = 96;
constexpr float width = 96;
constexpr float shelfHeight = 92;
// Used both between neighbouring cupboards and between the shelves of one.
constexpr float gap = 6;

// Numbers count from 1 at the left: cupboard 4 starts at 40 + 3 * 102 = 346 and ends at 442. The
// height is three shelves and the two gaps between them, 288, which puts the foot at 384.
Rect cupboard(int number) {
  return {left + static_cast<float>(number - 1) * (width + gap), top, width, 3 * shelfHeight + 2 * gap};
}

/// Where a thing stands on a shelf of a cupboard: shelf 1 at the top, on its left, middle or right.
Point on(int number, int shelf, float across = 0.5F) {
  // The point lies 8 above the foot of its shelf: on(1, 1, 0.26F) gives x = 40 + 24.96 = 64.96 and
  // y = 96 + 98 - 6 - 8 = 180, where the shelf ends at 188.
  const Rect box = cupboard(number);
  return {box.x + box.width * across, box.y + static_cast<float>(shelf) * (shelfHeight + gap) - gap - 8};
}

std::unique_ptr<Thing> thing(std::string_view picture) { return std::make_unique<Thing>(picture); }

// The rows marked true are the eleven things the recipe needs, as many as slots() has places; keep
// the two counts in step. Shelves hold two things each, but for the eggs, alone in the middle of
// theirs.
std::vector<ShopItem> items() {
  return {
      {"oil", [] { return oil(); }, "Oil", on(1, 1, 0.26F), true},
      {"milk", [] { return milkBottle("Milk"); }, "Milk", on(3, 1, 0.26F), true},
      {"cheese", [] { return thing("shop/cheese"); }, "Cheese", on(3, 2, 0.3F), true},
      {"pepperoni", [] { return pepperoniStick(); }, "Pepperoni", on(4, 1, 0.24F), true, 0.8F},
      {"salt", [] { return salt(); }, "Salt", on(2, 1, 0.26F), true},
      {"bakingPowder", [] { return carton("Baking\npowder", powder(palette::white)); }, "Baking powder", on(2, 2, 0.3F),
       true},
      {"sugar", [] { return sugar(); }, "Sugar", on(1, 2, 0.26F), true},
      {"eggTray", [] { return eggTray(4, palette::butter); }, "Eggs", on(3, 3, 0.5F), true, 0.75F},
      {"flour", [] { return flour(); }, "Flour", on(1, 3, 0.3F), true},
      {"tomatoSauce", [] { return tomatoKetchup(); }, "Tomato sauce", on(4, 2, 0.26F), true, 1.1F},
      {"chilliSauce", [] { return chilliKetchup(); }, "Chilli sauce", on(4, 3, 0.26F), true, 1.1F},
      {"almond", [] { return jar("Almonds", bits(rgb(0xc98b52))); }, "Almonds", on(2, 3, 0.3F)},
      {"bBowl", [] { return smallBowl(palette::sky); }, "Blue bowl", on(1, 1, 0.74F)},
      {"cCheese", [] { return creamCheese(); }, "Cream cheese", on(3, 2, 0.75F)},
      {"cMilk", [] { return creamJug(); }, "Cream", on(3, 1, 0.74F)},
      {"ccSugar", [] { return powderedSugar(); }, "Powdered sugar", on(1, 2, 0.74F)},
      {"cinnamon", [] { return shaker("Cinnamon", powder(rgb(0xa0602a))); }, "Cinnamon", on(2, 1, 0.74F)},
      {"creamOfTarter", [] { return jar("Cream of\ntartar", powder(palette::white), palette::sky); }, "Cream of tartar",
       on(2, 2, 0.74F)},
      {"gBowl", [] { return smallBowl(palette::mint); }, "Green bowl", on(1, 3, 0.74F)},
      {"rice", [] { return paperBag("Rice", bits(palette::white)); }, "Rice", on(2, 3, 0.74F)},
      {"shortening", [] { return tub("Shortening", whipped(palette::white)); }, "Shortening", on(4, 1, 0.76F), false,
       0.9F},
      {"sprinkles", [] { return jar("Sprinkles", bits(rgb(0xf2707f)), palette::lilac); }, "Sprinkles", on(4, 2, 0.74F)},
      {"vanilla", [] { return vanilla(); }, "Vanilla", on(4, 3, 0.74F)},
  };
}

std::vector<ShopDoor> doors() {
  // Read at number - 1, so a fifth cupboard needs a fifth colour here first.
  const Colour paints[] = {rgb(0xe2574c), rgb(0x8fd3b6), rgb(0xffd566), rgb(0x9ed3f0)};
  std::vector<ShopDoor> all;
  for (int number = 1; number <= 4; ++number) {
    all.push_back({.name = "shelf" + std::to_string(number),
                   .area = cupboard(number),
                   .look = "shop/doorSlats",
                   .paint = paints[number - 1]});
  }
  return all;
}

/// In the trolley's basket: six at the back, five in front.
std::vector<Point> slots() {
  std::vector<Point> all;
  all.reserve(11);
  // From x 628 to 768, in steps as wide as the layout's slotSize.
  for (int slot = 0; slot < 6; ++slot) all.push_back({628 + static_cast<float>(slot) * 28, 386});
  // Starts half a step further right, so that the five, from 642 to 754, stand between those
  // behind.
  for (int slot = 0; slot < 5; ++slot) all.push_back({642 + static_cast<float>(slot) * 28, 420});
  return all;
}

/// The cook, between the cabinet and the trolley, with the bubble over his head.
ShopCustomer bimlo() {
  // The hand-over area spans x 466 to 602 and y 210 to 470: it takes in his hand and begins to the
  // right of the last cupboard, which ends at 442.
  return {.picture = "PizzaCupcakes/bimlo",
          .at = {528, 470},
          .handOver = {466, 210, 136, 260},
          .bubbleAt = {540, 150},
          .bubbleSize = 56,
          .hand = {590, 352},
          .handPointsAt = Point{560, 330}};
}

// Made without levelRules(), so the star steps, glows and roll-out release set there do not reach
// the shop. The clock runs for 240 * 31 = 7440 ticks.
LevelRules shopRules() {
  return {.room = "PizzaCupcakes/shop", .seconds = 240, .ticksPerSecond = 31, .soundToggle = true};
}

ShopLayout shopLayout() {
  return {.doors = doors(),
          .items = items(),
          .slots = slots(),
          .itemScale = 0.5F,
          .slotSize = 28,
          .rightSound = SOUND_RIGHT,
          .wrongSound = SOUND_WRONG,
          .customer = bimlo(),
          // The pointer shows when the thing sent home has landed.
          .pointerAfterAWrongThing = PointerShows::onLanding,
          .links = {portalLink, socialLink},
          .linksAt = {428, 440}};
}

}  // namespace

Step0_PizzaCupcakes::Step0_PizzaCupcakes() : ShopLevel("Step0_PizzaCupcakes", shopRules(), shopLayout()) {
  // The cook's bubble shows what he wants; the shelves name nothing.
  tooltips().showOnlyWhile("shop", [] { return false; });
}

}  // namespace pizza
