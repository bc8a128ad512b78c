#include "games/BlueberryMuffins/Task1_BlueberryMuffins.h"

#include "games/BlueberryMuffins/Pantry.h"
#include "games/BlueberryMuffins/Sounds.h"
#include "kitchen/effects/TimerSound.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Spoons.h"

namespace blueberry {

using namespace kitchen;

namespace {

constexpr Food dryMix = powder(rgb(0xfff4e2));
constexpr Food wetMix = liquid(rgb(0xfbe7a0));
constexpr Food plainBatter = batter(batterCream);
constexpr Food berryBatter = batter(rgb(0xe9d3b4));

constexpr Pose bowlSpot{400, 446};
constexpr Pose jugSpot{600, 446};
constexpr Pose tinSpot{250, 450};
constexpr Pose ovenSpot{612, 306};
constexpr Pose panelSpot{230, 446};
constexpr Pose timerSpot{430, 300, 0.8};

/// Where the ladle or the spoon waits between dips until the hand moves: over the bowl, or over a cup.
constexpr float overHeight = 300;

LevelRules runRules() {
  return {.room = "BlueberryMuffins/room",
          .seconds = 210,
          .ticksPerSecond = 25,
          // The score is taken on the 61st tick after the last frame; the clock runs on meanwhile.
          .endDelay = 61,
          .bonusFactor = 1,
          .pointsPerAction = 0,
          .fixedPoints = 6000,
          .carrying = Carrying::tapTap,
          .tapDropsOnOverlap = true};
}

/// The kitchen timer of both waits: it ticks from its first frame, rings on its 180th and hands back on its 203rd.
TimerSoundFrames bakingClock() {
  return {.tick = SOUND_CLOCK, .ring = SOUND_CLOCK1, .ticksOn = {1}, .ringsOn = 180, .lastFrame = 203};
}
/// The run stands still from the clock's first frame until its last: 202 ticks. A wait holds its stop for one tick
/// beyond what it lasts.
constexpr int clockWait = 201;

/// One dip of a tool in a series: into the bowl for more, or over a cup to fill it.
struct Dip {
  int frame;
  std::string target;
  float x;
  float turn;
};

/// The x of each cup of the tin on the stage, back row then front row.
constexpr std::array<float, 6> cupX{tinSpot.x - 80, tinSpot.x, tinSpot.x + 80,
                                    tinSpot.x - 80, tinSpot.x, tinSpot.x + 80};

/// The muffin to be served next stands loosened in its well, a little raised and leaning, ready to be lifted out: with
/// nothing lit, it shows which of the six the hand takes.
Move loosen() {
  constexpr float raisedBy = 15;
  constexpr float lean = -7;
  return {8, [](Motion& motion, const Cast& cast) {
            Thing& muffin = cast.item();
            Pose loosened = Pose::of(muffin);
            loosened.y -= raisedBy;
            loosened.rotation = lean;
            motion.glide(0, 1, muffin, loosened);
          }};
}

}  // namespace

Task1_BlueberryMuffins::Task1_BlueberryMuffins() : Level("Task1_BlueberryMuffins", runRules()) {
  mixTheDryThings();
  whiskTheWetThings();
  ladleTheBatter();
  sugarTheTops();
  bakeTheMuffins();
  serveTheMuffins();
  end(836, 56, "The muffins are ready!");
  showsTheFirstCardFromTheStart();
}

void Task1_BlueberryMuffins::stirWithTheLadle(Stirring frames, float turn, const std::string& into, Food result,
                                              int hint) {
  take(frames.take, "ladle", "Dladle").turned(turn).to(into).hint(hint, "Put the ladle in").then(dipSpoon());
  press(frames.press, into)
      .hint(hint, "Tap to stir")
      .then(with("ladle", stirTo(result, into == "jug" ? 0.55F : 0.6F) >> goHome()))
      .sound(SOUND_MIX, frames.press + 1, frames.lastFrame);
}

void Task1_BlueberryMuffins::mixTheDryThings() {
  scene(1);
  place("cloth", props::cloth(palette::sky), bowlSpot);
  place("bowl", props::mixingBowl(palette::sky), bowlSpot);
  place("flour", props::flour(), {140, 440});
  place("sugar", props::sugar(), {220, 300});
  place("salt", props::salt(), {560, 300});
  place("bPowder", props::bakingPowder(), {660, 300});
  // The spoon lies before the jar that it dips into, the ladle in front of both, each apart from the other.
  place("spoon", props::spoon(), {690, 356});
  place("ladle", ladle(), {664, 436});

  take(15, "flour", "Dflour").to("bowl").hint(1, "Pour in the flour").then(pour({.part = 0.5F}));
  take(37, "sugar", "Dsugar").to("bowl").hint(2, "Pour in the sugar").then(pour({.part = 0.5F}));
  take(59, "salt", "Dsalt").to("bowl").hint(3, "Shake in the salt").then(shake());
  // One spoonful of baking powder: a dip into the jar, then the spoon is tipped over the bowl. A dip is a press
  // on what it dips into, wherever the spoon hangs; the spoon keeps its turn from the take to the bowl.
  take(93, "spoon", "Dspoon")
      .turned(-136.3F)
      .to("bPowder")
      .hitBy(Hit::pointer)
      .hint(4, "Scoop up baking powder")
      .then(dipSpoon() >> scoop());
  bring(107, "bowl")
      .holding("spoon", "Dspoon", {660, overHeight})
      .turned(-136.3F)
      .hint(5, "Tip it into the bowl")
      // Done with until the sugar on top, so that the ladle lies alone when it is next.
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = leave()}));
  // Hidden from the spoon's take, through the dip, to its drop into the bowl.
  hidePointerFromTheTake({93, 107});
  stirWithTheLadle({126, 131, 168}, -43.1F, "bowl", dryMix, 6);
}

void Task1_BlueberryMuffins::whiskTheWetThings() {
  scene(170, 12);
  keep("cloth");
  keep("bowl");
  keep("ladle", Pose{700, 300});
  place("jug", measuringJug(), jugSpot);
  place("oil", props::oil(), {150, 300});
  place("egg", props::eggs(1), {250, 300});
  place("milk", milk(), {130, 440});
  place("berries", blueberries(), {540, 296});

  press(203, "jug").hint(7, "Tap the jug").then(nudge());
  // Each pour stands in the jug to its own level, which shows through the glass.
  take(204, "oil", "Doil").to("jug").hint(8, "Pour in the oil").then(pour({.part = 0.4F, .upTo = 0.2F}));
  take(231, "egg.egg", "Degg").to("jug").hint(9, "Crack in the egg").then(crack());
  take(263, "milk", "Dmilk").to("jug").hint(10, "Pour in the milk").then(pour({.part = 0.5F, .upTo = 0.55F}));
  stirWithTheLadle({286, 292, 317}, -46.6F, "jug", wetMix, 11);
  take(323, "jug", "Djug").to("bowl").hint(12, "Pour it on the flour").then(pour({.upTo = 0.55F}));
  stirWithTheLadle({351, 357, 392}, -57, "bowl", plainBatter, 13);
  take(397, "berries", "Dberry").to("bowl").hint(14, "Add the blueberries").then(pour({.afterwards = leave()}));
  stirWithTheLadle({419, 425, 465}, -57, "bowl", berryBatter, 15);
}

void Task1_BlueberryMuffins::ladleTheBatter() {
  scene(470, 12);
  keep("bowl", Pose{540, 446});
  keep("ladle", Pose{706, 440});
  place("tin", muffinTin(), tinSpot);

  // Each dip, into the bowl or over a cup, is a press there with the pointer itself; the ladle is dropped only
  // into the last cup.
  take(488, "ladle", "Dladle")
      .turned(-57)
      .to("bowl")
      .hitBy(Hit::pointer)
      .hint(16, "Scoop up some batter")
      .then(dipSpoon() >> scoop());
  int hint = 17;
  for (int cup = 1; cup <= 6; ++cup) {
    const int frame = 499 + (cup - 1) * 20;
    const std::string name = "tin.cup" + std::to_string(cup);
    const Point over{cupX.at(static_cast<size_t>(cup - 1)), overHeight};
    const bool last = cup == 6;
    const Move filling = pour({.upTo = 0.6F, .amount = 0.5F, .ticks = 9, .afterwards = last ? goHome() : backToHand()});
    if (last) {
      bring(frame, name)
          .holding("ladle", "Dladle", over)
          .turned(-19.3F)
          .hint(hint++, "Fill the last cup")
          .then(filling);
    } else {
      press(frame, name)
          .holding("ladle", "Dladle", over)
          .turned(-19.3F)
          .onlyByPressing()
          .hint(hint++, cup == 1 ? "Fill a cup" : "Fill the next cup")
          .then(filling);
      press(frame + 10, "bowl")
          .holding("ladle", "Dladle", {540, overHeight})
          .turned(-39.4F)
          .onlyByPressing()
          .hint(hint++, "Scoop up more batter")
          .then(dipSpoon() >> scoop());
    }
  }
  // The ladle's drop into the last cup shows the pointer.
  hidePointer({489, 599});
}

void Task1_BlueberryMuffins::sugarTheTops() {
  scene(603, 6);
  keep("tin");
  keep("bowl", Pose{540, 446});
  place("sugarBowl", props::smallBowl(palette::lilac, powder(palette::white), 0.7F), {600, 300});
  // Full size, before the sugar that it dips into and clear of the worktop's edge.
  place("spoon", props::spoon(), {620, 372});
  show(603, of("bowl", leave()));

  press(609, "sugarBowl").hint(28, "Tap the sugar bowl").then(nudge());
  // As with the ladle: each dip is a press with the pointer itself, and the spoon is dropped only on the last cup.
  take(610, "spoon", "Dspoon")
      .to("sugarBowl")
      .hitBy(Hit::pointer)
      .hint(29, "Scoop up some sugar")
      .then(dipSpoon() >> scoop());
  // Cup 1 at 622, then a scoop and a sprinkle 25 frames apart.
  constexpr std::array<int, 6> sprinkles{622, 647, 672, 697, 722, 747};
  int hint = 30;
  for (size_t cup = 0; cup < sprinkles.size(); ++cup) {
    const int frame = sprinkles.at(cup);
    const std::string name = "tin.cup" + std::to_string(cup + 1);
    const Point over{cupX.at(cup), overHeight};
    const bool last = cup + 1 == sprinkles.size();
    const Move sprinkling = pour({.amount = 0.4F, .ticks = 8, .afterwards = last ? goHome() : backToHand()});
    if (last) {
      bring(frame, name).holding("spoon", "Dspoon", over).hint(hint++, "Sprinkle the last one").then(sprinkling);
    } else {
      press(frame, name)
          .holding("spoon", "Dspoon", over)
          .onlyByPressing()
          .hint(hint++, cup == 0 ? "Sprinkle it on a cup" : "Sprinkle the next cup")
          .then(sprinkling);
      press(frame + 14, "sugarBowl")
          .holding("spoon", "Dspoon", {600, overHeight})
          .onlyByPressing()
          .hint(hint++, "Scoop up more sugar")
          .then(dipSpoon() >> scoop());
    }
  }
  // The spoon's drop on the last cup shows the pointer.
  hidePointer({611, 747});
}

void Task1_BlueberryMuffins::bakeTheMuffins() {
  scene(755, 6);
  Oven& oven = place("oven", props::oven(palette::sky), ovenSpot);
  keep("tin", Pose{230, 450});
  press(761, "oven.outLine").hint(41, "Open the oven").then(openDoor());
  take(762, "tin", "Dtray").to("oven").hint(42, "Put the muffins in").then(putIn());
  press(764, "oven.outLine").hint(43, "Close the oven").then(closeDoor());

  scene(765, 6);
  keep("oven");
  place("ovenButton", props::panelOf(oven), panelSpot);
  place("timer", props::kitchenTimer(palette::sky), timerSpot);
  // The one button switches the oven on under "on" and off under "off", each at its own stop.
  label(769, "on");
  press(769, "ovenButton.onBtn").hint(44, "Switch the oven on").then(switchOn());
  label(775, "bake");
  script(775, [this] { add<TimerSound>("bakingClock", snd(), bakingClock()); });
  wait(775, "oven")
      .hint(45, "Wait while they bake")
      .lasting(clockWait)
      .then(onto("tin", bakeInCases(bakedGold)) + onto("timer", runDown()));
  label(780, "off");
  // Its own switch, which the panel shows beside the other.
  press(780, "ovenButton.offBtn").hint(46, "Switch the oven off").then(switchOff());
  label(781, "");

  scene(782, 8);
  keep("oven");
  keep("timer");
  place("rack", props::wireRack(), {220, 420});
  press(786, "oven.outLine").hint(47, "Open the oven").then(openDoor());
  take(787, "tin", "Dtray").to("rack").hint(48, "Take the muffins out").then(putOn());
  script(790, [this] { add<TimerSound>("coolingClock", snd(), bakingClock()); });
  wait(790, "rack").hint(49, "Let them cool").lasting(clockWait).then(steam());
}

void Task1_BlueberryMuffins::serveTheMuffins() {
  scene(795, 10);
  keep("rack", Pose{220, 420});
  // The muffins are set down on the worktop, so the plate lies under them, however far back they stand.
  place("plate", props::plate(rgb(0x8e9be8)), {560, 426, 1.35}).liesFlat = true;
  // Back row first, so that the front row stands before it; each well inside the plate's rim, a little apart from the
  // next, and the front row half a place to the right, so that each muffin behind shows between two in front.
  constexpr std::array<Point, 6> onThePlate{Point{475, 400}, {545, 400}, {615, 400},
                                            {510, 434},      {580, 434}, {650, 434}};
  const auto cup = [](int muffin) { return "tin.cup" + std::to_string(muffin); };
  // The first muffin is loosened as the plate comes on, each next one as the one before is set down.
  show(795, of(cup(1), loosen()));
  int hint = 50;
  for (int muffin = 1; muffin <= 6; ++muffin) {
    const int frame = 809 + (muffin - 1) * 2;
    const Point at = onThePlate.at(static_cast<size_t>(muffin - 1));
    const Move setDown = setDownAt(Pose{at.x, at.y});
    take(frame, cup(muffin), "Dcake")
        .shownWithItsHolder()
        .to("plate")
        .hint(hint++, muffin == 1 ? "Put a muffin on the plate" : "And the next muffin")
        .then(muffin < 6 ? setDown + of(cup(muffin + 1), loosen()) : setDown);
  }
}

}  // namespace blueberry
