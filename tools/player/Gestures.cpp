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
  }
}

void lift(harness::Rig& rig) {
  const stage::PointerState& pointer = rig.stage().pointer();
  if (pointer.down()) rig.release(pointer.position());
}

}  // namespace player
