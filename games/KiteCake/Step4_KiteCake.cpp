#include "games/KiteCake/Step4_KiteCake.h"

#include "games/KiteCake/Pantry.h"
#include "games/KiteCake/Rules.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Spatula.h"

namespace kite {

using namespace kitchen;

namespace {

constexpr Pose middle{404, 430};
constexpr Pose knifeSpot{248, 372, 1, -28};

/// One press of the icing knife: where it lands, the card, the clip that then plays there over those frames of its
/// own, and what is seen meanwhile.
struct Dab {
  const char* target;
  int hint;
  const char* sentence;
  const char* clip;
  Span frames;
  Move move;
};

constexpr const char* cakeClip = "Mc_CakeonStand_265";
constexpr const char* greenBowlClip = "Mc_ColoregreenMideiumBowl_262";
constexpr const char* purpleBowlClip = "Mc_ColorepurpelMideiumBowl_273";

/// How high the kite's top stands over the stand: its layer is thinner than a round one.
constexpr float kiteTop = 20.5F;

/// A point on the kite's top, given as it is seen from the middle of the top. `layOn` counts heights from the top
/// of a round layer, so the result is as much lower.
CakePoint onTheKite(Point seen, float fromHeight = CakeLayer::height + 1) {
  constexpr float across = CakeLayer::radius + 3;
  constexpr float deep = CakeLayer::depthRadius + 1;
  return {stage::degrees(std::atan2(seen.y / deep, seen.x / across)), std::hypot(seen.x / across, seen.y / deep),
          kiteTop - fromHeight};
}

std::vector<CakePoint> onTheKite(const std::vector<Point>& seen) {
  std::vector<CakePoint> places;
  places.reserve(seen.size());
  for (const Point spot : seen) places.push_back(onTheKite(spot));
  return places;
}

// Where the head and the tail of the kite are seen, and the smarties on each quarter: green ones on the purple
// quarters and purple ones on the green, clear of the spars.
constexpr Point tail{-89, 5};
const std::vector<Point> onFrontPurple{{-1, 16}, {17, 29}, {-32, 14}, {-13, 26}};
const std::vector<Point> onBackPurple{{46, -6}, {35, -20}, {60, -5}, {49, -17}};
const std::vector<Point> onFrontGreen{{49, 19}, {63, 13}, {51, 32}, {63, 25}};
const std::vector<Point> onBackGreen{{1, -10}, {-31, -4}, {0, -22}, {-28, -15}};

/// The candy stick that slides off the plate onto the kite leaves the plate as it goes.
Move offThePlate(const char* stick) {
  return {1, [stick](Motion& motion, const Cast& cast) {
            Node& candy = cast.item().seat().get<Node>(stick);
            motion.at(0, [&candy] { candy.visible = false; });
          }};
}

}  // namespace

Step4_KiteCake::Step4_KiteCake() : Level("Step4_KiteCake", levelRules(70, 31, 20)) {
  standTheCake();
  iceTheCake();
  decorate();
  end(78);
}

void Step4_KiteCake::standTheCake() {
  scene(1);
  place("cloth", props::cloth(palette::sky), middle);
  Cake& stand = place("cake", props::cakeStand(palette::lilac), middle);
  // Far back, so that whatever is laid on the kite is drawn over it; then moved to the middle of the top.
  auto icing = std::make_unique<stage::Picture>("KiteCake/kiteIcing");
  icing->name = "icing";
  icing_ = icing.get();
  stand.addTrimming(std::move(icing), {270, 8, kiteTop}).moveTo(stand.pointAt({.height = kiteTop}));
  for (const char* colour : {"green", "purple", "edge"}) icing_->layer(colour).visible = false;
  place("wireRack", props::wireRack(), {128, 404, 0.78F})
      .hold("cake", std::make_unique<CakeLayer>(strawberrySponge, CakeLayer::Texture::crumb, CakeLayer::Shape::kite));
  place("knife", props::frostingSpatula(palette::coral), knifeSpot);
  place("gBowl", props::mixingBowl(palette::butter, whipped(icingGreen), 0.8F), {594, 440, 0.72F});
  place("pBowl", props::mixingBowl(palette::mint, whipped(icingPurple), 0.8F), {718, 440, 0.72F});

  take(5, "wireRack.cake", "dCake").to("cake").hint(1, "Put the cake on the stand").then(stack());
  take(8, "knife", "dKnife").to("gBowl").hint(2, "Dip the knife in the green icing");
  wait(10, "gBowl").awaiting(greenBowlClip, {1, 12}, stepOn()).then(scoopFrosting());
}

void Step4_KiteCake::iceTheCake() {
  // Green three times, then purple three times: each a scoop from the bowl and a spread on the cake.
  const std::vector<Dab> dabs{
      {"cake", 3, "Spread green on the kite", cakeClip, {1, 8}, spreadAlong("green", -93, -13)},
      {"gBowl", 4, "Scoop up more green", greenBowlClip, {12, 23}, scoopFrosting()},
      {"cake", 5, "Spread more green along", cakeClip, {8, 16}, spreadAlong("green", -13, 47)},
      {"gBowl", 6, "Scoop up more green", greenBowlClip, {23, 34}, scoopFrosting()},
      {"cake", 7, "Finish the green", cakeClip, {16, 31}, spreadAlong("green", 47, 94)},
      {"pBowl", 8, "Now scoop up purple", purpleBowlClip, {1, 11}, scoopFrosting()},
      {"cake", 9, "Spread purple on the kite", cakeClip, {31, 39}, spreadAlong("purple", -93, -13)},
      {"pBowl", 10, "Scoop up more purple", purpleBowlClip, {11, 21}, scoopFrosting()},
      {"cake", 11, "Spread more purple along", cakeClip, {39, 47}, spreadAlong("purple", -13, 47)},
      {"pBowl", 12, "Scoop up the last purple", purpleBowlClip, {21, 31}, scoopFrosting()},
      {"cake", 13, "Finish the purple", cakeClip, {47, 65}, spreadAlong("purple", 47, 94)},
  };

  int frame = 11;
  for (const Dab& dab : dabs) {
    // The knife is in the hand only for the press, which a finger lifted on the target is not; the level then stands,
    // with the pointer shown, while the bowl or the cake plays, and the next press puts the knife back into the hand.
    press(frame, dab.target).holding("knife", "dKnife").onlyByPressing().unlit().hint(dab.hint, dab.sentence);
    wait(frame + 1, dab.target).awaiting(dab.clip, dab.frames, playOn()).then(dab.move);
    frame += 2;
  }
}

Move Step4_KiteCake::spreadAlong(const char* colour, float from, float to) {
  return {8, [this, colour, from, to](Motion& motion, const Cast& cast) {
            // The knife is put out of sight at once, clean, and the cake shows the icing spread along its top.
            auto& knife = cast.item<Spatula>();
            knife.visible = false;
            knife.setLoad(0, knife.frosting());
            stage::Sprite& layer = icing_->layer(colour);
            motion.during(0, 1, [this, &layer, from, to](float t) {
              layer.visible = true;
              icing_->layer("edge").visible = true;
              // The last stroke reaches the head.
              const float reach = blend(from, to, t) + 16 + (to > 90 ? 40 * t : 0);
              layer.mask = stage::corners({-110, -90, reach + 110, 190});
            });
          }};
}

void Step4_KiteCake::decorate() {
  scene(40, 12);
  keep("cloth", middle);
  keep("cake", middle);
  place("plate1", candySticks(), {136, 440, 0.62F});
  place("b1", smarties(greenSmartie, icingGreen), {248, 330, 0.8F});
  place("b2", smarties(purpleSmartie, icingPurple), {560, 330, 0.8F});
  place("plate2", props::bowlOf("KiteCake/bow", rgb(0xffd23c), palette::coral), {660, 440, 0.9F});

  take(50, "plate1", "dD1")
      .to("cake")
      .hint(14, "Lay on a candy stick")
      .then((offThePlate("stick2") + layOn("KiteCake/candyLeft", {onTheKite(Point{})})) >> goHome());
  take(52, "plate1", "dD1")
      .to("cake")
      .hint(15, "Lay the other stick across")
      .then((offThePlate("stick1") + layOn("KiteCake/candyRight", {onTheKite(Point{})})) >> goHome());
  take(54, "b1", "dB1")
      .to("cake")
      .hint(16, "Add green smarties")
      .then(layOn(greenSmartie, onTheKite(onFrontPurple)) >> goHome());
  take(56, "b1", "dB1")
      .to("cake")
      .hint(17, "Some more green")
      .then(layOn(greenSmartie, onTheKite(onBackPurple)) >> leave());
  take(58, "b2", "dB2")
      .to("cake")
      .hint(18, "Add purple smarties")
      .then(layOn(purpleSmartie, onTheKite(onFrontGreen)) >> goHome());
  take(60, "b2", "dB2")
      .to("cake")
      .hint(19, "Some more purple")
      .then(layOn(purpleSmartie, onTheKite(onBackGreen)) >> leave());
  take(62, "plate2", "dD2")
      .to("cake")
      .hint(20, "Give the kite its tail")
      .then(layOn("KiteCake/streamer", {onTheKite(tail)}) >> leave());
}

}  // namespace kite
