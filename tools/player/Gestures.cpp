#include "tools/player/Gestures.h"

namespace player {
namespace {

void tap(harness::Rig& rig, const stage::Rect& area) {
  lift(rig);
  rig.tap(area.centre());
}

void grab(harness::Rig& rig, const stage::Rect& area) {
  lift(rig);
  rig.move(area.centre());
  rig.press(area.centre());
}

/// A tool that came into the hand by itself has no press behind it yet.
void release(harness::Rig& rig, const stage::Rect& area) {
  rig.move(area.centre());
  if (!rig.stage().pointer().down()) rig.press(area.centre());
  rig.release(area.centre());
}

/// One stroke to and fro, so that each move goes both across and up or down from the last.
void rub(harness::Rig& rig, const stage::Rect& area) {
  const stage::PointerState& pointer = rig.stage().pointer();
  const stage::Point middle = area.centre();
  const stage::Point reach{area.width / 4, area.height / 6};
  if (!pointer.down() || !area.contains(pointer.position())) {
    lift(rig);
    rig.move(middle - reach);
    rig.press(middle - reach);
  }
  const bool left = pointer.position().x < middle.x;
  rig.move(left ? middle + reach : middle - reach);
}

void hold(harness::Rig& rig, const stage::Rect& area) {
  const stage::PointerState& pointer = rig.stage().pointer();
  if (pointer.down() && area.contains(pointer.position())) return;
  lift(rig);
  rig.move(area.centre());
  rig.press(area.centre());
}

/// On towards the next spot, with the button kept down.
void swipe(harness::Rig& rig, const stage::Rect& area) {
  if (!rig.stage().pointer().down()) {
    rig.move(area.centre());
    rig.press(area.centre());
  }
  rig.move(area.centre());
}

}  // namespace

void perform(harness::Rig& rig, kitchen::Offer::Gesture gesture, const stage::Rect& area) {
  using Gesture = kitchen::Offer::Gesture;
  switch (gesture) {
    case Gesture::none:
      return;
    case Gesture::tap:
      return tap(rig, area);
    case Gesture::grab:
      return grab(rig, area);
    case Gesture::release:
      return release(rig, area);
    case Gesture::rub:
      return rub(rig, area);
    case Gesture::hold:
      return hold(rig, area);
    case Gesture::swipe:
      return swipe(rig, area);
  }
}

void lift(harness::Rig& rig) {
  const stage::PointerState& pointer = rig.stage().pointer();
  if (pointer.down()) rig.release(pointer.position());
}

}  // namespace player
