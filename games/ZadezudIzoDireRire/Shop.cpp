#include "games/ZadezudIzoDireRire/Shop.h"

#include <algorithm>
#include <map>

#include "games/ZadezudIzoDireRire/Sounds.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Packets.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace cakepops {
namespace {

using namespace kitchen;
using namespace kitchen::props;

/// A place on the shelf every so far along each board; a view shows eight of them side by side.
constexpr float placeWidth = 74.5F;
constexpr int placesPerBoard = 19;
/// Where the things on each board stand, down from the top of the shelf.
constexpr std::array<float, 3> boards{92, 194, 292};
/// The shelf's top on the stage, and how far along it each view has come.
constexpr float shelfTop = 88;
constexpr float centreView = -5 * placeWidth;
constexpr float rightView = -11 * placeWidth;

/// What stands on each board, place by place, by a letter of its kind.
constexpr std::array<std::string_view, 3> shelfPlan{
    "GLSIEgCKMBYPbRFGWxM",
    "KbGSYETpCLMHBIPRbYG",
    "MEbLJCKYgPAGSMRBpbK",
};

std::unique_ptr<Thing> picture(std::string_view name) { return std::make_unique<Thing>(name); }

/// The fifteen wanted kinds in the order of the list, then the seven wrong things, each with its letter in the plan.
std::vector<std::pair<char, ShelfKind>> kinds() {
  const Colour green = rgb(0x8fd3a0);
  const Colour purple = rgb(0xb58be0);
  const Colour blue = rgb(0x9ed3f0);
  return {
      {'G', {"ServingGlass", [] { return picture("ZadezudIzoDireRire/servingGlass"); }, "Serving glass"}},
      {'L', {"StickPacket", [] { return picture("ZadezudIzoDireRire/lollySticks"); }, "Lolly sticks"}},
      {'S',
       {"Strawberry", [] { return carton("Strawberry\njelly", powder(rgb(0xf2707f)), palette::coral); },
        "Strawberry jelly"}},
      {'I', {"WhiteIcing", [] { return tub("White\nicing", whipped(rgb(0xfffaf0)), palette::lilac); }, "White icing"}},
      {'E', {"Egg", [] { return eggTray(3, palette::sky); }, "Eggs", {}, true, 1.15F}},
      {'g', {"GreenBowl", [=] { return crockery("props/smallBowl", green); }, "Green bowl"}},
      {'p', {"PurpleBowl", [=] { return crockery("props/smallBowl", purple); }, "Purple bowl"}},
      {'C', {"CakeStand", [] { return picture("ZadezudIzoDireRire/popStand"); }, "Cake pop stand"}},
      {'K', {"Knife", [] { return picture("props/knife"); }, "Knife", {}, true, 1.2F}},
      {'M',
       {"CakeMix", [] { return carton("White\ncake mix", powder(rgb(0xfff3d6)), palette::butter); }, "White cake mix"}},
      // The electric whisk that beats the batter in the first level.
      {'B', {"Blender", [] { return handMixer(palette::coral); }, "Blender", {}, true, 1.05F}},
      {'Y', {"Spray", [] { return sprayCan(rgb(0xf7a8c0)); }, "Cooking spray"}},
      {'P', {"CakePan", [] { return cakePan(); }, "Cake pan", {}, true, 1.1F}},
      {'b', {"BluePlate", [=] { return painted("ZadezudIzoDireRire/plateStack", blue); }, "Blue plates"}},
      {'R', {"Sprinkles", [] { return sprinkleShaker(rgb(0xf7a8c0)); }, "Sprinkles"}},
      {'F', {"wrongFlour", [] { return flour(); }, "Flour", {}, false}},
      {'H', {"wrongPan", [] { return picture("ZadezudIzoDireRire/heartPan"); }, "Heart pan", {}, false}},
      {'x',
       {"wrongGreenPlates",
        [=] { return painted("ZadezudIzoDireRire/plateStack", green); },
        "Green plates",
        {},
        false}},
      {'T', {"wrongPotato", [] { return picture("ZadezudIzoDireRire/potatoes"); }, "Potatoes", {}, false}},
      {'J',
       {"wrongJelly",
        [] { return carton("Red\njelly", powder(rgb(0xc0304a)), palette::lilac); },
        "Red jelly",
        {},
        false}},
      {'W', {"wrongWhisk", [] { return whisk(); }, "Whisk", {}, false}},
      {'A', {"wrongSpatula", [] { return frostingSpatula(palette::mint); }, "Spatula", {}, false}},
  };
}

/// Every kind with the places of its copies, board by board from the left.
std::vector<ShelfKind> stockedShelf() {
  std::vector<std::pair<char, ShelfKind>> all = kinds();
  std::map<char, ShelfKind*> byLetter;
  for (auto& [letter, kind] : all) byLetter[letter] = &kind;
  for (size_t board = 0; board < boards.size(); ++board) {
    for (int place = 0; place < placesPerBoard; ++place) {
      const Point at{placeWidth * (static_cast<float>(place) + 0.5F), boards.at(board)};
      byLetter.at(shelfPlan.at(board).at(static_cast<size_t>(place)))->copies.push_back(at);
    }
  }
  std::vector<ShelfKind> stocked;
  stocked.reserve(all.size());
  for (auto& [letter, kind] : all) stocked.push_back(std::move(kind));
  return stocked;
}

/// Where each wanted kind stands in the trolley's basket, by the order of the list: the tall things in a row at the
/// back, and the low ones in a row before them, spaced so that they do not overlap, so that each shows.
constexpr std::string_view trolleyRows = "bbbbfffbfbbbffb";

std::vector<Point> trolleySpots(Point trolley) {
  constexpr float basketWidth = 236;
  // The front row stands low enough that most of each tall thing shows above it.
  const std::map<char, float> feet{{'b', -38}, {'f', -30}};
  std::map<char, float> steps;
  for (const char row : {'b', 'f'}) steps[row] = basketWidth / static_cast<float>(std::ranges::count(trolleyRows, row));
  std::map<char, int> placed;
  std::vector<Point> spots;
  spots.reserve(trolleyRows.size());
  for (const char row : trolleyRows) {
    const float along = (static_cast<float>(placed[row]++) + 0.5F) * steps.at(row);
    spots.push_back(trolley + Point{-basketWidth / 2 + along, feet.at(row)});
  }
  return spots;
}

/// Bay after bay, with a post at each end and after every fifth place.
std::vector<ShelfPart> shelfParts() {
  std::vector<ShelfPart> parts;
  parts.reserve(placesPerBoard + 5);
  for (int place = 0; place < placesPerBoard; ++place) {
    parts.push_back({"ZadezudIzoDireRire/shelfBay", {placeWidth * static_cast<float>(place), 0}});
  }
  for (const int place : {0, 5, 10, 15, placesPerBoard}) {
    parts.push_back({"ZadezudIzoDireRire/shelfPost", {placeWidth * static_cast<float>(place), 0}});
  }
  return parts;
}

LevelRules shopRules() {
  return {.room = "ZadezudIzoDireRire/huntRoom", .seconds = 150, .ticksPerSecond = 25, .soundToggle = true};
}

ShelfHuntLayout shopLayout() {
  constexpr Point trolley{150, 476};
  return {.shelf = shelfParts(),
          .views = {Point{centreView, shelfTop}, Point{0, shelfTop}, Point{rightView, shelfTop}},
          .window = {0, 80, 8 * placeWidth, 312},
          .front = "ZadezudIzoDireRire/huntFront",
          .kinds = stockedShelf(),
          .itemSize = 58,
          .trolleyBack = "ZadezudIzoDireRire/trolleyBack",
          .trolleyFront = "ZadezudIzoDireRire/trolleyFront",
          .trolleyAt = trolley,
          .trolleySpots = trolleySpots(trolley),
          .trolleyPictureSize = 38,
          .trolleyTarget = trolley + Point{-4, -80},
          .listAt = {612, 110},
          .prevAt = {356, 434},
          .nextAt = {540, 434},
          .rightSound = SOUND_RIGHT,
          .wrongSound = SOUND_WRONG,
          .bonusPerSecond = 10,
          .endDelay = 30,
          .links = {socialLink, portalLink}};
}

}  // namespace

Step0_ZadezudIzoDireRire::Step0_ZadezudIzoDireRire()
    : ShelfHunt("Step0_ZadezudIzoDireRire", shopRules(), shopLayout()) {}

}  // namespace cakepops
