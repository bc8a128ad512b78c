#include "games/Brownies/Step4_Brownies.h"

#include "games/Brownies/Pantry.h"
#include "games/Brownies/Rules.h"
#include "games/Brownies/Sounds.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/MarkedSpot.h"

namespace brownies {

using namespace kitchen;

namespace {

constexpr Pose trayAlone{400, 452};
constexpr Pose trayBeside{262, 452};
constexpr Pose plateBeside{640, 446};
/// Where the spatula waits over the brownie until the hand moves.
constexpr Point overTheSlab{300, 300};
/// The first frame of the serving, from which the places on the plate are named by what stands there.
constexpr int servingStarts = 296;

std::vector<Target> numbered(const std::string& prefix, int count, const std::string& area) {
  std::vector<Target> targets;
  for (int index = 1; index <= count; ++index) {
    targets.push_back({prefix + std::to_string(index), area + std::to_string(index)});
  }
  return targets;
}

/// A topping: its bowl, where the bowl stands, and the words on the card.
struct Topping {
  const char* layer = nullptr;
  const char* bowl = nullptr;
  const char* copy = nullptr;
  const char* name = nullptr;
  Pose at;
};

}  // namespace

Step4_Brownies::Step4_Brownies() : Level("Step4_Brownies", levelRules(100)) {
  showsTheFirstCardFromTheStart();
  // Frosted and cut.
  Thing& tray = place("tray", servingTray(), trayAlone);
  place("frosting", props::smallBowl(palette::mint, chocolateFrosting, 0.7F), {680, 330});
  place("spatula", props::frostingSpatula(palette::coral), {660, 440, 0.9F, -20});
  place("knife", props::knife(), {110, 452});
  // The frosting is taken up by a press of the pointer on it, wherever the spatula lies.
  take(10, "spatula", "Dspatula")
      .to("frosting")
      .hitBy(Hit::pointer)
      .hint(1, "Scoop up the frosting")
      .then(scoopFrosting(0.5F));
  bring(12, "tray")
      .holding("spatula", "Dspatula", overTheSlab)
      .hint(2, "Spread it over the brownie")
      .then(spreadOverSlab());
  // Hidden from the first scoop on, and shown by the press that puts the tool down.
  hidePointer({11, 12});
  // The sound toggle takes no clicks while a scoop or a pour waits.
  locksToggleOn({11, 12});
  take(50, "knife", "Dknife").to("tray").hint(3, "Cut it into nine squares").then(cutIntoSquares());
  for (const auto& [from, to] : {std::pair{1, 7}, {8, 12}, {13, 20}, {21, 27}}) sound(SOUND_CUT, 51 + from, 51 + to);

  // Six squares to the plate, any of the nine to any place.
  scene(90, 14);
  keep("tray", trayBeside);
  place("plate", squaresPlate(), plateBeside);
  std::vector<Target> cutSquares;
  for (int index = 1; index <= 9; ++index) {
    const std::string number = std::to_string(index);
    std::string path = "tray.c" + number;
    path += ".b" + number;
    cutSquares.push_back({std::move(path), "square" + number});
  }
  const Choice squares = Choice::among(cutSquares);
  const Choice plateplaces = Choice::among(numbered("plate.s", 6, "place"));
  for (int move = 0; move < 6; ++move) {
    // A square goes to the first empty place that its copy overlaps, wherever the pointer is.
    take(106 + 2 * move, squares, "Dbrownie")
        .to(plateplaces)
        .hitBy(Hit::copy)
        .lit()
        .hint(4, move == 0 ? "Move a square to the plate" : "Move another square to the plate")
        .then(placeTopper() + cue([this](const Cast& cast) {
                // From the serving on, the place's name is the square that stands there.
                worktop().call("onPlate" + cast.target().name.substr(1), cast.item(), servingStarts);
              }));
  }
  // Until a square stands on a place, the place's name means a square of the tray, so that the script can be checked.
  int named = 0;
  for (Thing* place : tray.guests()) {
    const std::vector<Thing*> standing = place->guests();
    if (standing.empty() || named == 6) continue;
    call(servingStarts, "onPlate" + std::to_string(++named), *standing.front());
  }

  // A topping on each square, in turn.
  scene(130, 14);
  keep("plate", Pose{400, 452, 1.15F});
  const std::array<Topping, 6> toppingBowls{{
      {"walnuts", "walnutBowl", "Dwalnut", "Walnuts", {96, 452, 0.85F}},
      {"candies", "candyBowl", "Dcandies", "Candies", {110, 312, 0.85F}},
      {"almonds", "almondBowl", "Dalmonds", "Almonds", {226, 296, 0.85F}},
      {"chips", "chipBowl", "Dchips", "Chocolate chips", {574, 296, 0.85F}},
      {"sprinkles", "sprinkleBowl", "Dsprinkles", "Sprinkles", {690, 312, 0.85F}},
      {"peacans", "pecanBowl", "Dpeacan", "Pecans", {704, 452, 0.85F}},
  }};
  for (const Topping& topping : toppingBowls) place(topping.bowl, toppingBowl(topping.layer), topping.at);
  const Choice plainSquares = Choice::among(numbered("plate.s", 6, "square"));
  int hintNumber = 5;
  int frame = 146;
  for (const Topping& topping : toppingBowls) {
    std::string words = topping.name;
    words[0] = static_cast<char>(std::tolower(words[0]));
    take(frame, topping.bowl, topping.copy)
        .to(plainSquares)
        .lit()
        .hint(hintNumber++, "Put " + words + " on a square")
        .then(topTheSquare(topping.layer));
    frame += 22;
  }

  // Served on the tray, any square to any place.
  scene(280, 14);
  keep("tray", trayBeside);
  keep("plate", plateBeside);
  const Choice topped = Choice::among(numbered("onPlate", 6, "square"));
  const Choice servingPlaces = Choice::among(numbered("tray.t", 6, "place"));
  showFrom(280, servingPlaces);
  for (int serve = 0; serve < 6; ++serve) {
    take(servingStarts + 2 * serve, topped, "Dbrownie")
        .to(servingPlaces)
        .hitBy(Hit::copy)
        .lit()
        .hint(11, serve == 0 ? "Serve a square on the tray" : "Serve another square")
        .then(serveTheSquare());
  }
  keepPlacings("tray", servedTray);
  end(330);
}

}  // namespace brownies
