#include "games/Cupcakes/Step3_Cupcakes.h"

#include "games/Cupcakes/Pantry.h"
#include "games/Cupcakes/Rules.h"
#include "kitchen/actions/Keying.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Spoons.h"

namespace cupcakes {

using namespace kitchen;

namespace {

constexpr Pose tinSpot{262, 446};
constexpr Pose bowlSpot{594, 446};
constexpr Pose spoonSpot{716, 300, 1, 30};
/// At the right, clear of the window, and far enough from the panel for it to show the whole oven.
constexpr Pose ovenSpot{640, 306, 0.92F};
constexpr Pose panelSpot{250, 446, 0.92F};
/// Where the spoon waits, over a cup or over the bowl, until the hand moves.
constexpr float spoonHeight = 300;

/// One trip of the spoon: to a cup with batter, or back to the bowl for more.
struct Trip {
  int frame;
  std::string target;
  float x;
  std::string sentence;
};

}  // namespace

Step3_Cupcakes::Step3_Cupcakes() : Level("Step3_Cupcakes", levelRules(85, "Cupcakes/bakeRoom")) {
  // A spoonful of batter into each of the six cups.
  place("tin", cupcakeTin(), tinSpot);
  place("bowl", props::mixingBowl(palette::coral, cupcakeBatter, 0.75F), bowlSpot);
  place("woodenSpoon", props::woodenSpoon(), spoonSpot);

  press(12, "woodenSpoon").hint(1, "Take the wooden spoon").then(pause(1));
  press(13, "bowl")
      .holding("woodenSpoon", "Dwspoon", {spoonSpot.x, spoonSpot.y})
      .onlyByPressing()
      .turned(-50)
      .tooltip("batter", "Batter", {460, 187})
      .then(dipSpoon() >> scoop());
  const std::vector<Trip> trips{
      {30, "tin.cup1", 341.5F, "Fill the first cup"},  {47, "bowl", 594, "Scoop up more batter"},
      {65, "tin.cup2", 259.85F, "Fill the next cup"},  {82, "bowl", 594, "Scoop up more batter"},
      {100, "tin.cup3", 183.05F, "Fill the next cup"}, {117, "bowl", 594, "Scoop up more batter"},
      {135, "tin.cup4", 188, "Fill the next cup"},     {152, "bowl", 594, "Scoop up more batter"},
      {168, "tin.cup5", 259.85F, "Fill the next cup"}, {185, "bowl", 594, "Scoop up more batter"},
      {202, "tin.cup6", 333.35F, "Fill the last cup"}};
  int hint = 2;
  for (const Trip& trip : trips) {
    const bool toBowl = trip.target == "bowl";
    const bool last = trip.frame == trips.back().frame;
    const Move filling =
        pour({.upTo = 0.55F, .amount = 0.5F, .ticks = 9, .afterwards = last ? goHome() : backToHand()});
    press(trip.frame, trip.target)
        .holding("woodenSpoon", "Dwspoon", {trip.x, spoonHeight})
        .onlyByPressing()
        .turned(toBowl ? -50 : -20)
        .hint(hint++, trip.sentence)
        .then(toBowl ? dipSpoon() >> scoop() : filling);
  }
  hidePointerFromTheTake({12, 229});

  // Into the oven.
  scene(232, 12);
  Oven& oven = place("ovenDoor", props::oven(palette::mint), ovenSpot);
  keep("tin", Pose{230, 446});
  press(247, "ovenDoor.outLine").hint(13, "Open the oven").then(openDoor());
  take(248, "tin", "Dtin")
      .goesOn(playOn())
      .to("ovenDoor")
      .hint(14, "Put the cupcakes in the oven")
      .tooltip("muffins", "Cupcakes", {190, 235})
      .then(putIn());
  press(250, "ovenDoor.outLine").hint(15, "Close the oven").then(closeDoor());
  // The card asks for the 25 as soon as the door is shut, while the panel comes into view.
  script(251, [this] { rowAfter(250)->foretell(); });

  // Keyed to 25, switched on, counted down to 00 and switched off.
  scene(251, 8);
  keep("ovenDoor");
  place("ovenButton", props::panelOf(oven), panelSpot);
  label(260, "temperature");
  row<Keying>(260, "ovenButton", "25").hint(16, "Set the oven to 25").then(keyIn());
  label(261, "on");
  press(261, "ovenButton.onBtn").hint(17, "Switch the oven on").then(switchOn());
  label(262, "countdown");
  // From one above the keyed 25, so the 25 holds for two steps: 270 ticks down to 00 and on, the tick that reaches the
  // stop the first of them.
  wait(262, "ovenDoor")
      .hint(18, "Wait while they bake")
      .counting({.period = 10,
                 .from = 26,
                 .to = -1,
                 .inTicks = true,
                 .showsFromFirstLowering = true,
                 .countsTheArrivalTick = true,
                 .shown = {.digits = 2, .onDisplay = "ovenDoor"}})
      .then(onto("tin", bakeInCases(bakedCrumb)) + panelFollowsOven("ovenButton"));
  label(263, "off");
  press(263, "ovenButton.offBtn").hint(19, "Switch the oven off").then(switchOff());
  label(264, "");

  // Out of the oven, to cool.
  scene(264, 10);
  keep("ovenDoor");
  place("wireRack", props::wireRack(), {262, 420});
  press(274, "ovenDoor.outLine").hint(20, "Open the oven").then(openDoor());
  take(275, "tin", "Dtin")
      .goesOn(playOn())
      .to("wireRack")
      .hint(21, "Take the cupcakes out")
      .tooltip("muffins1", "Cupcakes", {530, 310})
      .then(putOn());
  label(277, "wait1");
  // 90 ticks in the label, the tick that reaches it the first of them.
  wait(277, "wireRack").hint(22, "Let them cool").lasting(89).then(steam());
  end(278);
  showsTheFirstCardFromTheStart();
}

}  // namespace cupcakes
