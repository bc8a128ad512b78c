#pragma once

#include "games/KiteCake/Rules.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Packets.h"
#include "kitchen/props/Pantry.h"

/// What the kite cake is made of, beyond the kitchen's everyday stock.
namespace kite {

inline auto butterBowl() {
  return kitchen::props::smallBowl(kitchen::palette::mint, kitchen::whipped(kitchen::rgb(0xffe38a)), 0.7F);
}
inline auto sugarBowl() {
  return kitchen::props::smallBowl(kitchen::palette::sky, kitchen::powder(kitchen::palette::white), 0.75F);
}
inline auto flourBowl() {
  return kitchen::props::smallBowl(kitchen::palette::butter, kitchen::powder(kitchen::rgb(0xfffaee)), 0.8F);
}
inline auto pureeBowl() {
  return kitchen::props::smallBowl(kitchen::palette::lilac, kitchen::liquid(kitchen::rgb(0xe8475e)), 0.7F);
}
inline auto icingSugarBowl() {
  return kitchen::props::smallBowl(kitchen::palette::coral, kitchen::powder(kitchen::palette::white), 0.8F);
}
inline auto strawberry() {
  return std::make_unique<kitchen::Ingredient>("props/strawberry", kitchen::whipped(kitchen::rgb(0xee4458)));
}
inline auto bakingPowder() { return kitchen::props::jar("Baking\npowder", kitchen::powder(kitchen::palette::white)); }
inline auto shortening() {
  // A tub like the kitchen's, with a lid to take off.
  return kitchen::props::glazed(
      kitchen::props::labelled("KiteCake/shorteningTub", "Shortening", kitchen::whipped(kitchen::rgb(0xfffbf0)), 68),
      kitchen::palette::sky);
}
/// The two candy sticks for the kite's spars, lying side by side on a plate, large enough to read as sticks.
inline std::unique_ptr<kitchen::Thing> candySticks() {
  auto plate = kitchen::props::plate(kitchen::palette::sky);
  const kitchen::Point seat = plate->point("seat");
  plate->hold("stick1", std::make_unique<kitchen::Thing>("KiteCake/candy"),
              kitchen::Pose{seat.x - 4, seat.y - 9, 2.6F, -6});
  plate->hold("stick2", std::make_unique<kitchen::Thing>("KiteCake/candy"),
              kitchen::Pose{seat.x + 6, seat.y + 13, 2.6F, -6});
  return plate;
}

/// The two bottles of colour, "pColor" (purple) and "gColor" (green), side by side in a tray, so that a card that
/// offers the choice of either shows both.
inline std::unique_ptr<kitchen::Thing> colourCaddy(kitchen::Colour purple, kitchen::Colour green) {
  auto caddy = std::make_unique<kitchen::Thing>("KiteCake/colourCaddy");
  caddy->colour("body", kitchen::palette::lilac);
  const kitchen::Point first = caddy->point("hollow1");
  const kitchen::Point second = caddy->point("hollow2");
  caddy->hold("pColor", kitchen::props::foodColour(purple), kitchen::Pose{first.x, first.y});
  caddy->hold("gColor", kitchen::props::foodColour(green), kitchen::Pose{second.x, second.y});
  return caddy;
}
constexpr const char* greenSmartie = "KiteCake/smartieGreen";
constexpr const char* purpleSmartie = "KiteCake/smartiePurple";
/// A small bowl heaped with smarties of one colour, each that picture.
inline auto smarties(const char* picture, kitchen::Colour colour) {
  return kitchen::props::bowlOf(picture, colour, kitchen::palette::butter);
}

}  // namespace kite
