#include "games/OreoCheeseCake/Step2_OreoCheeseCake.h"

#include "games/OreoCheeseCake/Oven.h"
#include "games/OreoCheeseCake/Props.h"
#include "games/OreoCheeseCake/Rules.h"
#include "games/OreoCheeseCake/Sounds.h"
#include "kitchen/actions/FreeSpots.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace oreo {

using namespace kitchen;

namespace {

constexpr Food filling = batter(cheesecakeCream);
constexpr Food crushed = bits(cookieDark);
/// The clips of the small bowl and of the filling, which the level stands for while they play.
constexpr const char* smallBowl = "smallBowl";
constexpr const char* fillingBowl = "fillingBowl";

std::unique_ptr<Thing> bowlOfCookies() {
  auto bowl = props::smallBowl(palette::sky);
  bowl->hold("oreo", std::make_unique<Thing>(cookiePicture), Pose{0, -44});
  return bowl;
}

/// The plate takes one cookie; it opens into its cream and its two halves, which wait unseen until then. The cream
/// stays on the left half, where it shows white on the dark biscuit rather than lost on the white plate.
std::unique_ptr<Thing> plateForTheCookie() {
  auto plate = props::plate();
  auto halves = std::make_unique<Thing>("OreoCheeseCake/cookieHalves");
  halves->alpha = 0;
  plate->hold("biscuit", std::move(halves), Pose{10, -12, 1.3F});
  auto cream = std::make_unique<Vessel>("OreoCheeseCake/creamDisc");
  cream->fill(whipped(props::milkWhite), 1);
  cream->alpha = 0;
  plate->hold("cream", std::move(cream), Pose{-12, -17});
  return plate;
}

/// The cream goes up with the spoon, leaving the half it lay on bare.
Move creamTakenOff() {
  return {5, [](Motion& motion, const Cast& cast) { motion.change(0, 1, cast.target().alpha, 0); }};
}

void openTheCookie(Level& level) {
  level.scene(1);
  level.place("bBowl", bowlOfCookies(), {110, 446});
  level.place("plate", plateForTheCookie(), {300, 440, 1.1F});
  level.place("spoon", props::spoon(), {488, 436, 0.8F});
  level.place("bCream", props::smallBowl(palette::lilac), {600, 446});
  level.place("crunch", props::smallBowl(palette::mint), {720, 446, 0.9F});

  level.take(6, "bBowl.oreo", "dOreo").to("plate").hint(1, "Put a cookie on the plate").then(putOn());
  level.press(8, "plate.oreo").twists().hint(2, "Twist the cookie open").then(of("plate", openCookie()));
  // The cream glows while the spoon is brought to it.
  level.take(9, "spoon", "dSpoon").to("plate.cream").lit().hint(3, "Scrape off the cream").then(dipSpoon());
  // The scraping is a stop of its own, so that a spoon that misses the bowl comes back and scrapes again.
  // A spoon that missed comes back to the cream as it lay, and scrapes it off again.
  level.script(11, [&level] { level.worktop().thing("plate.cream").alpha = 1; });
  level.wait(11, "plate.cream").lasting(14).then(scoop() + creamTakenOff());
  level.bring(12, "bCream")
      .holding("spoon", "dSpoon")
      .missGoesBackTo(11)
      .hint(4, "Put the cream in the bowl")
      .awaiting("creamBowl", {2, 16}, playOn())
      .then(pour({.ticks = 10}));
  level.take(20, "plate.biscuit", "dBiscuit").to("crunch").hint(5, "Put the halves in the small bowl").then(plopIn());
  level.wait(23, "crunch").hint(6, "Wait a moment").counting({.period = 200, .from = 15, .showsBeforeLowering = true});
  // The bowl of cookies goes, and the small bowl settles, each while the level stands.
  level.wait(24, "bBowl").awaiting("cookieBowl", {3, 24}, playOn()).then(of("bBowl", leave()));
  level.wait(26, "crunch").awaiting(smallBowl, {2, 14}, playOn()).then(of("crunch", nudge()));
  level.press(27, "crunch")
      .glowOn(whatLiesIn)
      .hint(7, "Crush the cookies")
      .awaiting(smallBowl, {16, 52}, playOn())
      .then(stirTogether(crushed));
}

void mixTheFilling(Level& level) {
  level.scene(30, 12);
  level.place("bowl", props::mixingBowl(palette::sky), {400, 446});
  level.place("cream", props::creamCheese(), {150, 440});
  level.place("sugar", props::sugar(), {650, 440});
  level.take(39, "cream.cheese", "dCream").to("bowl").hint(8, "Put in the cream cheese").then(plopIn());
  level.take(64, "sugar", "dSugar").to("bowl").hint(9, "Pour in the sugar").then(pour());

  level.scene(80, 10);
  level.keep("bowl");
  level.place("blender", props::handMixer(), HandMixer::lying(150, 380));
  level.place("ebowl", props::eggs(1), {640, 440});
  level.place("vanilla", props::vanilla(), {730, 440});
  level.take(89, "blender", "dBlender").to("bowl").hint(10, "Put the mixer in the bowl").then(dipMixer());
  level.press(91, "blender").unlit().hint(11, "Tap to mix").then(mixTo(filling, 0.45F)).sound(SOUND_MIXER, 92, 141);
  level.take(153, "ebowl.egg", "dEgg")
      .to("bowl")
      .hint(12, "Crack in the egg")
      .then(crack())
      .sound(SOUND_BREAK, 162, 180);
  level.take(180, "vanilla", "dVanilla").to("bowl").hint(13, "Add the vanilla").then(drip());
  level.take(206, "blender", "dBlender").to("bowl").hint(14, "Put the mixer in again").then(dipMixer());
  level.press(208, "blender").unlit().hint(15, "Tap to mix").then(mixTo(filling, 0.5F)).sound(SOUND_MIXER, 209, 252);

  level.scene(253, 10);
  level.keep("bowl");
  level.keep("crunch", Pose{150, 446});
  level.place("spatula", props::woodenSpoon(), {660, 452});
  level.take(261, "crunch", "dCrunch").to("bowl").hint(16, "Add the crushed cookies").then(pour());
  level.take(284, "spatula", "dSpatula").to("bowl").hint(17, "Put the spoon in the bowl").then(dipSpoon());
  level.press(286, "spatula")
      .unlit()
      .hint(18, "Stir the cookies in")
      .then(with("spatula", onto("bowl", stirTo(withPieces(filling, cookieDark), 0.55F))))
      .sound(SOUND_MIXING, 288, 341);
}

void fillTheCases(Level& level) {
  level.scene(350, 12);
  level.keep("bowl", Pose{630, 446, 0.85F});
  level.place("tray", crustedTray(), {330, 446});
  level.place("silicon", props::spoon(palette::coral), {520, 456, 0.9F});
  level.take(371, "silicon", "dSilicon")
      .to("bowl")
      .hint(19, "Dip the spatula in")
      .awaiting(fillingBowl, {1, 14}, playOn())
      .then(dipSpoon() >> scoop());
  const Choice cases = freeSpots("tray", 6);
  for (int index = 0; index < 6; ++index) {
    const int frame = 374 + 3 * index;
    fillAFreeSpot(level, frame, cases, "silicon", "dSilicon")
        .hint(20 + 2 * index, index == 0 ? "Fill a case" : "Fill another case")
        .dimsAllWhenDone()
        .awaiting("paperCase", {2, 22}, playOn())
        .then(pour({.upTo = 0.9F, .ticks = 10}));
    if (index == 5) break;
    level.press(frame + 1, "bowl")
        .holding("silicon", "dSilicon")
        .unlit()
        .hint(21 + 2 * index, "Scoop up more")
        .awaiting(fillingBowl, {1, 14}, playOn())
        .then(dipSpoon() >> scoop());
  }
}

}  // namespace

Step2_OreoCheeseCake::Step2_OreoCheeseCake()
    : Level("Step2_OreoCheeseCake",
            levelRules({.seconds = 80, .ticksPerSecond = 25, .endDelay = 21, .bonusFactor = 21})) {
  openTheCookie(*this);
  mixTheFilling(*this);
  fillTheCases(*this);
  bakeTheTray(*this, {.scene = 391,
                      .open = 396,
                      .digits = {405, "325"},
                      .bake = {409, 270, 15},
                      .switchOff = 410,
                      .openAgain = 416,
                      .closeAgain = 419,
                      .hints = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40},
                      .baked = rgb(0xe0a860)});
  end(431);
}

}  // namespace oreo
