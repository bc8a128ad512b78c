/*
 * Animates two layers of one picture by frame ranges: the ring and hand appear, the hand travels
 * from the corner to the end point, and both fade out by frame 60. Both layers share the corner as
 * pivot, so the hand's moves are offsets from it.
 */
#include "book/Hint.h"

#include "stage/Clip.h"
#include "stage/Easing.h"
#include "stage/Picture.h"

namespace book {

using namespace stage;

Hint::Hint() : Node("hint") {
  letPointerPass();
  Clip& mc = add<Clip>("mc");
  const Picture& picture = mc.add<Picture>("book/hint");
  Node& ring = picture.layer("ring");
  Node& hand = picture.layer("hand");
  ring.pivot = hand.pivot = picture.info().point("corner");
  const Point pull = picture.info().point("end") - hand.pivot;

  mc.animate({1, 8}, [&hand](float t) {
    hand.moveTo({}).setScale(blend(1.25F, 1.1F, t));
    hand.alpha = t;
  });
  mc.animate({9, 14}, [&hand](float t) { hand.setScale(blend(1.1F, 1, t)); });
  mc.animate({1, 18}, [&ring](float t) {
    ring.setScale(blend(0.6F, 1, ease::backOut(t)));
    ring.alpha = t;
  });
  mc.animate({19, 48}, [&hand, pull](float t) {
    // Along the arc of the arrow.
    const float way = ease::quadInOut(t);
    // Halfway along, the hand is 160 * 0.5 * 0.5 = 40 above the straight line.
    hand.moveTo(pull * way + Point{0, -160 * way * (1 - way)});
  });
  mc.animate({52, 60}, [&hand, &ring](float t) { hand.alpha = ring.alpha = 1 - t; });
  mc.gotoAndPlay(2);
}

}  // namespace book
