#include "games/LemonCake/Container_LemonCake.h"

#include <algorithm>

#include "games/LemonCake/Pantry.h"
#include "games/LemonCake/Sounds.h"
#include "kitchen/effects/Spray.h"
#include "kitchen/effects/TimerSound.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Glazing.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Rings.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Spoons.h"

namespace lemon {

using namespace kitchen;

namespace {

constexpr Food dryMix = powder(rgb(0xfff6d8));
constexpr Food creamed = whipped(rgb(0xfff0b8));
constexpr Food eggyMix = batter(rgb(0xfde7a0));
constexpr Food lemonMix = batter(lemonBatter);
constexpr Food glaze = liquid(glazeWhite);

constexpr Pose bowlSpot{400, 446};
constexpr Pose ovenSpot{612, 306};
constexpr Pose panelSpot{230, 446};
constexpr Pose timerSpot{430, 300, 0.8};
constexpr Pose standSpot{400, 440};

LevelRules runRules() {
  return {.room = "LemonCake/room",
          .seconds = 165,
          .ticksPerSecond = 25,
          // The score is taken on the 61st tick after the last frame; the clock stands still meanwhile.
          .endDelay = 61,
          .clockStopsAtEnd = true,
          .bonusFactor = 50,
          .pointsPerAction = 0,
          .fixedPoints = 6000,
          // Only a take, or a press that ends a tool's stroke, hides it.
          .tooltips = {.hidesOnPress = false, .hidesWhenAPressActs = true},
          .carrying = Carrying::tapTap,
          // The copy is carried at the pointer, so a drop has the pointer inside the copy's box too.
          .tapDropsOnOverlap = true};
}

/// The baking clock: it ticks from its first frame, rings on its 156th and hands back on its 179th.
TimerSoundFrames bakingClock() {
  return {.tick = SOUND_CLOCK, .ring = SOUND_CLOCK1, .ticksOn = {1}, .ringsOn = 156, .lastFrame = 179};
}
// A wait holds its stop for one tick beyond what it lasts.
/// The run stands still from the clock's first frame until its last: 178 ticks.
constexpr int clockWait = 177;
/// The cake cools on the rack for 90 ticks, and then the run plays on.
constexpr int coolingWait = 89;
/// The frames on which the oven and then its panel start to come into view.
constexpr int ovenComes = 779;
constexpr int panelComes = 797;

/// The move at a quicker pace than its own, over `ticks`, so that it ends within the frames that the run gives it: the
/// run plays on to its next stop in those frames, whether the player watches or acts.
Move quickened(Move move, int ticks) {
  move.ticks = std::min(move.ticks, ticks);
  return move;
}

/// The pan's sides are let go of the cake, which stands free in it, ready to come out.
Move openTheSides() {
  return {14, [](Motion& motion, const Cast& cast) {
            auto& pan = cast.target<CakePan>();
            motion.during(0, 1, [&pan](float t) { pan.setLoosened(t); });
            sparkle(motion, 0.3F, 1, cast.worktop, pan.toStage()(pan.drawnBox()));
          }};
}

/// Runs of glaze creep down the front of the target, a Cake, from its top edge, each to a length of its own.
Move glazeRunsDown() {
  return {24, [](Motion& motion, const Cast& cast) {
            auto& cake = cast.target<Cake>();
            const float top = cake.section().height();
            constexpr int runs = 10;
            constexpr std::array<float, 3> lengths{1, 0.6F, 0.8F};
            for (int index = 0; index < runs; ++index) {
              const float angle = 24 + 132 * static_cast<float>(index) / (runs - 1);
              Node& run = cake.addTrimming(std::make_unique<stage::Picture>("LemonCake/glazeDrip"), {angle, 1, top});
              const float length = lengths.at(static_cast<size_t>(index) % lengths.size());
              run.scaleY = 0;
              const float from = 0.45F + 0.025F * static_cast<float>(index);
              motion.during(from, std::min(1.0F, from + 0.3F), [&run, length](float t) { run.scaleY = length * t; });
            }
          }};
}

}  // namespace

Container_LemonCake::Container_LemonCake() : Level("Container_LemonCake", runRules()) {
  whiskTheDryThings();
  creamTheButter();
  mixTheBatter();
  fillThePan();
  bakeTheCake();
  stirTheGlaze();
  glazeTheCake();
  decorate();
  end(1372);
  showsTheFirstCardFromTheStart();
}

void Container_LemonCake::stepHintAfter(int frame, int number, std::string sentence) {
  script(frame + 1, [this, number, sentence = std::move(sentence)] { hintCard().say(number, sentence); });
}

void Container_LemonCake::beatWithTheMixer(int frame, int lastFrame, Food result, int hint) {
  take(frame, "mixer", "Dblender1").turned(2.8F).to("bigBowl").hint(hint, "Put the mixer in the bowl").then(dipMixer());
  // It beats and is put down while its sound lasts.
  press(frame + 2, "bigBowl")
      .hint(hint, "Tap the bowl to mix")
      .then(quickened(with("mixer", mixTo(result, 0.6F)), lastFrame - (frame + 2)))
      .sound(SOUND_MIX1, frame + 3, lastFrame);
  stepHintAfter(frame + 2, hint + 1, "Mix until smooth");
}

void Container_LemonCake::whiskTheDryThings() {
  scene(1);
  place("cloth", props::cloth(palette::butter), bowlSpot);
  place("bowl", props::mixingBowl(palette::mint), bowlSpot);
  place("flour", props::flour(), {140, 440});
  place("zest", lemonZest(), {230, 300});
  place("salt", props::salt(), {560, 300});
  place("bPowder", props::bakingPowder(), {660, 300});
  place("spoon", props::spoon(), {640, 450, 0.8});
  place("whisk", props::whisk(palette::butter), {700, 380, 1.1});

  take(32, "flour", "Dflour")
      .to("bowl")
      .hint(1, "Pour in the flour")
      .tooltip("flour", "Flour", {140, 300})
      .then(pour({.part = 0.5F}));
  // The spoon is taken and dipped, then carried loaded to the bowl: two presses and no drop.
  take(75, "spoon", "Dspoon")
      .turned(-10.3F)
      .cardShowsItGoingTo("bPowder")
      .hint(2, "Scoop up some baking powder")
      .tooltip("bakng", "Spoon for the baking powder", {640, 390});
  press(76, "bPowder").hint(2, "Scoop up some baking powder").then(dipSpoon() >> scoop());
  press(91, "bowl")
      .holding("spoon", "Dspoon", {184.45F, Tool::usualStart.y})
      .onlyByPressing()
      .turned(-10.3F)
      .hint(3, "Tip it into the bowl")
      .then(quickened(pour({.amount = 0.6F, .ticks = 12}), 110 - 91));
  hidePointerFromTheTake({75, 110});
  take(110, "salt", "Dsalt").to("bowl").hint(4, "Shake in the salt").tooltip("salt", "Salt", {560, 200}).then(shake());
  take(158, "zest", "Dzest")
      .to("bowl")
      .hint(5, "Add the lemon zest")
      .tooltip("zest", "Lemon zest", {230, 236})
      .then(pour({.afterwards = leave()}));
  take(226, "whisk", "Dwhisk").turned(-80.8F).to("bowl").hint(6, "Put the whisk in the bowl").then(dipSpoon());
  press(228, "bowl")
      .hint(6, "Tap the bowl to whisk")
      .then(with("whisk", stirTo(dryMix, 0.5F)))
      .sound(SOUND_MIX, 229, 301);
  stepHintAfter(228, 7, "Whisk it all together");
}

void Container_LemonCake::creamTheButter() {
  scene(310, 14);
  keep("bowl", Pose{120, 300, 0.7});
  place("cloth2", props::cloth(palette::sky), bowlSpot);
  place("bigBowl", props::mixingBowl(palette::butter), bowlSpot);
  place("butter", props::butter(palette::sky), {236, 440});
  place("sugar", props::sugar(), {560, 300});
  place("mixer", props::handMixer(palette::butter), HandMixer::lying(640, 420));

  take(356, "butter.butter", "Dbutter")
      .to("bigBowl")
      .hint(8, "Put the butter in the big bowl")
      .tooltip("butter", "Butter", {236, 380})
      .then(plopIn());
  take(358, "sugar", "Dsugar")
      .to("bigBowl")
      .hint(9, "Pour in the sugar")
      .tooltip("sugar", "Sugar", {560, 196})
      .then(pour({.part = 0.6F}));
  beatWithTheMixer(391, 425, creamed, 10);
}

void Container_LemonCake::mixTheBatter() {
  scene(428, 6);
  keep("bowl");
  keep("cloth2");
  keep("bigBowl");
  keep("mixer");
  place("vanilla", props::vanilla(), {560, 300});
  place("eggs", crackedEggs(), {236, 440});
  place("juice", lemonJuice(), {680, 300});

  press(435, "vanilla").hint(12, "Open the vanilla").then(uncap());
  take(436, "vanilla", "Dvanilla")
      .to("bigBowl")
      .hint(13, "Add a few drops of vanilla")
      .tooltip("vanilla", "Vanilla", {560, 186})
      .then(drip());
  take(470, "eggs", "Degg")
      .to("bigBowl")
      .hint(14, "Add the eggs")
      .tooltip("egg", "Eggs", {236, 386})
      .then(quickened(pour({.afterwards = leave()}), 496 - 471));
  beatWithTheMixer(496, 526, eggyMix, 15);
  take(575, "bowl", "Dmixture")
      .to("bigBowl")
      .hint(17, "Add the dry mixture")
      .tooltip("mixture", "Dry mixture", {120, 236})
      .then(pour({.afterwards = leave()}));
  take(608, "juice", "Djuice")
      .to("bigBowl")
      .hint(18, "Pour in some lemon juice")
      .tooltip("lemon", "Lemon juice", {680, 210})
      .then(quickened(pour({.part = 0.5F}), 640 - 609));
  beatWithTheMixer(640, 669, lemonMix, 19);
}

void Container_LemonCake::fillThePan() {
  scene(680, 12);
  keep("bigBowl", Pose{220, 440});
  place("cakePan", props::cakePan(), {560, 430, 1.1});
  place("spatula", props::frostingSpatula(palette::butter), {700, 330, 0.9, -15});

  take(718, "bigBowl", "Dbowl")
      .to("cakePan")
      .hint(21, "Pour the batter into the pan")
      .tooltip("batter", "Batter", {220, 340})
      .then(pour({.upTo = 0.7F, .afterwards = leave()}));
  take(751, "spatula", "Dspatula")
      .turned(-23.8F)
      .to("cakePan")
      .hint(22, "Smooth the top")
      .then(quickened(dipSpoon() >> stirTo(lemonMix, 0.7F), ovenComes - 752));
}

void Container_LemonCake::bakeTheCake() {
  // The oven comes once the top is smoothed, in time to be opened.
  scene(ovenComes, 12);
  Oven& oven = place("oven", props::oven(palette::butter), ovenSpot);
  keep("cakePan", Pose{220, 436, 1.1});
  press(791, "oven.outLine").hint(23, "Open the oven").then(openDoor());
  take(792, "cakePan", "Dpan").to("oven").hint(24, "Put the cake in").then(putIn());
  // The whole oven, since the cake is still going in: the door may be shut on it at once.
  press(794, "oven").hint(25, "Close the oven").then(quickened(closeDoor(), panelComes - 794));

  // The door is shut and the panel comes in the five frames before the switch.
  scene(panelComes, 2);
  keep("oven");
  place("ovenButton", props::panelOf(oven), panelSpot);
  place("timer", props::kitchenTimer(palette::butter), timerSpot);
  // Each of the panel's two switches acts only at its own stop, so the bake cannot be cut short.
  press(799, "ovenButton.onBtn")
      .hint(26, "Switch the oven on")
      .tooltip("fr_on", "On", {panelSpot.x - 50, 383})
      .then(switchOn());
  script(805, [this] { add<TimerSound>("bakingClock", snd(), bakingClock()); });
  wait(805, "oven").hint(27, "Wait while it bakes").lasting(clockWait).then(bake() + onto("timer", runDown()));
  press(842, "ovenButton.offBtn")
      .hint(28, "Switch the oven off")
      .tooltip("fr_off", "Off", {panelSpot.x + 60, 383})
      .then(quickened(switchOff(), 1));

  // The light goes off at once, and the rack comes while the oven is still shut.
  scene(843, 4);
  keep("oven");
  keep("timer");
  place("rack", props::wireRack(), {220, 420});
  // The oven door names what is behind it.
  press(848, "oven.outLine").hint(29, "Open the oven").tooltip("cake", "Cake", {ovenSpot.x, 150}).then(openDoor());
  take(849, "cakePan", "Dpan")
      .to("rack")
      .hint(30, "Set the cake on the rack")
      .tooltip("cake", "Cake", {ovenSpot.x, 150})
      .then(putOn());
  label(851, "wait1");
  wait(851, "rack").hint(31, "Let it cool").lasting(coolingWait).then(steam());
  label(852, "");
}

void Container_LemonCake::stirTheGlaze() {
  scene(855, 12);
  keep("rack", Pose{660, 400});
  place("sugarBag", props::powderedSugar(), {150, 440});
  place("glazeBowl", props::smallBowl(palette::sky), {400, 446, 1.3});
  place("juice", lemonJuice(), {540, 300});
  place("spoon", props::spoon(), {300, 300, 0.9});

  take(875, "sugarBag", "Dcsugar")
      .to("glazeBowl")
      .hint(32, "Add the powdered sugar")
      .tooltip("csugar", "Powdered sugar", {150, 320})
      .then(pour({.part = 0.6F}));
  take(910, "juice", "Djuice")
      .to("glazeBowl")
      .hint(33, "Add a little lemon juice")
      .tooltip("lemon1", "Lemon juice", {540, 210})
      .then(pour({.part = 0.5F}));
  take(944, "spoon", "Dspoon").turned(-62.2F).to("glazeBowl").hint(34, "Put the spoon in").then(dipSpoon());
  press(946, "glazeBowl")
      .hint(34, "Tap the bowl to stir")
      .then(with("spoon", stirTo(glaze, 0.55F)))
      .sound(SOUND_MIX, 947, 1001);
}

void Container_LemonCake::glazeTheCake() {
  scene(1010, 12);
  keep("rack", Pose{200, 420});
  keep("glazeBowl", Pose{690, 300, 1.1});
  place("stand", props::cakeStand(palette::sky), standSpot.moved({60, 0}));

  press(1042, "cakePan")
      .hint(35, "Tap the pan to free the cake")
      .then(quickened(openTheSides() + nudge(), 1053 - 1042));
  take(1053, "cakePan", "Dcake")
      .to("stand")
      .hint(36, "Put the cake on the plate")
      .tooltip("cake1", "Cake", {200, 300})
      .then(turnOut() >> liftThePan());
  take(1055, "glazeBowl", "Dmixture1")
      .to("stand")
      .hint(37, "Pour the glaze over the cake")
      .tooltip("frosting", "Glaze", {690, 226})
      .then(pourGlaze(glazeWhite) + glazeRunsDown());
}

void Container_LemonCake::decorate() {
  scene(1100, 12);
  keep("stand", standSpot);
  place("curd", lemonCurd(), {170, 300});
  place("knife", props::frostingSpatula(palette::butter), {606, 300, 0.85, -15});
  auto bag = props::pipingBag();
  bag->fill(whipped(palette::cream), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  call(1100, "pipingBag", place("glass", props::bagGlass(), {720, 452}).hold("pipingBag", std::move(bag)));
  place("lemons", lemonSlices(), {170, 446, 1.15});

  // The knife is taken and loaded, then carried to the cake: two presses and no drop.
  take(1137, "knife", "Dknife")
      .turned(15)
      .cardShowsItGoingTo("curd")
      .hint(38, "Scoop up some lemon curd")
      .tooltip("curd", "Knife for the lemon curd", {606, 240});
  press(1138, "curd").hint(38, "Scoop up some lemon curd").then(scoopFrosting());
  press(1147, "stand")
      .holding("knife", "Dknife", {600.95F, Tool::usualStart.y})
      .onlyByPressing()
      .turned(15)
      .hint(39, "Spread it on the cake")
      .then(quickened(spread(Coat::Zone::top, 0.75F) >> goHome(), 1173 - 1147));
  hidePointerFromTheTake({1137, 1173});
  take(1173, "pipingBag", "Dcream")
      .to("stand")
      .hint(40, "Pipe the frosting round the top")
      .tooltip("frosting1", "Frosting", {720, 250})
      .then(pipeSwirls(12));
  const std::vector<CakePoint> slices = ringOnTop(2, 0.3F, 90);
  take(1329, "lemons.lemon1", "Dlemon1")
      .to("stand")
      .hint(41, "Lay a lemon slice on top")
      .tooltip("slice", "Lemon slice", {170, 384})
      .then(layOn("LemonCake/lemonSlice", {slices.at(0)}) >> leave());
  take(1331, "lemons.lemon2", "Dlemon2")
      .to("stand")
      .hint(42, "And the other slice")
      .tooltip("slice", "Lemon slice", {170, 384})
      .then(layOn("LemonCake/lemonSlice", {slices.at(1)}) >> leave());
}

}  // namespace lemon
