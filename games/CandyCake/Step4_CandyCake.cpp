#include "games/CandyCake/Step4_CandyCake.h"

#include "games/CandyCake/Rules.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Packets.h"

namespace candy {
namespace {

using namespace kitchen;

constexpr Colour sprinkleSponge = rgb(0xf7dfb0);
constexpr Colour frostingWhite = rgb(0xfffdf6);
constexpr Pose standSpot{400, 436};
constexpr Pose spatulaSpot{150, 300, 0.9, -4};
constexpr Pose bowlSpot{132, 446, 0.8};
// The clips whose animations the level waits for: the bowl's loading of the spatula, and the stand's spreading.
constexpr const char* bowlClip = "frostingBowl";
constexpr const char* standClip = "servingPlate";

}  // namespace

Step4_CandyCake::Step4_CandyCake() : Level("Step4_CandyCake", levelRules(60, 10)) {
  frostTheCakes();
  decorate();
  end(123);
}

// No glow is taken off here, but the one on the gems' bowl. The spatula, which stays on show, keeps its glow; the
// others lie on what is then put away (the cakes, now on the stand, and what the bowls held, now on the cake), where
// they no longer show: the kitchen moves a thing itself rather than hide it, so their rows leave no glow behind.
void Step4_CandyCake::frostTheCakes() {
  scene(1);
  place("cloth", props::cloth(palette::sky), standSpot);
  place("stand", props::cakeStand(rgb(0xf48fb8)), standSpot);
  Thing& plate = place("plate", props::plate(), {660, 372});
  const Pose lower = Pose::of(plate.hold("scake", std::make_unique<CakeLayer>(sprinkleSponge)));
  plate.hold("bcake", std::make_unique<CakeLayer>(sprinkleSponge), lower.moved({0, -CakeLayer::height}));
  place("spatula", props::frostingSpatula(palette::mint), spatulaSpot);
  place("bowl", props::mixingBowl(palette::lilac, whipped(frostingWhite), 0.95F), bowlSpot);

  hintBox(10, hintBoxTicks);
  take(11, "plate.bcake", "dBcake")
      .to("stand")
      .hint(1, "Set a cake on the stand")
      .tooltip("cake1", "Sprinkle cake", {660, 276})
      .then(stack());
  frostInTwoPasses(22, 3, "spatula", {218, 260}, {{2, 16}, {2, 42}, {17, 31}, {43, 97}});
  take(36, "plate.scake", "dScake")
      .to("stand")
      .hint(7, "Stack the other cake on top")
      .tooltip("cake2", "Sprinkle cake", {660, 300})
      .then(stackOnFilling());
  frostInTwoPasses(48, 8, "whitefrost", {218, 260}, {{32, 46}, {98, 147}, {47, 61}, {148, 197}});
}

void Step4_CandyCake::frostInTwoPasses(int first, int hint, const std::string& cakeLabel, Point tooltipAt,
                                       const Passes& passes) {
  // Each pass waits for the bowl's loading or the stand's spreading, and the next is handed over with its end.
  take(first, "spatula", "dSpatula")
      .staysLit()
      .to("bowl")
      .hint(hint, "Scoop up some frosting")
      .tooltip(cakeLabel, "Spatula", tooltipAt)
      .then(scoopFrosting())
      .awaiting(bowlClip, passes.firstScoop, stepOn());
  bring(first + 2, "stand")
      .holding("spatula", "dSpatula")
      .hitBy(Hit::pointer)
      .hint(hint + 1, "Frost the top")
      .then(spread(Coat::Zone::top))
      .awaiting(standClip, passes.top, stepOn());
  bring(first + 3, "bowl")
      .holding("spatula", "dSpatula")
      .hitBy(Hit::pointer)
      .hint(hint + 2, "Scoop up more")
      .then(scoopFrosting())
      .awaiting(bowlClip, passes.secondScoop, stepOn());
  bring(first + 4, "stand")
      .holding("spatula", "dSpatula")
      .hitBy(Hit::pointer)
      .hint(hint + 3, "Frost the sides")
      .then(spread(Coat::Zone::sides) >> goHome())
      .awaiting(standClip, passes.sides, playOn());
}

void Step4_CandyCake::decorate() {
  scene(64, 12);
  keep("cloth", standSpot);
  keep("stand", standSpot);
  place("plate2", props::bowlOf("CandyCake/candy", rgb(0xff7fb3), palette::butter), {118, 446});
  place("sbowl99", props::bowlOf("CandyCake/gem", rgb(0x6fb3f2), palette::mint), {246, 330, 0.9});
  place("cbowl", props::bowlOf("CandyCake/fondantCake", rgb(0xffd566), palette::coral), {580, 330, 0.9});
  place("plate1", props::plate(), {684, 440, 0.8}).hold("cake", std::make_unique<Thing>("CandyCake/muffinCake"));

  take(70, "plate2", "dRolls")
      .to("stand")
      .hint(12, "Put the candies round the edge")
      .tooltip("candy", "Fondant candies", {118, 350})
      .then(layOn("CandyCake/candy", ringOnTop(8, 0.8F)) >> emptied() >> goHome());
  take(82, "sbowl99", "dMarbles")
      .to("stand")
      .hint(13, "Scatter the gems")
      .tooltip("gems", "Gems", {246, 250})
      .then(layOn("CandyCake/gem", ringOnTop(6, 0.5F, 30)) >> emptied() >> goHome());
  take(94, "cbowl", "dCakes")
      .to("stand")
      .hint(14, "Add the fondant cakes")
      .tooltip("fondant", "Fondant cakes", {580, 250})
      .then(layOn("CandyCake/fondantCake", ringOnTop(3, 0.3F, 60)) >> emptied() >> goHome());
  const auto fromThePlate = [](const Cast& cast) { cast.worktop.thing("plate1.cake").visible = false; };
  take(106, "plate1", "dCake")
      .to("stand")
      .hint(15, "Crown it with the muffin cake")
      .tooltip("muffine", "Muffin fondant cake", {684, 330})
      .then(cue(fromThePlate) >> layOn("CandyCake/muffinCake", {{}}) >> goHome());
}

}  // namespace candy
