#include "games/StrawberryCake/Task1_StrawberryCake.h"

#include "games/StrawberryCake/Sounds.h"
#include "kitchen/effects/TimerSound.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Rings.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Packets.h"
#include "kitchen/props/Spatula.h"
#include "kitchen/props/Spoons.h"

namespace strawberry {

using namespace kitchen;

namespace {

constexpr Colour strawberryRed = rgb(0xee3446);
/// Under the slices in their bowl shows their cut face, not their skin.
constexpr Colour strawberryFlesh = rgb(0xff9aa6);
constexpr Colour puree = rgb(0xf0566e);
constexpr Colour pinkMix = rgb(0xf7b3c2);
constexpr Colour pinkBatter = rgb(0xf59ab0);
constexpr Colour cream = rgb(0xfffaf2);

constexpr Pose bowlSpot{400, 436};
constexpr Pose ovenSpot{612, 306};
constexpr Pose panelSpot{230, 440};
constexpr Pose timerSpot{430, 296, 0.8};
constexpr Pose standSpot{430, 440};

// The tooltips stand just above their items, where these stand on this worktop.

LevelRules runRules() {
  return {.room = "StrawberryCake/room",
          .seconds = 200,
          .ticksPerSecond = 25,
          // The final screen comes on the 31st tick after the last frame.
          .endDelay = 31,
          .bonusFactor = 50,
          .pointsPerAction = 0,
          .fixedPoints = 5500,
          .tooltips = {.hidesOnPress = false},
          .rollOutReleases = true};
}

/// The spatula that has been pressed onto the cake lays its blade on the left of the top, with its cream, where the
/// swipe across it begins: wherever the finger pressed, it neither lies across the front nor hides the top.
Move bladeReadyOnTheTop() {
  return {6, [](Motion& motion, const Cast& cast) {
            auto& spatula = cast.item<Spatula>();
            // Not the cast's target, which would keep the cake from taking the swipe until the blade rests.
            auto& cake = dynamic_cast<Cake&>(cast.worktop.thing("cake"));
            constexpr float held = -24;
            // On the cream inside the rim, where the hand-drawn stroke takes the blade up.
            const Point start = cake.toStage()(cake.pointAt({180, 0.6F, cake.section().height()}));
            cast.worktop.lift(spatula);
            motion.glide(0, 1, spatula, Pose::of(spatula).turned(held).pinned(spatula.point("blade"), start));
          }};
}

/// The batter settles in the pan, and the flour that dusted it goes under.
Move settle() {
  return {20, [](Motion& motion, const Cast& cast) {
            auto& pan = cast.target<Vessel>();
            motion.during(0, 1, [&pan](float t) { pan.mixIn(t); });
          }};
}

/// The kitchen timer while the cake bakes: it ticks, rings and falls silent.
TimerSoundFrames bakingClock() {
  return {.tick = SOUND_CLOCK,
          .ring = SOUND_CLOCK1,
          .ticksOn = {1, 96},
          .ringsOn = 139,
          .lastFrame = 161,
          .silentAtEnd = true};
}

}  // namespace

Task1_StrawberryCake::Task1_StrawberryCake() : Level("Task1_StrawberryCake", runRules()) {
  stirTheDryMix();
  blendTheBatter();
  fillThePan();
  bakeTheCake();
  halveTheCake();
  frostTheCake();
  decorate();
  end(369);
}

void Task1_StrawberryCake::silenceAt(int frame) {
  script(frame, [this] { snd().stopAllSoundEffects(); });
}

void Task1_StrawberryCake::stirTheDryMix() {
  scene(1);
  place("cloth", props::cloth(palette::mint), bowlSpot);
  place("mixingBowl", props::mixingBowl(palette::sky), bowlSpot);
  place("cakeMix", props::cakeMix(), {228, 324});
  place("gelatin", props::gelatin(strawberryRed), {532, 282, 1.4});
  place("whisk", props::whisk(palette::coral), {660, 440, 1.2});

  take(5, "cakeMix", "Dmilk")
      .to("mixingBowl")
      .hint(1, "Pour in the cake mix")
      .tooltip("mix", "Cake mix", {228, 174})
      .then(pour({.upTo = 0.35, .afterwards = leave()}));
  take(22, "gelatin", "Droyal")
      .to("mixingBowl")
      .hint(2, "Add the strawberry gelatin")
      .tooltip("royal", "Strawberry gelatin", {529.55, 145.9})
      .then(pour({.afterwards = leave()}));
  take(39, "whisk", "Dmixer").to("mixingBowl").hint(3, "Put the whisk in the bowl").then(dipSpoon());
  rub(41, "mixingBowl")
      .hint(3, "Rub the bowl to whisk")
      .lasting(45)
      .sounding(SOUND_MIX)
      .then(stirTo(powder(pinkMix), 0.45F));
  silenceAt(42);
}

void Task1_StrawberryCake::blendTheBatter() {
  scene(50, 12);
  keep("cloth");
  keep("mixingBowl");
  place("puree", props::smallBowl(palette::butter, liquid(puree), 0.8F), {165, 300, 1.25});
  Vessel& eggs = place("eggs", props::smallBowl(palette::lilac, liquid(rgb(0xfff0c0)), 0.6F), {150, 386, 1.05});
  for (int cracked = 0; cracked < 4; ++cracked) eggs.addTopping("food/egg");
  place("oil", props::oil(), {566, 296, 0.95});
  place("water", props::creamJug(liquid(rgb(0xcdeefc)), palette::sky), {640, 330});
  place("blender", props::handMixer(palette::lilac), HandMixer::lying(640, 410));

  take(50, "puree", "Dbowlpink")
      .to("mixingBowl")
      .hint(4, "Pour in the strawberry purée")
      .tooltip("puree", "Strawberry purée", {165.05, 196})
      .then(pour({.afterwards = leave()}));
  take(72, "eggs", "Dbowlegg")
      .to("mixingBowl")
      .hint(5, "Add the eggs")
      .tooltip("egg", "Eggs", {156.5, 289.55})
      .then(pour({.afterwards = leave()}));
  take(87, "oil", "Doil")
      .to("mixingBowl")
      .hint(6, "Pour in the oil")
      .tooltip("oil", "Oil", {566, 172})
      .then(pour({.part = 0.4}));
  take(105, "water", "Dwater")
      .to("mixingBowl")
      .hint(7, "Pour in the water")
      .tooltip("water", "Water", {629.6, 218.55})
      .then(pour({.part = 0.6}));
  take(130, "blender", "Dblender").to("mixingBowl").hint(8, "Put the mixer in the bowl").then(dipMixer());
  hold(132, "blender.switch")
      .hint(8, "Hold the button to mix")
      .through(171)
      .sounding(SOUND_MIX1)
      .then(blendTo(batter(pinkBatter), 0.8F));
  silenceAt(163);
}

void Task1_StrawberryCake::fillThePan() {
  scene(172, 12);
  keep("mixingBowl", Pose{400, 330, 0.8});
  place("flour", props::flour(), {154, 442});
  // Deep enough for a sponge that is cut in two.
  place("cakePan", props::cakePan(), {590, 426, 1.1}).setStoreys(2);
  place("spoon", props::spoon(palette::coral), {300, 452, 1.2});
  // It blended where it stood, in the bowl; now it is done with.
  show(172, of("blender", leave()));
  // The spoon waits standing in the flour, so that a tap on the sack is all it takes to fill it: lying apart, it
  // would look like a thing to carry.
  show(172, with("spoon", onto("flour", dipSpoon())));

  press(172, "flour")
      .hint(9, "Tap the flour to fill the spoon")
      .tooltip("flour", "Flour", {154.05, 301.3})
      .then(with("spoon", scoop()));
  // From the scoop until the batter is to be taken the pointer stays hidden, the full spoon in its place.
  hidePointer({173, 186});
  press(177, "cakePan")
      .holding("spoon", "Dspoonfull", {639.1, 235})
      .hint(9, "Dust the pan with flour")
      .then(pour({.upTo = 0.08, .amount = 0.6, .afterwards = leave()}));
  take(186, "mixingBowl", "Dbigpink")
      .to("cakePan")
      .hint(10, "Pour the batter in the pan")
      .tooltip("batter", "Strawberry batter", {387.1, 255.3})
      .then(pour({.upTo = 0.8, .afterwards = leave()}));
  // The settling's sixty ticks count from the one that first shows it.
  wait(207, "cakePan").hint(11, "Let the batter settle").lasting(59).then(settle());
}

void Task1_StrawberryCake::bakeTheCake() {
  scene(208, 12);
  Oven& oven = place("oven1", props::oven(palette::mint), ovenSpot);
  keep("cakePan", Pose{200, 426, 1.1});
  press(208, "oven1.outLine").hint(12, "Open the oven").then(openDoor());
  take(209, "cakePan", "Dpanpink").to("oven1").hint(13, "Put the pan in the oven").then(putIn());
  press(211, "oven1.outLine").hint(14, "Close the oven").then(closeDoor());

  scene(212, 8);
  keep("oven1");
  place("buttons", props::panelOf(oven), panelSpot);
  place("timer", props::kitchenTimer(palette::coral), timerSpot);
  press(216, "buttons.onBtn").hint(15, "Switch the oven on").then(switchOn());
  script(221, [this] { add<TimerSound>("bakingClock", snd(), bakingClock()); });
  wait(221, "oven1")
      .hint(16, "Wait while it bakes")
      .lasting(bakingClock().lastFrame)
      .then(bake() + onto("timer", runDown()));

  scene(222, 10);
  keep("oven1");
  keep("timer");
  place("rack", props::wireRack(), {220, 410});
  press(222, "oven1.outLine").hint(17, "Open the oven").then(openDoor());
  take(223, "cakePan", "Dpanpinkbun")
      .to("rack")
      .hint(18, "Take the cake out")
      .tooltip("cake", "Cake", {639.2, 293.5})
      .then(putOn());
  // The cooling's count starts afresh only after the tick that first shows it has counted, so it is a tick longer.
  wait(225, "rack").hint(19, "Let it cool").lasting(60).then(steam());
}

void Task1_StrawberryCake::halveTheCake() {
  scene(226, 12);
  keep("rack", Pose{640, 376});
  // Side by side, both whole in the view.
  place("plate", props::plate(palette::butter), {330, 420});
  // A plate of another colour for the other half, so that the card tells the two halves apart.
  place("plate2", props::plate(palette::sky), {112, 440, 0.8});

  take(235, "cakePan", "Dpinkbunfull")
      .to("plate")
      .hint(20, "Turn the cake out")
      .tooltip("cake", "Cake", {639.2, 293.5})
      .then(turnOut());
  press(238, "plate").hint(20, "Tap to lift off the tin").then(liftThePan() >> splitInTwo("plate2"));
}

Press& Task1_StrawberryCake::frostingPass(int frame, Point start, std::vector<int> gates, int lastFrame,
                                          Coat::Zone across, Move spreading) {
  Press& arming = press(frame, "cake").holding("spatula", "Dknifec", start);
  if (across == Coat::Zone::top) show(frame + 1, of("spatula", bladeReadyOnTheTop()));
  // Every pass's last gate waits for more than four areas; a pass with fewer gates has none for the first ones.
  const int firstGate = 5 - static_cast<int>(gates.size());
  // Over the top, or lower down along the front for the sides, where the swipe's sign then stands.
  const float down = across == Coat::Zone::top ? 0 : 0.2F;
  swipe(frame + 1, "cake")
      .across({{0.15F, 0.3F + down},
               {0.35F, 0.25F + down},
               {0.5F, 0.3F + down},
               {0.65F, 0.25F + down},
               {0.85F, 0.3F + down}})
      .gates(std::move(gates), firstGate)
      .through(lastFrame)
      .then(std::move(spreading));
  return arming;
}

void Task1_StrawberryCake::frostTheCake() {
  scene(239, 12);
  // One behind the other, clear of the stand.
  keep("plate", Pose{112, 446, 0.8});
  keep("plate2", Pose{176, 366, 0.62});
  place("cake", props::cakeStand(palette::mint), standSpot);
  place("creamBowl", props::mixingBowl(palette::coral, whipped(cream), 0.9F), {660, 440, 0.78});
  // On the worktop behind the bowl, apart from the cream that it scoops.
  place("spatula", props::frostingSpatula(palette::coral), {694, 300, 0.9, 4});
  place("slices", props::bowlOf("food/strawberrySlice", strawberryFlesh, palette::butter, 1.5F), {560, 300, 0.9});

  take(246, "plate.cake", "Dpinkbunhalf")
      .shownWithItsHolder()
      .to("cake")
      .hint(22, "Put a half on the stand")
      .tooltip("cake1", "Cake layer", {112, 396})
      .then(stack());
  take(248, "spatula", "Dknife").to("creamBowl").hint(23, "Scoop up some cream").then(scoopFrosting());
  frostingPass(253, {491.05, 344.4}, {256, 258, 260, 262}, 264, Coat::Zone::top, spreadByHand(Coat::Zone::top, 0.7F))
      .hint(24, "Swipe to spread the cream");
  frostingPass(265, {522.25, 323}, {268, 270, 272, 274}, 276, Coat::Zone::top,
               spreadByHand(Coat::Zone::top) >> goHome());
  take(278, "slices", "Dstraw")
      .to("cake")
      .hint(25, "Lay on the strawberry slices")
      .tooltip("slices", "Strawberry slices", {560, 240})
      .then(layOn("food/strawberrySlice", ringOnTop(9, 0.88F)) >> leave());
  take(280, "plate2.cake", "Dpinkbunhalf")
      .shownWithItsHolder()
      .to("cake")
      .hint(26, "Put the other half on top")
      .tooltip("cake2", "Cake layer", {176, 318})
      .then(stackOnFilling());
  take(282, "spatula", "Dknife").to("creamBowl").hint(27, "Scoop up more cream").then(scoopFrosting());
  frostingPass(291, {477.6, 304.5}, {293, 294, 295}, 296, Coat::Zone::top, spreadByHand(Coat::Zone::top, 0.7F))
      .hint(28, "Swipe to cover the top");
  frostingPass(297, {528.55, 323.3}, {299, 300, 301, 302}, 303, Coat::Zone::top, spreadByHand(Coat::Zone::top));
  press(303, "creamBowl")
      .holding("spatula", "Dknife", {227, Tool::usualStart.y})
      .hint(27, "Scoop up more cream")
      .tooltip("cream", "Frosting", {660, 318})
      .then(scoopFrosting());
  // Held flat against the front, for the sides.
  frostingPass(308, {364, 372}, {311, 313, 315, 318}, 320, Coat::Zone::sides, spreadByHand(Coat::Zone::sides, 0.45F))
      .turned(-8)
      .hint(28, "Swipe round the sides");

  // The third pass comes into a hand that stays in sight; the spatula's last dip and the pass after it go unseen.
  hidePointerFromTheTake({291, 292});
  hidePointer({303, 309});
  // While the cream spreads, the hand cursor shows over the whole run.
  for (const Span spreading : {Span{254, 264}, Span{266, 296}, Span{298, 302}, Span{308, 321}}) {
    handCursorOver(spreading);
  }
}

void Task1_StrawberryCake::decorate() {
  scene(321, 12);
  keep("cake", standSpot.moved({-30, 0}));
  auto bag = props::pipingBag();
  bag->fill(whipped(cream), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  call(321, "pipingBag", place("glass", props::bagGlass(), {570, 452}).hold("pipingBag", std::move(bag)));
  place("halves", props::bowlOf("food/strawberryHalf", strawberryRed, palette::sky), {664, 296, 0.9});
  place("berry", props::smallBowl(palette::butter), {316, 300, 0.8})
      .hold("strawberry", std::make_unique<Thing>("props/strawberry"));

  take(322, "pipingBag", "Dcream")
      .to("cake")
      .hint(29, "Pipe swirls of cream")
      .tooltip("pipe", "Cream", {557.3, 265.65})
      .then(pipeSwirls(0, 4, 12));
  press(333, "cake").holding("pipingBag", "Dcream", {408, Tool::usualStart.y}).then(pipeSwirls(4, 4, 12));
  press(348, "cake").holding("pipingBag", "Dcream", {408, Tool::usualStart.y}).then(pipeSwirls(8, 4, 12) >> goHome());
  // The pointer stays out of sight while the first and the last swirls are piped, and until the press between.
  hidePointer({324, 334});
  hidePointer({348, 350});
  take(350, "halves", "Dcherry")
      .to("cake")
      .hint(30, "Add the halved strawberries")
      .tooltip("halfed", "Halved strawberries", {664, 236})
      .then(layOn("food/strawberryHalf", ringOnTop(6, 0.68F, 30)) >> leave());
  // It tops the cream, so it is laid on it like the halves.
  const auto fromTheBowl = [](const Cast& cast) { cast.worktop.thing("berry.strawberry").visible = false; };
  take(352, "berry", "Ds")
      .to("cake")
      .hint(31, "Put a strawberry on top")
      .tooltip("strawberry", "Strawberry", {316, 246})
      .then(cue(fromTheBowl) >> layOn("props/strawberry", {{}}) >> leave());
}

}  // namespace strawberry
