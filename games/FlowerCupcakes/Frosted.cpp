/*
 * Builds the plates and the tray for the frosting level. Cupcakes move from plates of three, where
 * each has a spot for its swirl, to marked places on the serving plate, and candy flowers go from
 * the tray into three of them. The spot and candy names are numbered from 1, and the colours kept
 * by level 3 are matched to the tray by that number.
 */
#include "games/FlowerCupcakes/Frosted.h"

#include "games/FlowerCupcakes/Candies.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/MarkedSpot.h"

namespace flower {

using namespace kitchen;

namespace {

/// In one row, so that none hides another.
constexpr std::array<Pose, 3> onAPlate{{{-72, -26, 0.78}, {0, -26, 0.78}, {72, -26, 0.78}}};
// Shared by the cupcakes' poses and the height of the flowers' places, so that both shrink
// together.
constexpr float servedScale = 0.52F;
/// Two rows, the front one half a place to the right and well forward, so that each cupcake behind shows whole
/// above and between two in front.
constexpr std::array<Pose, 6> onTheServingPlate{{{-84, -32, servedScale},
                                                 {-20, -32, servedScale},
                                                 {44, -32, servedScale},
                                                 {-44, 14, servedScale},
                                                 {20, 14, servedScale},
                                                 {84, 14, servedScale}}};
/// Where a flower's stick goes into the swirl on a cupcake, from the cupcake's foot.
constexpr float swirlDepth = 88;
// The colours the tray shows where level 3 kept no flower.
constexpr std::array<const char*, 3> defaultCandies{pinkCandy, yellowCandy, violetCandy};

}  // namespace

std::unique_ptr<Thing> plateOfCupcakes(const std::string& firstName) {
  auto plate = props::plate(rgb(0xffd25e));
  // Reads just the last character, so the name has to end in a single digit: "phit4" gives 4, and
  // the cupcakes become phit4, phit5 and phit6.
  const int first = firstName.back() - '0';
  for (size_t index = 0; index < onAPlate.size(); ++index) {
    Thing& cupcake = plate->hold("phit" + std::to_string(first + static_cast<int>(index)),
                                 std::make_unique<Thing>("FlowerCupcakes/cupcake"), onAPlate.at(index));
    auto top = std::make_unique<MarkedSpot>("top", Rect{-36, -40, 72, 44}, "FlowerCupcakes/swirlGuide");
    cupcake.hold("top", std::move(top), Pose{0, -56});
  }
  return plate;
}

// Climbs from the spot to its cupcake and on to the plate; a spot missing either holder counts as
// not red.
bool isRedCupcakeTop(const Thing& top) {
  const Thing* cupcake = top.holder();
  const Thing* plate = cupcake ? cupcake->holder() : nullptr;
  return plate && plate->name == "plate2";
}

std::unique_ptr<Thing> servingPlate() {
  auto plate = props::plate(rgb(0xf2708f));
  for (size_t index = 0; index < onTheServingPlate.size(); ++index) {
    const std::string name = "s" + std::to_string(index + 1);
    plate->hold(name, std::make_unique<MarkedSpot>(name, Rect{-40, -66, 80, 70}, "FlowerCupcakes/cupcakeGuide"),
                onTheServingPlate.at(index));
  }
  // The first three poses are the back row, so flowers s1 to s3 get the places phit1 to phit3.
  for (size_t index = 0; index < 3; ++index) {
    const std::string name = "phit" + std::to_string(index + 1);
    Pose above = onTheServingPlate.at(index);
    // The depth is measured on a full-size cupcake, so it is scaled first: 88 * 0.52 is about
    // 45.8, which lifts the place from -32 to about -77.8.
    above.y -= swirlDepth * servedScale;
    auto stick = std::make_unique<MarkedSpot>(name, Rect{-30, -100, 60, 104}, "FlowerCupcakes/stickGuide");
    // The flowers' places show only once the flowers come.
    stick->guide().alpha = 0;
    plate->hold(name, std::move(stick), above);
  }
  return plate;
}

std::unique_ptr<Thing> candyTray() {
  auto tray = props::linedTray();
  for (size_t index = 0; index < defaultCandies.size(); ++index) {
    auto candy = std::make_unique<CandyFlower>();
    candy->setLabel(defaultCandies.at(index));
    candy->setBaked(true);
    candy->setOnStick(true);
    // Puts the three candies at -70, 0 and 70 across the tray.
    tray->hold("candy" + std::to_string(index + 1), std::move(candy),
               Pose{-70 + 70 * static_cast<float>(index), -40, 0.8});
  }
  return tray;
}

void setOutTheCandies(Thing& tray, const std::vector<Placing>& placings) {
  for (size_t index = 0; index < defaultCandies.size(); ++index) {
    const std::string label = candyOn(placings, "pipe" + std::to_string(index + 1));
    // A spot left empty keeps that candy's default colour, so the tray still offers three flowers.
    if (label.empty()) continue;
    tray.seat().get<CandyFlower>("candy" + std::to_string(index + 1)).setLabel(label);
  }
}

}  // namespace flower
