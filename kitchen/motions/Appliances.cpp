/*
 * Drives doors, keys and switches by changing the state of the appliance or oven as the motion
 * plays. Moves that press something go through push, which springs the button and finds the panel
 * that it belongs to. The oven holds the heat and the display setting, so a panel has to be
 * refreshed after a change to them.
 */
#include "kitchen/motions/Appliances.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/props/ControlPanel.h"

namespace kitchen {
namespace {

Move swingDoor(float goal) {
  return {8, [goal](Motion& motion, const Cast& cast) {
            auto& appliance = cast.target<Appliance>();
            // The door sets off from where it stands. One that is 0.3 open is 0.65 open when t is
            // 0.5 on the way to 1.
            const float start = appliance.openness();
            motion.during(0, 1, [&appliance, start, goal](float t) { appliance.setOpenness(blend(start, goal, t)); });
          }};
}

/// Pushes the target in and lets it spring back; returns its panel.
ControlPanel& push(Motion& motion, const Cast& cast) {
  Thing& button = cast.target();
  const auto spring = [&button](float t) { button.setScale(blend(0.8F, 1, t)); };
  motion.during(0, 1, spring, ease::backOut);
  // The target is a key or switch, so the panel is sought at the outermost thing around it. The
  // cast throws std::bad_cast if that is something else.
  return dynamic_cast<ControlPanel&>(outermost(button));
}

Move flipSwitch(bool on, bool clearsDisplay = true) {
  return {6, [on, clearsDisplay](Motion& motion, const Cast& cast) {
            ControlPanel& panel = push(motion, cast);
            // The display is cleared at once, before the heat starts to fall, so the first refresh
            // already shows it blank.
            if (!on && clearsDisplay) panel.oven().clear();
            motion.during(0, 0.6, [&panel, on](float t) {
              panel.oven().setHeat(on ? t : 1 - t);
              panel.refresh();
            });
          }};
}

}  // namespace

Move openDoor() { return swingDoor(1); }

Move closeDoor() { return swingDoor(0); }

Move chill() {
  return {20, [](Motion& motion, const Cast& cast) {
            Thing& fridge = cast.target();
            spray(motion, 0, 1, cast.worktop,
                  {.picture = "effects/snowflake",
                   .colour = {},
                   .from = fridge.toStage()(fridge.touchBox()).moved({0, -10}),
                   .count = 20,
                   .reach = {40, -36},
                   .falls = false,
                   .life = 0.35});
            // Ten full sways, at most half a degree each way, end at rotation 0 and leave the
            // fridge upright.
            const auto hum = [&fridge](float t) { fridge.rotation = 0.5F * std::sin(t * 20 * stage::pi); };
            motion.during(0, 1, hum, ease::linear);
          }};
}

Move keyIn() {
  return {5, [](Motion& motion, const Cast& cast) {
            ControlPanel& panel = push(motion, cast);
            // The digit is entered once, as the motion is set up; the spring of the key plays on
            // after it.
            panel.oven().keyIn(ControlPanel::digitOf(cast.target()));
            panel.refresh();
          }};
}

Move switchOn() { return flipSwitch(true); }

Move switchOff() { return flipSwitch(false); }

Move switchOffLeavingDisplay() { return flipSwitch(false, false); }

Move panelFollowsOven(std::string panel) {
  return {1, [panel = std::move(panel)](Motion& motion, const Cast& cast) {
            // The panel is looked up by name when the motion starts, so it need not exist yet when
            // the move is made.
            auto& shown = cast.worktop.thing<ControlPanel>(panel);
            motion.during(
                0, 1, [&shown](float /*t*/) { shown.refresh(); }, ease::linear);
          }};
}

}  // namespace kitchen
