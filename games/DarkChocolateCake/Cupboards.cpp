/*
 * Sets up the shopping scenes, in which things are fetched from two wall cabinets to places on the
 * counter. A caller describes a cupboard by names alone; `fetch` turns each name into a drawing
 * through `maker` and a standing point through `slot`, and passes the finished layout to
 * `shelfPhase`. The places come from the caller, and `counterPlaces` works them out from the names
 * of the right things. Names tie it together: the same string has to be used in the shelves, the
 * press order, the groups and the table of makers.
 */
#include "games/DarkChocolateCake/Cupboards.h"

#include "games/DarkChocolateCake/Food.h"
#include "games/DarkChocolateCake/Sounds.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace darkchocolate {
namespace {

using namespace kitchen;
using namespace kitchen::props;

// Two wall cabinets over the worktop, each of two compartments that a door closes.
constexpr std::array<Rect, 2> cabinets{Rect{44, 150, 320, 160}, Rect{436, 150, 320, 160}};
/// Where the things in a compartment stand: on its shelf or on its floor.
constexpr float upperShelf = 225;
constexpr float shelfFloor = 295;
/// So few places on the counter that each can show its thing large, and all stand in one row.
constexpr size_t fewPlaces = 3;

/// The three places of a compartment: two on its upper shelf, and one across its floor for something wide.
struct Slot {
  Point at;
  ShelfSpace room;
};

// Maps a position in `Cupboard::shelves` to a point, three to a compartment and two compartments
// to a cabinet. Index 7 is in compartment 2, the left half of the second cabinet, so left is 436
// and the thing stands at 554, 225. Index 5 is in compartment 1, whose left is 44 + 160 = 204, and
// stands on the floor at 284, 295. There are 12 places; from index 12 on, `cabinets.at` throws.
Slot slot(size_t index) {
  const size_t compartment = index / 3;
  const Rect& cabinet = cabinets.at(compartment / 2);
  const float left = cabinet.x + (compartment % 2 == 1 ? cabinet.width / 2 : 0);
  switch (index % 3) {
    case 0:
      return {{left + 42, upperShelf}, {66, 58}};
    case 1:
      return {{left + 118, upperShelf}, {66, 58}};
    default:
      return {{left + 80, shelfFloor}, {130, 58}};
  }
}

std::unique_ptr<Thing> drawn(std::string_view picture) { return std::make_unique<Thing>(picture); }

// Holds a function and not a finished thing, as a `unique_ptr` could not be copied out of the
// shared table. Every call of `make` builds a new thing.
struct Made {
  std::function<std::unique_ptr<Thing>()> make;
  float scale = 1;
};

// Looks a name up in a table that is built on the first call and kept. Several names can lead to
// the same drawing, such as `cake1` and `cake2`, because each thing on the shelves needs a name of
// its own.
Made maker(const std::string& name) {
  static const std::map<std::string, Made> makers{
      {"board", {[] { return drawn("DarkChocolateCake/board"); }, 1}},
      {"bowl1", {[] { return smallBowl(palette::coral); }, 1}},
      {"bowl2", {[] { return smallBowl(palette::sky); }, 1}},
      {"bowl3", {[] { return smallBowl(palette::butter); }, 1}},
      {"cbowl1", {[] { return smallBowl(palette::mint); }, 1}},
      {"cbowl2", {[] { return smallBowl(palette::lilac); }, 1}},
      {"bowl4", {[] { return mixingBowl(palette::sky); }, 1}},
      {"bowl5", {[] { return mixingBowl(palette::lilac); }, 1}},
      {"bowl", {[] { return mixingBowl(palette::mint); }, 1}},
      {"plate", {[] { return plate(); }, 1}},
      {"plate1", {[] { return plate(rgb(0xa9dcf5)); }, 1}},
      {"plate2", {[] { return plate(rgb(0xa9dcf5)); }, 1}},
      {"cutter", {[] { return drawn("DarkChocolateCake/cutter"); }, 1}},
      {"rollingpin", {[] { return drawn("DarkChocolateCake/rollingPin"); }, 1}},
      {"blender", {[] { return handMixer(palette::coral); }, 1}},
      {"spatula", {[] { return frostingSpatula(palette::mint); }, 1}},
      {"wirerack", {[] { return wireRack(); }, 1}},
      {"wirerack1", {[] { return wireRack(); }, 1}},
      {"wirerack2", {[] { return wireRack(); }, 1}},
      {"knife", {[] { return knife(); }, 1}},
      {"smallpan", {[] { return cakePan(); }, 1}},
      {"bigpan", {[] { return cakePan(); }, 1}},
      {"cakestand", {[] { return cakeStand(rgb(0xa9dcf5)); }, 1}},
      {"sugar", {[] { return props::sugar(); }, 1}},
      {"salt", {[] { return props::salt(); }, 1}},
      {"dough", {[] { return drawn("DarkChocolateCake/fondant"); }, 1}},
      {"egg", {[] { return eggs(3); }, 1}},
      {"vanilla", {[] { return props::vanilla(); }, 1}},
      {"butter", {[] { return props::butter(); }, 1}},
      {"milk", {[] { return milkBottle("Milk"); }, 1}},
      {"powderedsugar", {[] { return powderedSugar(); }, 1}},
      {"spray", {[] { return drawn("DarkChocolateCake/sprayCan"); }, 1}},
      {"flour", {[] { return props::flour(); }, 1}},
      {"bakingpowder", {[] { return jar("Baking\npowder", powder(palette::white), palette::sky); }, 1}},
      {"cocoa", {[] { return props::cocoa(); }, 1}},
      {"batter", {[] { return mixingBowl(palette::butter, batter(chocolateBatter), 0.7F); }, 1}},
      {"cake1", {[] { return cakeLayer(); }, 1}},
      {"cake2", {[] { return cakeLayer(); }, 1}},
      {"sprinkles", {[] { return sprinkleShaker(chocolateBrown); }, 1}},
      {"bee", {[] { return drawn("DarkChocolateCake/bee"); }, 0.8F}},
      {"balls", {[] { return drawn("DarkChocolateCake/ball"); }, 0.7F}},
      {"leaf", {[] { return drawn("DarkChocolateCake/leaf"); }, 0.8F}},
  };
  // A name without an entry throws `std::out_of_range`, so a new thing in a cupboard needs a line
  // in the table first.
  return makers.at(name);
}

}  // namespace

// Lays the places out in the order of `names`, the back row from left to right and then the front
// one. Three names stand at x 180, 400 and 620 in the single row. No names give an empty list.
std::vector<ShelfPlace> counterPlaces(const std::vector<std::string>& names,
                                      const std::map<std::string, std::string>& groups) {
  constexpr float back = 392;
  constexpr float middle = 420;
  constexpr float front = 458;
  const size_t count = names.size();
  // A few stand in one row in the middle of the worktop, clear of its front edge.
  const bool oneRow = count <= fewPlaces;
  // With an odd count the back row gets the extra place: seven split into four and three.
  const size_t inBack = oneRow ? count : (count + 1) / 2;
  std::vector<ShelfPlace> places;
  for (size_t index = 0; index < count; ++index) {
    const bool inFront = index >= inBack;
    const size_t inRow = inFront ? count - inBack : inBack;
    const size_t along = inFront ? index - inBack : index;
    // Spread over the worktop, the front row between the places of the back one.
    const float spacing = oneRow ? 220.0F : std::min(130.0F, 700.0F / static_cast<float>(std::max<size_t>(inRow, 1)));
    // Centres the row on x 400. Of seven places, the back four start at 400 - 130 * 3 / 2 = 205
    // and the front three at 270, which already falls between them. Rows of equal length would
    // line up, so the front one then moves 30 to the right. `inRow` is at least 1 here, so the
    // unsigned subtraction can't wrap.
    const float first = 400 - spacing * static_cast<float>(inRow - 1) / 2 + (inFront && inRow == inBack ? 30.0F : 0.0F);
    const auto group = groups.find(names[index]);
    places.push_back({names[index],
                      {first + spacing * static_cast<float>(along), oneRow    ? middle
                                                                    : inFront ? front
                                                                              : back},
                      group == groups.end() ? "" : group->second});
  }
  return places;
}

// Builds the cupboard's layout and starts the phase with it. The counter places are taken by value
// and moved on.
ShelfPhase& fetch(Level& level, int frame, const std::string& label, const std::string& cupboardName,
                  const Cupboard& cupboard, std::vector<ShelfPlace> places, int target) {
  CupboardLayout layout{.cabinets = cabinets,
                        .paint = cupboard.paint,
                        .doorLook = "shop/glassDoor",
                        .thingScale = 1,
                        .doorSound = SOUND_DOOR};
  // Goes through the press order and not the shelves, so that the layout lists things in the order
  // in which a press looks for them. Where a thing stands still comes from its position in
  // `shelves`.
  for (const std::string& name : cupboard.order) {
    const auto stands = std::ranges::find(cupboard.shelves, name);
    // A name that isn't on these shelves is passed over. The other way round, a thing on the
    // shelves that `order` leaves out never gets into the layout, and its place stays bare.
    if (stands == cupboard.shelves.end()) continue;
    const Made made = maker(name);
    const auto group = cupboard.groups.find(name);
    const Slot where = slot(static_cast<size_t>(stands - cupboard.shelves.begin()));
    layout.things.push_back(
        {name, made.make, where.at, group == cupboard.groups.end() ? "" : group->second, made.scale, where.room});
  }
  // Up to three places are 100 in size, and more take the default of `ShelfPhaseRules`. The count
  // has to be read here, before `places` is moved into the rules below.
  const float placeSize = places.size() <= fewPlaces ? 100.0F : ShelfPhaseRules{}.placeSize;
  // The doors and things take taps anywhere on the cupboard.
  level.handCursorOver({frame, frame});
  return shelfPhase(level, frame, label, std::move(layout),
                    {.cupboard = cupboardName,
                     .places = std::move(places),
                     .target = target,
                     .placeSize = placeSize,
                     .rightSound = SOUND_RIGHT,
                     .wrongSound = SOUND_WRONG});
}

}  // namespace darkchocolate
