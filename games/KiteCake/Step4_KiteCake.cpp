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

namespace kite {

using namespace kitchen;

namespace {

constexpr Pose middle{396, 430};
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
  place("cake", props::cakeStand(palette::lilac), middle);
  place("wireRack", props::wireRack(), {112, 404, 0.78F}).hold("cake", std::make_unique<CakeLayer>(strawberrySponge));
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
      {"cake", 3, "Spread the green on top", spread(Coat::Zone::top, 0.6F)},
      {"gBowl", 4, "Scoop up more green", scoopFrosting()},
      {"cake", 5, "Spread it all over the top", spread(Coat::Zone::top)},
      {"gBowl", 6, "Scoop up more green", scoopFrosting()},
      {"cake", 7, "Ice the sides green", spread(Coat::Zone::sides, 0.55F)},
      {"pBowl", 8, "Now scoop up purple", scoopFrosting()},
      {"cake", 9, "Ice the sides purple", spread(Coat::Zone::sides)},
      {"pBowl", 10, "Scoop up more purple", scoopFrosting()},
      {"cake", 11, "Dab purple round the top", dabSwirls(4)},
      {"pBowl", 12, "Scoop up the last purple", scoopFrosting()},
      {"cake", 13, "Dab more in between", dabSwirls(8)},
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
      .then(layOn("KiteCake/candyLeft", {{0, 0, 0}}) >> goHome());
  take(52, "plate1", "dD1")
      .to("cake")
      .hint(15, "Cross it with the other")
      .then(layOn("KiteCake/candyRight", {{0, 0, 0}}) >> goHome());
  take(54, "b1", "dB1")
      .to("cake")
      .hint(16, "Add green smarties")
      .then(layOn(greenSmartie, ringOnTop(4, 0.45F, 0)) >> goHome());
  take(56, "b1", "dB1")
      .to("cake")
      .hint(17, "Some more green")
      .then(layOn(greenSmartie, ringOnTop(4, 0.72F, 45)) >> leave());
  take(58, "b2", "dB2")
      .to("cake")
      .hint(18, "Add purple smarties")
      .then(layOn(purpleSmartie, ringOnTop(4, 0.45F, 45)) >> goHome());
  take(60, "b2", "dB2")
      .to("cake")
      .hint(19, "Some more purple")
      .then(layOn(purpleSmartie, ringOnTop(4, 0.72F, 0)) >> leave());
  take(62, "plate2", "dD2")
      .to("cake")
      .hint(20, "Give the kite its tail")
      .then(layOn("KiteCake/streamer", {{90, 0.9F, 0}}) >> leave());
}

}  // namespace kite
