/*
 * Builds the trays and cake spots for four candy clovers from two tables of names and poses. Both
 * trays read the same table, so a finished clover lies just where its guide was piped.
 */
#include "games/ShamrockCake/Clovers.h"

#include <array>

#include "kitchen/props/Decorating.h"

namespace shamrock {

using namespace kitchen;

namespace {

constexpr const char* guidePicture = "ShamrockCake/cloverGuide";

struct OnTray {
  const char* name = nullptr;
  Pose pose;
};
constexpr std::array<OnTray, 4> onTray{
    {{"phit1", {-52, -82, 1.1}}, {"phit2", {52, -82, 1.1}}, {"phit3", {-56, -22, 1.1}}, {"phit4", {56, -22, 1.1}}}};

// Angle and reach say where the clover stands on the cake, and lean tilts it there. The table is
// symmetrical about 270: 182 and 358 lie 88 to either side, 225 and 315 lie 45.
struct OnCake {
  const char* name = nullptr;
  float angle = 0;
  float reach = 0;
  Pose lean;
};
constexpr float cakeHeight = 3 * CakeLayer::height;
// All are behind the cuts, so that the slice leaves them standing.
constexpr std::array<OnCake, 4> onCake{{{"phit11", 182, 0.69, {0, -8, 0.95, -15}},
                                        {"phit22", 225, 0.33, {0, -4, 1.12, -5}},
                                        {"phit33", 315, 0.33, {0, -4, 1.12, 5}},
                                        {"phit44", 358, 0.69, {0, -8, 0.95, 15}}}};

}  // namespace

std::unique_ptr<Thing> trayToPipeOn() {
  auto tray = props::linedTray();
  for (const auto& [name, pose] : onTray) {
    tray->hold(name, std::make_unique<MarkedSpot>(name, Rect{-40, -49, 80, 53}, guidePicture), pose);
  }
  return tray;
}

std::unique_ptr<Thing> trayOfClovers() {
  auto tray = props::linedTray();
  for (const auto& [name, pose] : onTray) tray->hold(name, std::make_unique<Thing>(cloverPicture), pose);
  return tray;
}

void addCloverSpots(Cake& cake) {
  for (const auto& [name, angle, reach, lean] : onCake) {
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-20, -54, 40, 78}, guidePicture);
    // The guide and the later decoration get the same lean, so they match. Both are set before the
    // spot is moved into the cake.
    spot->decorationPose = lean;
    lean.applyTo(spot->guide());
    cake.addSpot(std::move(spot), {angle, reach, cakeHeight});
  }
}

}  // namespace shamrock
