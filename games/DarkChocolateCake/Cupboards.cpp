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
/// Where the things in a compartment stand: on its floor.
constexpr float shelfFloor = 294;

Point slot(size_t index) {
  const size_t compartment = index / 3;
  const Rect& cabinet = cabinets.at(compartment / 2);
  const float left = cabinet.x + (compartment % 2 == 1 ? cabinet.width / 2 : 0);
  return {left + 29 + 51 * static_cast<float>(index % 3), shelfFloor};
}

std::unique_ptr<Thing> drawn(std::string_view picture) { return std::make_unique<Thing>(picture); }

struct Made {
  std::function<std::unique_ptr<Thing>()> make;
  float scale = 1;
};

Made maker(const std::string& name) {
  static const std::map<std::string, Made> makers{
      {"board", {[] { return drawn("DarkChocolateCake/board"); }, 0.45F}},
      {"bowl1", {[] { return smallBowl(palette::coral); }, 0.8F}},
      {"bowl2", {[] { return smallBowl(palette::sky); }, 0.8F}},
      {"bowl3", {[] { return smallBowl(palette::butter); }, 0.8F}},
      {"cbowl1", {[] { return smallBowl(palette::mint); }, 0.8F}},
      {"cbowl2", {[] { return smallBowl(palette::lilac); }, 0.8F}},
      {"bowl4", {[] { return mixingBowl(palette::sky); }, 0.42F}},
      {"bowl5", {[] { return mixingBowl(palette::lilac); }, 0.42F}},
      {"bowl", {[] { return mixingBowl(palette::mint); }, 0.42F}},
      {"plate", {[] { return plate(); }, 0.5F}},
      {"plate1", {[] { return plate(rgb(0xa9dcf5)); }, 0.5F}},
      {"plate2", {[] { return plate(rgb(0xa9dcf5)); }, 0.5F}},
      {"cutter", {[] { return drawn("DarkChocolateCake/cutter"); }, 1.1F}},
      {"rollingpin", {[] { return drawn("DarkChocolateCake/rollingPin"); }, 0.3F}},
      {"blender", {[] { return handMixer(palette::coral); }, 0.5F}},
      {"spatula", {[] { return frostingSpatula(palette::mint); }, 0.45F}},
      {"wirerack", {[] { return wireRack(); }, 0.3F}},
      {"wirerack1", {[] { return wireRack(); }, 0.3F}},
      {"wirerack2", {[] { return wireRack(); }, 0.3F}},
      {"knife", {[] { return knife(); }, 0.3F}},
      {"smallpan", {[] { return cakePan(); }, 0.34F}},
      {"bigpan", {[] { return cakePan(); }, 0.4F}},
      {"cakestand", {[] { return cakeStand(rgb(0xa9dcf5)); }, 0.3F}},
      {"sugar", {[] { return props::sugar(); }, 0.8F}},
      {"salt", {[] { return props::salt(); }, 0.8F}},
      {"dough", {[] { return drawn("DarkChocolateCake/fondant"); }, 1}},
      {"egg", {[] { return eggs(3); }, 0.7F}},
      {"vanilla", {[] { return props::vanilla(); }, 0.8F}},
      {"butter", {[] { return props::butter(); }, 0.6F}},
      {"milk", {[] { return milkBottle("Milk"); }, 0.7F}},
      {"powderedsugar", {[] { return powderedSugar(); }, 0.7F}},
      {"spray", {[] { return drawn("DarkChocolateCake/sprayCan"); }, 1}},
      {"flour", {[] { return props::flour(); }, 0.7F}},
      {"bakingpowder", {[] { return jar("Baking\npowder", powder(palette::white), palette::sky); }, 0.8F}},
      {"cocoa", {[] { return props::cocoa(); }, 0.8F}},
      {"batter", {[] { return mixingBowl(palette::butter, batter(chocolateBatter), 0.7F); }, 0.42F}},
      {"cake1", {[] { return cakeLayer(); }, 0.4F}},
      {"cake2", {[] { return cakeLayer(); }, 0.4F}},
      {"sprinkles", {[] { return sprinkleShaker(chocolateBrown); }, 0.7F}},
      {"bee", {[] { return drawn("DarkChocolateCake/bee"); }, 1.2F}},
      {"balls", {[] { return drawn("DarkChocolateCake/ball"); }, 1.4F}},
      {"leaf", {[] { return drawn("DarkChocolateCake/leaf"); }, 1}},
  };
  return makers.at(name);
}

}  // namespace

std::vector<ShelfPlace> counterPlaces(const std::vector<std::string>& names,
                                      const std::map<std::string, std::string>& groups) {
  constexpr float back = 392;
  constexpr float front = 458;
  const size_t count = names.size();
  const size_t inBack = (count + 1) / 2;
  std::vector<ShelfPlace> places;
  for (size_t index = 0; index < count; ++index) {
    const bool inFront = index >= inBack;
    const size_t inRow = inFront ? count - inBack : inBack;
    const size_t along = inFront ? index - inBack : index;
    // Spread over the worktop, the front row between the places of the back one.
    const float spacing = std::min(130.0F, 700.0F / static_cast<float>(std::max<size_t>(inRow, 1)));
    const float first = 400 - spacing * static_cast<float>(inRow - 1) / 2 + (inFront && inRow == inBack ? 30 : 0);
    const auto group = groups.find(names[index]);
    places.push_back({names[index],
                      {first + spacing * static_cast<float>(along), inFront ? front : back},
                      group == groups.end() ? "" : group->second});
  }
  return places;
}

ShelfPhase& fetch(Level& level, int frame, const std::string& label, const std::string& cupboardName,
                  const Cupboard& cupboard, std::vector<ShelfPlace> places, int target) {
  CupboardLayout layout{.cabinets = cabinets, .paint = cupboard.paint, .thingScale = 1, .doorSound = SOUND_DOOR};
  for (const std::string& name : cupboard.order) {
    const auto stands = std::ranges::find(cupboard.shelves, name);
    if (stands == cupboard.shelves.end()) continue;
    const Made made = maker(name);
    const auto group = cupboard.groups.find(name);
    layout.things.push_back({name, made.make, slot(static_cast<size_t>(stands - cupboard.shelves.begin())),
                             group == cupboard.groups.end() ? "" : group->second, made.scale});
  }
  return shelfPhase(level, frame, label, std::move(layout),
                    {.cupboard = cupboardName,
                     .places = std::move(places),
                     .target = target,
                     .rightSound = SOUND_RIGHT,
                     .wrongSound = SOUND_WRONG});
}

}  // namespace darkchocolate
