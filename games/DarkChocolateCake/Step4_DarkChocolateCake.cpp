/*
 * Describes the last level: two rounds of picking, then four cake layers stacked with frosting
 * between them, then the decorations on top. It is all set up in the constructor as steps by frame
 * number, which the player works through later. The stacking loop shares running counters for the
 * hint cards and for the stretches of the bowl's and the stand's clips, so its steps must be set
 * up in playing order. The finished stand is then kept for the decorating scene.
 */
#include "games/DarkChocolateCake/Step4_DarkChocolateCake.h"

#include <array>

#include "games/DarkChocolateCake/Cupboards.h"
#include "games/DarkChocolateCake/Food.h"
#include "games/DarkChocolateCake/Hud.h"
#include "games/DarkChocolateCake/Rules.h"
#include "games/DarkChocolateCake/Topping.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Decorating.h"

namespace darkchocolate {
namespace {

using namespace kitchen;

constexpr Pose standSpot{404, 446};
constexpr Colour sponge = rgb(0x7c472a);
constexpr Colour china = rgb(0xa9dcf5);

/// The frosting bowl's own animations, one for each scoop of the spatula, and the cake stand's, one for each spread;
/// each hands the level on when it ends.
constexpr const char* bowlClip = "Mc_Lbowlwithfrosting_233";
// Six scoops and six spreads serve four layers: one of each for every layer, and one more of each
// for layers 2 and 4.
constexpr std::array<Span, 6> scoops{Span{2, 15}, {16, 29}, {30, 43}, {44, 57}, {58, 71}, {72, 85}};
constexpr const char* standClip = "Mc_Cakestand_373";
constexpr std::array<Span, 6> spreads{Span{3, 41}, {43, 74}, {75, 127}, {129, 159}, {161, 184}, {185, 233}};

std::unique_ptr<Thing> drawn(std::string_view picture) { return std::make_unique<Thing>(picture); }

/// A plate with two layers of sponge, "cake" on top of "cake2".
void twoLayersOn(Thing& plate) {
  // The upper layer's pose is worked out from the lower one's, so cake2 has to be held first. Up
  // is negative y, hence the minus before the height.
  const Pose lower = Pose::of(plate.hold("cake2", std::make_unique<CakeLayer>(sponge)));
  plate.hold("cake", std::make_unique<CakeLayer>(sponge), lower.moved({0, -CakeLayer::height}));
}

}  // namespace

Step4_DarkChocolateCake::Step4_DarkChocolateCake() : Level("Step4_DarkChocolateCake", levelRules(70, 20)) {
  showPointsFrom(*this, 37);
  const Cupboard tools{.shelves = {"cbowl1", "plate", "bowl1", "cutter", "cakestand", "bowl2", "rollingpin", "blender",
                                   "cbowl2", "spatula", "wirerack", "bowl3"},
                       .order = {"cakestand", "cbowl1", "cbowl2", "plate", "cutter", "rollingpin", "bowl1", "bowl2",
                                 "bowl3", "blender", "spatula", "wirerack"},
                       .paint = rgb(0x9ed3f0)};
  fetch(*this, 1, "pick1", "screen", tools, counterPlaces({"spatula", "cakestand"}), 2);
  const Cupboard decorations{
      .shelves = {"cake1", "salt", "sprinkles", "cocoa", "batter", "bee", "flour", "cake2", "balls", "spray", "leaf",
                  "salt"},
      .order = {"cake1", "sprinkles", "salt", "cocoa", "batter", "flour", "cake2", "bee", "balls", "leaf", "spray"},
      .paint = rgb(0xf7a8c0)};
  fetch(*this, 24, "pick2", "screen1", decorations,
        counterPlaces({"sprinkles", "batter", "balls", "cake1", "leaf", "cake2", "bee"}), 7);
  wait(25, "screen1").counting({.period = twoSeconds, .from = 1, .to = -1});

  scene(26);
  place("cakeStand", props::cakeStand(china), standSpot);
  twoLayersOn(place("plate1", props::plate(), {104, 390, 0.7F}));
  twoLayersOn(place("plate2", props::plate(), {696, 390, 0.7F}));
  place("bowl", props::mixingBowl(palette::butter, whipped(frostingBrown), 0.9F), {262, 458, 0.7F});
  place("spatula", props::frostingSpatula(palette::mint), {590, 436, 0.9F, -6});

  // On each plate the upper layer, cake, is taken before cake2, which lies beneath it.
  const char* layers[] = {"plate1.cake", "plate1.cake2", "plate2.cake", "plate2.cake2"};
  const int takes[] = {49, 64, 83, 98};
  const char* layerHints[] = {"Lay the first cake on the stand", "Lay the next cake on it", "And the third cake",
                              "And the last cake"};
  // The card's number, and which of the bowl's and the stand's animations comes next.
  int card = 1;
  // Both are read through at(), which throws if a loop change ever asks for a seventh stretch.
  size_t scoop = 0;
  size_t spreading = 0;
  // The first layer is taken at 49, the spatula at 51, and the frosting spread at 54. The second
  // goes 64, 66, 69, then scoops again at 71 and spreads at 73. The cards use 3, 5, 3 and 5
  // numbers, 16 in all, so the decorating starts at 17.
  for (int layer = 0; layer < 4; ++layer) {
    take(takes[layer], layers[layer], "dCake")
        .to("cakeStand")
        .hint(card++, layerHints[layer])
        .then(layer == 0 ? stack() : stackOnFilling());
    const int spatula = takes[layer] + 2;
    take(spatula, "spatula", "dSpatula")
        .to("bowl")
        .hint(card++, "Scoop up some frosting")
        .awaiting(bowlClip, scoops.at(scoop++), playOn())
        .then(scoopFrosting(0.1F));
    // Layers 2 and 4 are spread twice, with a second scoop between. The spatula comes back into the hand right where
    // the pointer is.
    const bool twice = layer % 2 == 1;
    // This local name hides the motion of the same name, which is why the motion is written
    // kitchen::spread below. When a second spread is to come, the first has no goHome, so the
    // spatula is still in the hand for the next scoop.
    const int spread = spatula + 3;
    bring(spread, "cakeStand")
        .holding("spatula", "dSpatula")
        .heldAtThePointer()
        .staysInHand()
        .hint(card++, "Spread it on the cake")
        .awaiting(standClip, spreads.at(spreading++), playOn())
        .then(twice ? kitchen::spread(Coat::Zone::top, 0.6F) : kitchen::spread(Coat::Zone::top) >> goHome());
    if (!twice) continue;
    bring(spread + 2, "bowl")
        .holding("spatula", "dSpatula")
        .heldAtThePointer()
        .staysInHand()
        .hint(card++, "Scoop up some more")
        .awaiting(bowlClip, scoops.at(scoop++), playOn())
        .then(scoopFrosting(0.1F));
    // Only this second spread sends the spatula home, ready to be taken afresh for the next layer.
    bring(spread + 4, "cakeStand")
        .holding("spatula", "dSpatula")
        .heldAtThePointer()
        .staysInHand()
        .hint(card++, "Spread it once more")
        .awaiting(standClip, spreads.at(spreading++), playOn())
        .then(kitchen::spread(Coat::Zone::top) >> goHome());
  }

  scene(120);
  // The same point as standSpot, now at a scale of 1.15 for the decorating.
  keep("cakeStand", Pose{404, 446, 1.15F});
  place("ball", props::smallBowl(palette::sky), {110, 446}).hold("ball", drawn("DarkChocolateCake/ball"));
  Thing& leaves = place("plate1", props::plate(rgb(0xf8c0c7)), {230, 376, 0.8F});
  // The leaves lie at x -30, 0 and 30. All three are held under the one name leaf, which the three
  // takes below ask for in turn.
  for (int leaf = 0; leaf < 3; ++leaf) {
    leaves.hold("leaf", drawn("DarkChocolateCake/leaf"), Pose{-30 + 30 * static_cast<float>(leaf), -6, 0.7F, 90});
  }
  place("sBowl", props::sprinkleShaker(chocolateBrown), {600, 386});
  place("plate2", props::plate(), {690, 452, 0.8F}).hold("bee", drawn("DarkChocolateCake/bee"));

  // The ball marks the middle, 0 and 0; the leaves and the bee are placed by their distance from
  // it.
  take(142, "ball.ball", "dBall").to("cakeStand").hint(17, "Put the fondant ball on top").then(putOnAt({0, 0}));
  // Round the ball, and the bee in front.
  struct Spot {
    Point at;
    float turn = 0;
  };
  // Two leaves mirror each other at -40 and 40, with opposite turns, and the third sits higher up,
  // behind the ball.
  constexpr Spot leafSpots[] = {{{-40, 2}, -40}, {{40, 2}, 40}, {{-16, -14}, -12}};
  const char* leafHints[] = {"Add a fondant leaf", "And another leaf", "And the third leaf"};
  for (int leaf = 0; leaf < 3; ++leaf) {
    take(144 + 2 * leaf, "plate1.leaf", "dLeaves")
        .to("cakeStand")
        .hint(18 + leaf, leafHints[leaf])
        .then(putOnAt(leafSpots[leaf].at, leafSpots[leaf].turn));
  }
  take(150, "sBowl", "dSprinkles")
      .to("cakeStand")
      .hint(21, "Shake on the chocolate sprinkles")
      .then(sprinkle({chocolateBrown, rgb(0x3a1d12), rgb(0x8a5232)}));
  // A y of 12 is lower on the screen than the ball and the leaves, which brings the bee to the
  // front.
  take(152, "plate2.bee", "dBee").to("cakeStand").hint(22, "And last, the honey bee").then(putOnAt({58, 12}));
  end(200);
}

}  // namespace darkchocolate
