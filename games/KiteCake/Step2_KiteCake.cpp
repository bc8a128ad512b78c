/*
 * Scripts a baking level in three scenes, from frames 1, 20 and 31, which follow one cake pan:
 * filled and put in the oven, baked by way of the panel, then taken out, loosened and emptied onto
 * the rack. The oven placed in the first scene is kept through the other two, so the methods have
 * to run in the order in which the constructor calls them.
 */
#include "games/KiteCake/Step2_KiteCake.h"

#include "games/KiteCake/Motions.h"
#include "games/KiteCake/Rules.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"

namespace kite {

using namespace kitchen;

namespace {

constexpr Pose ovenSpot{626, 306};
constexpr Pose panelSpot{260, 438};
constexpr Pose bowlAside{84, 326, 0.62F};
/// Between the panel and the oven, where the bake count shows beside the oven's own setting.
constexpr Point countSpot{452, 228};

}  // namespace

Step2_KiteCake::Step2_KiteCake() : Level("Step2_KiteCake", levelRules(80, 31, 10)) {
  fillThePan();
  bake();
  turnOut();
  end(86);
}

// The batter bowl, the oven door, the pan and the knife keep their glow once they have been given it; the keys and
// switches of the panel lose theirs.
void Step2_KiteCake::fillThePan() {
  scene(1);
  place("oven", props::oven(palette::mint), ovenSpot);
  place("cloth", props::cloth(palette::lilac), {150, 440});
  place("b1", props::mixingBowl(palette::sky, batter(strawberryBatter), 0.8F), {150, 440});
  place("cakePan", props::kitePan(), {360, 400});

  take(6, "b1", "dB1")
      .staysLit()
      .to("cakePan")
      .hint(1, "Pour the batter into the pan")
      .awaiting("Mc_cakepanwithpapercopy_193", {2, 15}, stepOn())
      .then(pour({.upTo = 0.85F, .afterwards = setDownAt(bowlAside)}));
  // A take that awaits a clip has its jump two frames later: 6 and 8, 51 and 53, 60 and 62, 63 and
  // 65. Renumber the two together.
  jump(8, playOn());
  press(15, "oven.outLine").staysLit().hint(2, "Open the oven").then(openDoor());
  take(16, "cakePan", "dCakePan").staysLit().to("oven").hint(3, "Put the pan in the oven").then(putIn());
  press(18, "oven.outLine").staysLit().hint(4, "Close the oven").then(closeDoor());
}

void Step2_KiteCake::bake() {
  scene(20, 8);
  keep("oven");
  // The panel is made from the oven already on the worktop, so that oven has to be there before
  // this line.
  place("ovenButton", props::panelOf(worktop().thing<Oven>("oven")), panelSpot);
  // The digits only set the heat: they earn nothing.
  press(24, "ovenButton.three").unscored().hint(5, "Set the oven to 350").then(keyIn());
  press(25, "ovenButton.five").unscored().then(keyIn());
  press(26, "ovenButton.zero").unscored().then(keyIn());
  press(27, "ovenButton.onBtn").hint(6, "Switch the oven on").then(switchOn());
  // The `kitchen::` is needed, as plain `bake()` would name this method, which returns no move.
  // The count goes from 22 down to -1, which is 23 steps.
  wait(28, "oven")
      .hint(7, "Wait while it bakes")
      .counting({.period = 80, .from = 22, .to = -1, .shown = {.at = countSpot, .digits = 2}})
      .then(kitchen::bake());
  press(29, "ovenButton.offBtn").hint(8, "Switch the oven off").then(switchOff());
}

void Step2_KiteCake::turnOut() {
  scene(31, 10);
  // The pan is not kept by name here or in bake: it went into the oven at frame 16, and the oven
  // is what is kept.
  keep("oven");
  // Despite its name this is a cloth, on which the pan stands to cool and be loosened.
  place("board", props::cloth(palette::butter), {350, 420});
  place("knife", props::knife(palette::lilac), {118, 452});
  // Wide enough for the kite that is turned out onto it.
  place("wireRack", props::wireRack(), {134, 376, 1.05F});

  press(35, "oven.outLine").staysLit().hint(9, "Open the oven").then(openDoor());
  take(36, "cakePan", "dCakePan").staysLit().to("board").hint(10, "Take the cake out").then(putOn());
  press(38, "oven.outLine").staysLit().hint(11, "Close the oven").then(closeDoor());
  wait(50, "cakePan").hint(12, "Let it cool a little").counting({.period = 500, .from = 3, .to = -1}).then(steam());
  // The knife goes home after loosening the cake because it is taken again at frame 63.
  take(51, "knife", "dKnife")
      .staysLit()
      .to("cakePan")
      .hint(13, "Run the knife round the edge")
      .awaiting("Mc_StraberycakepanKnifeani_213", {2, 22}, stepOn())
      .then(loosen() >> goHome());
  jump(53, playOn());
  // Qualified because this method has the same name as the move.
  take(60, "cakePan", "dCakePan")
      .staysLit()
      .to("wireRack")
      .hint(14, "Turn it out onto the rack")
      .awaiting("Mc_Cakedroppingstand_215", {2, 16}, stepOn())
      .then(kitchen::turnOut());
  jump(62, playOn());
  // Carries on the clip of the stop before, which plays frames 2 to 16 and leaves 17 to 51 for
  // this one. A change to either span has to be matched in the other.
  take(63, "knife", "dKnife")
      .staysLit()
      .to("wireRack")
      .hint(15, "Lift the pan off with the knife")
      .awaiting("Mc_Cakedroppingstand_215", {17, 51}, stepOn())
      .then(priseThePanOff());
  jump(65, playOn());
}

}  // namespace kite
