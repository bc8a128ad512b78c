#include "games/PizzaCupcakes/Step2_PizzaCupcakes.h"

#include "games/PizzaCupcakes/Pantry.h"
#include "games/PizzaCupcakes/Rules.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/Spoons.h"

namespace pizza {

using namespace kitchen;

namespace {

constexpr Pose trayAtTheLeft{250, 446};
constexpr Pose ovenSpot{626, 306};
constexpr Pose panelSpot{250, 438};
/// Above the oven, left of its own display, which keeps the setting in sight.
constexpr Point countSpot{530, 66};
/// Cooling, topped and ready for the second bake.
constexpr Pose onTheRack{250, 420};

/// What a round has done with is taken away to the side, so that the next scene slides nothing across the tray.
Move clearAway(const std::string& thing) { return pause(10) >> of(thing, leave()); }

/// The frames of a clip that plays the whole of `move` while the level stands.
Span framesOf(const Move& move) { return {1, 1 + move.ticks}; }

/// The six cases of the tray, filled in any order.
Choice cases() {
  std::vector<Target> all;
  for (int index = 1; index <= 6; ++index) {
    all.push_back({"tray.phit" + std::to_string(index), "hit" + std::to_string(index)});
  }
  return Choice::among(std::move(all));
}

/// This level's glow is a little narrower than the others'.
LevelRules bakingRules() {
  LevelRules rules = levelRules(90, 31, 15);
  rules.glow = stage::Glow{glowGreen, 9, 10, 3};
  return rules;
}

}  // namespace

Step2_PizzaCupcakes::Step2_PizzaCupcakes() : Level("Step2_PizzaCupcakes", bakingRules()) {
  // The batter poured into the six cases.
  scene(1);
  place("tray", caseTray(), trayAtTheLeft);
  place("b1", props::mixingBowl(palette::butter, pizzaBatter, 0.75F), {620, 446});
  press(10, "b1").unscored().hint(1, "Take the batter bowl").then(pause(1));
  const Choice pours = cases();
  const char* pourHints[] = {"Pour batter into a case", "Fill another case", "And another", "Three to go", "Two to go",
                             "Fill the last case"};
  for (int pour = 0; pour < 6; ++pour) {
    const bool last = pour == 5;
    // Each pour gives a case its share of what is left, and fills it to just under its rim, where it shows.
    press(11 + 20 * pour, pours)
        .holding("b1", "dB1")
        .heldAtThePointer()
        .onlyByPressing()
        .dimsAllWhenDone()
        // Softer than the cheese's and the pepperoni's, and narrower still for the first pour.
        .glowing(stage::Glow{glowGreen, pour == 0 ? 10.0F : 12.0F, pour == 0 ? 10.0F : 12.0F, 3})
        .hint(1 + pour, pourHints[pour])
        .then(kitchen::pour({.part = 1.0F / static_cast<float>(6 - pour),
                             .upTo = 0.8F,
                             .amount = 0.6F,
                             .ticks = 9,
                             .afterwards = last ? leave() : backToThePointer()}));
  }

  bakeAt(140, "ovenDoor", "400", 7, {.period = 400, .from = 18, .to = -1, .shown = {.at = countSpot}}, false);

  // Cooled, then cheese spooned onto each case.
  scene(200, 10);
  place("rack", props::wireRack(), onTheRack);
  keep("tray", onTheRack);
  place("spoon", props::spoon(), {700, 330, 1, 30});
  place("cBowl", cheeseBowl(), {560, 446});
  wait(212, "rack").hint(17, "Let it cool").counting({.period = 500, .from = 5, .to = -1}).then(steam());
  // Each scoop and each spoonful plays out before the next step is armed.
  const Move scooping = dipSpoon() >> scoop();
  take(214, "spoon", "dSpoon")
      .staysLit()
      .turned(-31.6F)
      .to("cBowl")
      .hint(18, "Scoop up some cheese")
      .then(scooping)
      .awaiting("cBowl", framesOf(scooping), playOn());
  const Choice cheese = cases();
  for (int spoonful = 0; spoonful < 6; ++spoonful) {
    const bool last = spoonful == 5;
    const int frame = 216 + 4 * spoonful;
    // The last spoon and the cheese bowl are taken away at once, so that neither is seen going over the tray.
    Move spooning = kitchen::pour({.amount = 0.4F, .ticks = 9, .afterwards = last ? leave() : backToThePointer()}) +
                    (pause(7) >> layTopping("cheese"));
    if (last) spooning = spooning + clearAway("cBowl");
    const Span spooned = framesOf(spooning);
    press(frame, cheese)
        .holding("spoon", "dSpoon")
        .heldAtThePointer()
        .onlyByPressing()
        .unscored()
        .hint(19 + 2 * spoonful, "Spoon cheese onto a case")
        .then(std::move(spooning))
        .awaiting("ani1", spooned, playOn());
    if (!last) {
      // The card shows where to scoop; nothing glows.
      press(frame + 2, "cBowl")
          .holding("spoon", "dSpoon")
          .heldAtThePointer()
          .onlyByPressing()
          .unlit()
          .hint(20 + 2 * spoonful, "Scoop up more cheese")
          .then(scooping)
          .awaiting("cBowl", framesOf(scooping), playOn());
    }
  }

  // A slice of pepperoni on each, with the tray still on its rack.
  scene(240, 10);
  keep("rack");
  keep("tray");
  place("pBowl", pepperoniBowl(), {600, 446});
  const Choice slices = cases();
  // A slice goes to the first case in order that its copy overlaps and that has none yet; over only cases that
  // have theirs it stays in the hand, and clear of every case it goes back.
  const std::vector<std::string> caseAreas{"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
  for (int slice = 0; slice < 6; ++slice) {
    take(252 + 2 * slice, "pBowl", "dP")
        .to(slices)
        .lit()
        .hitBy(Hit::copy)
        .staysInHandOver(caseAreas)
        .hint(30 + slice, "Put pepperoni on a case")
        .then(kitchen::pour({.part = 1.0F / static_cast<float>(6 - slice),
                             .amount = 0.3F,
                             .ticks = 9,
                             .afterwards = slice == 5 ? leave() : goHome()}) +
              (pause(7) >> layTopping("pepperoni")));
  }

  bakeAt(270, "door", "350", 36, {.period = 1000, .from = 5, .to = -1, .shown = {.at = countSpot}}, true);
  end(330);
}

void Step2_PizzaCupcakes::bakeAt(int frame, const std::string& oven, const std::string& degrees, int firstHint,
                                 Count counting, bool fromTheRack) {
  scene(frame, 10);
  Oven& appliance = place(oven, props::oven(palette::coral), ovenSpot);
  // The tray waits where it stands, on the counter or on its rack.
  if (fromTheRack) keep("rack");
  keep("tray", fromTheRack ? onTheRack : trayAtTheLeft);
  // The door and the tray keep a soft glow once used; only the keys and switches lose theirs.
  press(frame + 10, oven + ".outLine").staysLit().hint(firstHint, "Open the oven").then(openDoor());
  take(frame + 11, "tray", "dTray").staysLit().to(oven).hint(firstHint + 1, "Put the tray in the oven").then(putIn());
  press(frame + 13, oven + ".outLine").staysLit().hint(firstHint + 2, "Close the oven").then(closeDoor());

  scene(frame + 14, 6);
  keep(oven);
  place("ovenBtn", props::panelOf(appliance), panelSpot);
  const char* keyNames[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  int key = frame + 20;
  for (const char digit : degrees) {
    auto& row = press(key++, "ovenBtn." + std::string(keyNames[digit - '0'])).then(keyIn());
    if (key == frame + 21) row.hint(firstHint + 3, "Set the oven to " + degrees);
  }
  press(key++, "ovenBtn.onBtn").hint(firstHint + 4, "Switch the oven on").then(switchOn());
  wait(key++, oven)
      .hint(firstHint + 5, "Wait while it bakes")
      .counting(std::move(counting))
      .then(bake() + onto("tray", bakeInCases(bakedCrumb)));
  press(key++, "ovenBtn.offBtn").hint(firstHint + 6, "Switch the oven off").then(switchOff());

  scene(key, 6);
  keep(oven);
  // The hot tray comes out onto a cooling rack, where it cools before the toppings.
  place("rack", props::wireRack(), {230, 430, 1.2F});
  const int out = key + 6;
  press(out, oven + ".outLine").staysLit().hint(firstHint + 7, "Open the oven").then(openDoor());
  take(out + 1, "tray", "dTray").staysLit().to("rack").hint(firstHint + 8, "Take the tray out").then(putOn());
  press(out + 3, oven + ".outLine").staysLit().hint(firstHint + 9, "Close the oven").then(closeDoor());
}

}  // namespace pizza
