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

/// One press of the icing knife: where it lands, what it does there, and the card.
struct Dab {
  const char* target;
  int hint;
  const char* sentence;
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
constexpr Point tail{-89, 18};
const std::vector<Point> onFrontPurple{{-1, 16}, {17, 26}, {-32, 19}, {-13, 28}};
const std::vector<Point> onBackPurple{{46, -13}, {35, -25}, {60, -14}, {49, -24}};
const std::vector<Point> onFrontGreen{{49, 12}, {63, 4}, {51, 24}, {63, 16}};
const std::vector<Point> onBackGreen{{1, -10}, {-31, 1}, {0, -22}, {-28, -11}};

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
      {"cake", 3, "Spread green on the kite", spreadAlong("green", -93, -13)},
      {"gBowl", 4, "Scoop up more green", scoopFrosting()},
      {"cake", 5, "Spread more green along", spreadAlong("green", -13, 47)},
      {"gBowl", 6, "Scoop up more green", scoopFrosting()},
      {"cake", 7, "Finish the green", spreadAlong("green", 47, 94)},
      {"pBowl", 8, "Now scoop up purple", scoopFrosting()},
      {"cake", 9, "Spread purple on the kite", spreadAlong("purple", -93, -13)},
      {"pBowl", 10, "Scoop up more purple", scoopFrosting()},
      {"cake", 11, "Spread more purple along", spreadAlong("purple", -13, 47)},
      {"pBowl", 12, "Scoop up the last purple", scoopFrosting()},
      {"cake", 13, "Finish the purple", spreadAlong("purple", 47, 94)},
  };

  int frame = 11;
  for (const Dab& dab : dabs) {
    const std::string_view target = dab.target;
    // The level stands while the knife works, and the next press puts it back into the hand.
    const char* clip = target == "cake" ? cakeClip : target == "gBowl" ? greenBowlClip : purpleBowlClip;
    press(frame, dab.target)
        .holding("knife", "dKnife")
        .unlit()
        .hint(dab.hint, dab.sentence)
        .awaiting(clip, {1, 2 + std::max(dab.move.ticks, 8)}, playOn())
        .then(dab.move);
    frame += 2;
  }
}

Move Step4_KiteCake::spreadAlong(const char* colour, float from, float to) {
  return {17, [this, colour, from, to](Motion& motion, const Cast& cast) {
            constexpr float touches = 0.16F;
            constexpr float leaves = 0.86F;
            constexpr float atEase = -24;
            auto& knife = cast.item<Spatula>();
            stage::Sprite& layer = icing_->layer(colour);
            const auto bladeAt = [&knife](Point onStage) {
              return Pose::of(knife).turned(atEase).pinned(knife.point("blade"), onStage);
            };
            // To and fro across the kite as it goes along.
            const auto path = [this, from, to](float t) {
              return icing_->toStage()(Point{blend(from, to, t), 12 * std::sin(t * 3 * stage::pi) - 2});
            };
            cast.worktop.lift(knife);
            motion.glide(0, touches, knife, bladeAt(path(0)));
            motion.during(touches, leaves,
                          [this, &knife, &layer, bladeAt, path, from, to, load = knife.load()](float t) {
                            bladeAt(path(t)).applyTo(knife);
                            knife.setLoad(load * (1 - t), knife.frosting());
                            layer.visible = true;
                            icing_->layer("edge").visible = true;
                            // What is spread so far, a little ahead of the blade; the last stroke reaches the head.
                            const float reach = blend(from, to, t) + 16 + (to > 90 ? 40 * t : 0);
                            layer.mask = stage::corners({-110, -70, reach + 110, 140});
                          });
            motion.glide(leaves, 1, knife, bladeAt(path(1) + Point{0, -40}));
          }};
}

void Step4_KiteCake::decorate() {
  scene(40, 12);
  keep("cloth", middle);
  keep("cake", middle);
  place("plate1", props::bowlOf("KiteCake/candy", rgb(0xff8fb1), palette::sky), {136, 440, 0.9F});
  place("b1", smarties(greenSmartie, icingGreen), {248, 330, 0.8F});
  place("b2", smarties(purpleSmartie, icingPurple), {560, 330, 0.8F});
  place("plate2", props::bowlOf("KiteCake/bow", rgb(0xffd23c), palette::coral), {660, 440, 0.9F});

  take(50, "plate1", "dD1")
      .to("cake")
      .hint(14, "Lay on a candy stick")
      .then(layOn("KiteCake/candyLeft", {onTheKite(Point{})}) >> goHome());
  take(52, "plate1", "dD1")
      .to("cake")
      .hint(15, "Cross it with the other")
      .then(layOn("KiteCake/candyRight", {onTheKite(Point{})}) >> goHome());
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
