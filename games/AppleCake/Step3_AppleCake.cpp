/*
 * Builds the level in which the batter and the roses go into the pan, are baked and are turned out
 * on a rack. The pan, placed as "tray", is the thread through all four stages: it gets its rose
 * spots at the start, carries the roses into and out of the oven, and at the end fades away round
 * its cake. The roses arrive as Step2_AppleCake's stored placings, and their new places are stored
 * in turn for Step4_AppleCake. The stages share props by name and rising frame numbers, so their
 * order matters.
 */
#include "games/AppleCake/Step3_AppleCake.h"

#include "games/AppleCake/Roses.h"
#include "games/AppleCake/Rules.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Appliance.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Oven.h"

namespace apple {

using namespace kitchen;

namespace {

constexpr Colour appleBatter = rgb(0xf3d08a);
constexpr Colour bakedSponge = rgb(0xe7a950);
constexpr Pose ovenSpot{628, 308};
constexpr Pose panelSpot{250, 440};

/// The places for the roses show once there is batter to set them on.
Move showTheSpots() {
  return cue([](const Cast& cast) {
    for (const auto& child : cast.target().children()) {
      // The cast gives null for children of other types, so the pan's other parts are left alone.
      if (auto* spot = dynamic_cast<MarkedSpot*>(child.get())) spot->guide().visible = true;
    }
  });
}

/// The cake comes out of its pan onto what it stands on, with its roses.
Move liftOutOfThePan() {
  // Fades the pan's parts out while the cake fades in, over 16 ticks. The pan itself must stay,
  // because the rose spots are its children.
  const auto plan = [](Motion& motion, const Cast& cast) {
    auto& pan = cast.item<CakePan>();
    CakeLayer& cake = pan.cake();
    // These are the things the cake layer itself holds. The roses stand on the pan's spots and
    // stay in view.
    for (Thing* guest : cake.guests()) guest->visible = false;
    cake.colour("sponge", bakedSponge);
    cake.visible = true;
    cake.alpha = 0;
    motion.change(0, 1, cake.alpha, 1);
    for (const char* layer : {"back", "front", "outline", "gap"}) motion.change(0, 1, pan.get(layer).alpha, 0);
    motion.change(0, 1, pan.contents().alpha, 0);
    motion.change(0, 1, pan.get("top").alpha, 0);
    // The distance from the middle of the full batter to the top of the cake. A spot at that
    // middle, y = c, ends at c + (-height - c) = -height, and the others keep their offsets from
    // it.
    const float topOfTheCake = -CakeLayer::height - pan.area("full").centre().y;
    for (const auto& child : pan.children()) {
      if (auto* spot = dynamic_cast<MarkedSpot*>(child.get())) motion.change(0, 1, spot->y, spot->y + topOfTheCake);
    }
  };
  return {16, plan};
}

// The numbers start at 1, giving "tray.phit1" with "hit1" up to roseCount, and must match the
// names of the spots that addRoseSpots() puts on the pan.
Choice spotsOnTheBatter() {
  std::vector<Target> spots;
  for (int spot = 1; spot <= roseCount; ++spot) {
    spots.push_back({"tray.phit" + std::to_string(spot), "hit" + std::to_string(spot)});
  }
  return Choice::among(std::move(spots));
}

Choice rosesOnThePlate() {
  std::vector<Target> roses;
  for (int rose = 1; rose <= roseCount; ++rose) {
    roses.push_back({"plate.phit" + std::to_string(rose), "rose" + std::to_string(rose)});
  }
  return Choice::among(std::move(roses));
}

}  // namespace

Step3_AppleCake::Step3_AppleCake() : Level("Step3_AppleCake", levelRules(22, 6, 22)) {
  fillThePan();
  setTheRoses();
  bake();
  coolAndTurnOut();
  // Step4_AppleCake recalls this key to set the roses on its finished cake.
  keepPlacings("tray", roseCake);
  end(125);
}

void Step3_AppleCake::fillThePan() {
  scene(1);
  place("cloth", props::cloth(palette::butter), {560, 446});
  place("bowl", props::mixingBowl(rgb(0xe98b5a), batter(appleBatter), 0.75F), {220, 440});
  Thing& pan = place("tray", props::cakePan(), {560, 446, 1.3});
  // The spots have to be on the pan before setTheRoses() names them as targets. Their guides are
  // shown only after the batter is poured.
  addRoseSpots(pan);
  take(7, "bowl", "dBowl")
      .to("tray")
      .hint("Transfer the cake batter in a cake pan")
      .then(pour({.upTo = 0.8F, .afterwards = leave()}) >> showTheSpots());
}

void Step3_AppleCake::setTheRoses() {
  scene(20, 12);
  keep("cloth", Pose{470, 446, 1.3});
  keep("tray", Pose{470, 436, 1.6});
  Thing& plate = place("plate", plateOfRoses(), {170, 420, 1.1});
  // The lambda holds a reference to the plate itself, not to the local name, so it stays valid for
  // as long as the level keeps the plate.
  recallPlacings(plateOfFiveRoses,
                 [&plate](const std::vector<Placing>& placings) { standRosesAsPlaced(plate, placings); });
  const Choice roses = rosesOnThePlate();
  const Choice spots = spotsOnTheBatter();
  // The steps fall on 30, 32, 34, 36 and 38. A sixth rose would land on 40, where the baking scene
  // begins.
  for (int rose = 0; rose < roseCount; ++rose) {
    take(30 + 2 * rose, roses, "rose")
        .goesOn(stepOn())
        .to(spots)
        .hint("Drop apple roses one by one over the cake batter")
        .then(placeTopper());
  }
}

void Step3_AppleCake::bake() {
  scene(40, 12);
  keep("cloth", Pose{300, 446, 1.1});
  keep("tray", Pose{300, 446, 1.25});
  // Kept as an Oven because the control panel below is made from this very oven.
  Oven& oven = place("ovenDoor", props::oven(), ovenSpot);
  press(40, "ovenDoor.outLine").hint("Place the cake pan in oven").then(openDoor());
  take(41, "tray", "dTray").to("ovenDoor").hint("Put the pan in the oven").then(putIn());
  press(43, "ovenDoor.outLine").hint("Close the oven").then(closeDoor());

  // The tray is not kept by name here: it went into the oven at 41 and is taken out again at 61.
  scene(46, 10);
  keep("ovenDoor");
  keep("cloth", Pose{330, 446, 1.1});
  place("ovenButton", props::panelOf(oven), panelSpot);
  // Setting the oven earns nothing; switching it off does.
  press(49, "ovenButton.one").unscored().hint("Bake the cake batter at 170 degree for 45 minutes").then(keyIn());
  press(50, "ovenButton.seven").unscored().then(keyIn());
  press(51, "ovenButton.zero").unscored().then(keyIn());
  press(52, "ovenButton.onBtn").unscored().hint("Switch the oven on").then(switchOn());
  // The move needs its namespace, since inside this class a plain bake() means the member
  // function.
  wait(53, "ovenDoor")
      .hint("Wait while it bakes")
      // The minutes count down on the oven's own display, clear of its knobs.
      .counting(
          {.period = 140, .from = 45, .showsBeforeLowering = true, .shown = {.digits = 2, .onDisplay = "ovenDoor"}})
      .then(kitchen::bake());
  press(54, "ovenButton.offBtn").hint("Switch the oven off").then(switchOff());
}

void Step3_AppleCake::coolAndTurnOut() {
  scene(57, 10);
  keep("ovenDoor");
  keep("cloth", Pose{330, 446, 1.1});
  place("knife", props::knife(), {556, 456});
  place("wireRack", props::wireRack(), {140, 400, 0.9});
  press(60, "ovenDoor.outLine").hint("Remove apple cake from oven").then(openDoor());
  take(61, "tray", "dTray1").to("cloth").hint("Take the cake out").then(putOn());
  press(63, "ovenDoor.outLine").hint("Close the oven").then(closeDoor());
  // From 8 down to -1 is nine steps, at 250 each.
  wait(69, "tray").hint("Wait...").counting({.period = 250, .from = 8, .to = -1}).then(steam());

  take(75, "knife", "dKnife").to("tray").hint("Loosen the wedges of apple cake with knife").then(loosen() >> goHome());
  // The pan is first set on the rack, and only then does the cake come out of it, so the fade
  // happens where the cake is to stay.
  take(110, "tray", "dCake")
      .unlit()
      .to("wireRack")
      .hint("Transfer apple cake over the wire rack")
      .then(putOn() >> liftOutOfThePan());
}

}  // namespace apple
