/*
 * Ends the carry, then flies the copy home on two tweens of equal length, one for x and one for y.
 * The landing work hangs on the x tween alone, so that it runs once.
 */
#include "kitchen/shop/FlightHome.h"

#include "stage/Stage.h"

namespace kitchen {

void flyHome(Node& copy, Point home, std::function<void()> landed, PointerShows shows) {
  constexpr float flightSeconds = 0.4F;
  stage::PointerState& pointer = stage::current().pointer();
  pointer.endCarry();
  stage::Tweens& tweens = stage::current().tweens();
  auto land = [landed = std::move(landed), shows] {
    if (shows == PointerShows::onLanding) stage::current().pointer().show();
    // An empty `landed` is allowed; calling it unchecked would throw.
    if (landed) landed();
  };
  tweens.start(copy, {.property = stage::Property::x,
                      .to = home.x,
                      .seconds = flightSeconds,
                      .easing = ease::quadOut,
                      .onComplete = std::move(land)});
  tweens.start(copy, {.property = stage::Property::y, .to = home.y, .seconds = flightSeconds, .easing = ease::quadOut});
  if (shows == PointerShows::atTheStart) pointer.show();
}

}  // namespace kitchen
