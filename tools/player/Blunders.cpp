/*
 * Plays the part of a clumsy hand: stray taps, gestures in the wrong place, double taps and drags
 * that leave the view.
 */
#include "tools/player/Blunders.h"

#include "tools/player/Gestures.h"

namespace player {

using Gesture = kitchen::Offer::Gesture;

void Blunders::fidget() {
  if (chance(5)) perform(rig_, Gesture::tap, anywhere());
}

// The second chance is drawn only when the first fails, so about 6 in 100 attempts slip off.
void Blunders::attempt(const kitchen::Offer& offer) {
  if (chance(20)) return perform(rig_, offer.gesture, anywhere());
  if (chance(8)) return slipOffTheView();

  const stage::Rect& area = offer.spots[random_() % offer.spots.size()].area;
  // A fraction of 0.9 shifts the area by 0.36 of its size.
  const stage::Rect offCentre = area.moved({(fraction() - 0.5F) * area.width * 0.9F,  //
                                            (fraction() - 0.5F) * area.height * 0.9F});
  // What is still sliding in cannot be reached.
  if (!stage::view.contains(offCentre.centre())) return;
  perform(rig_, offer.gesture, offCentre);
  if (chance(15)) perform(rig_, Gesture::tap, offCentre);
}

stage::Rect Blunders::anywhere() {
  // Below the buttons along the top, which would mute or leave the game.
  constexpr stage::Rect room{0, 80, 799, 399};
  // Drawn in its own statement, because the order in which arguments are evaluated is not fixed.
  const float across = fraction();
  return stage::Rect::around(room.at(across, fraction()), 1, 1);
}

void Blunders::slipOffTheView() {
  // A pointer already down is dragged out as it is.
  if (!rig_.stage().pointer().down()) perform(rig_, Gesture::grab, anywhere());
  const stage::Point outside{chance(50) ? -60 : stage::view.right() + 60, fraction() * stage::view.height};
  rig_.move(outside);
  rig_.stage().leave();
  rig_.release(outside);
}

}  // namespace player
