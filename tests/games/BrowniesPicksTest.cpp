#include "tests/games/Picks.h"

namespace {

using stage::Point;
using stage::Rect;

using picks::At;
using picks::Gesture;

class BrowniesFingers : public picks::Fingers<InLevel> {
 public:
  BrowniesFingers() : Fingers("Brownies") {}

  /// A tap with the pointer off all the places, and the carried copy over the first one's edge.
  void tapWithTheCopyOver() {
    ASSERT_FALSE(places().empty()) << "the stop takes no pick";
    const Rect first = places().front();
    ASSERT_NE(fact("carried"), "") << "nothing is carried to this stop";
    // A tool that waits for the hand to move comes to the pointer first.
    app.move(awayFrom(first));
    app.tick();
    const std::optional<Point> to = copyOverTheEdgeOf(first);
    ASSERT_TRUE(to) << "the copy reaches over no edge of the place";
    act(Gesture::tap, *to);
  }

 private:
  std::vector<Rect> places() {
    std::vector<Rect> areas;
    for (const kitchen::Offer::Spot& spot : level().offer().spots) areas.push_back(spot.area);
    return areas;
  }
  bool onAPlace(Point at) {
    return std::ranges::any_of(places(), [at](const Rect& place) { return place.contains(at); });
  }
  /// Down at the front of the worktop, on the side away from the place.
  static Point awayFrom(const Rect& place) { return {place.centre().x < 400 ? 770.0F : 30.0F, 470}; }
  Rect copyAt(Point at) { return level().hand().copyBox().moved(at - app.stage().pointer().position()); }

  /// Just outside every place, where the carried copy, moved there, still lies over the first one's edge.
  std::optional<Point> copyOverTheEdgeOf(const Rect& place) {
    for (int step = 3; step < 80; step += 4) {
      const auto reach = static_cast<float>(step);
      const Point centre = place.centre();
      for (const Point at : {Point{centre.x, place.y - reach}, Point{centre.x, place.bottom() + reach},
                             Point{place.x - reach, centre.y}, Point{place.right() + reach, centre.y}}) {
        if (copyAt(at).overlaps(place) && !onAPlace(at)) return at;
      }
    }
    return {};
  }
};

using Pick = PickIn<BrowniesFingers>;

void PrintTo(const Pick& pick, std::ostream* out) { *out << "level " << pick.level << " frame " << pick.frame; }

// What the player does at a stop, where everything is carried tap by tap.
/// A tap on the first of the stop's places.
const std::function<void(BrowniesFingers&)> tap = [](BrowniesFingers& t) { t.act(Gesture::tap, At::inside); };
/// A tap far from every one of them.
const std::function<void(BrowniesFingers&)> tapAway = [](BrowniesFingers& t) { t.act(Gesture::tap, At::away); };
/// A tap with the pointer off all the places, and the carried copy over the first one's edge.
const std::function<void(BrowniesFingers&)> tapWithTheCopyOver = [](BrowniesFingers& t) { t.tapWithTheCopyOver(); };
/// A press far from the places, and the button lifted on the first one.
const std::function<void(BrowniesFingers&)> pressAwayLiftOn = [](BrowniesFingers& t) {
  t.act(Gesture::liftedOn, At::inside);
};

class BrowniesPicks : public PickTable<BrowniesFingers> {};

// A level earns its points only at its end; this game names nothing under the pointer, and its things show the hand
// cursor, so nothing glows.
TEST_P(BrowniesPicks, AreJudgedByThePointerOrTheCopyAsTheLevelsSay) { judge(); }

// A take is a press inside the thing and hides the pointer; a put is a press while the carried copy lies over the
// place, wherever the pointer is, and shows it; a press on the target is a press inside it. A miss changes nothing.
// The spoon's scoops and pours are takes again: a press of the pointer inside the cocoa or the bowl, never a lift.
INSTANTIATE_TEST_SUITE_P(
    Batter, BrowniesPicks,
    testing::Values(Pick{"", 1, 10, tap, 11, 1, 0, "Dchoco", "hidden", "", ""},
                    Pick{"", 1, 11, tapAway, 11, 1, 0, "Dchoco", "hidden", "", ""},
                    Pick{"", 1, 11, tapWithTheCopyOver, 12, 1, 0, "", "shown", "", ""},
                    Pick{"", 1, 130, tapAway, 130, 7, 0, "", "shown", "", ""},
                    // The stir is a press on the bowl, where the whisk stands.
                    Pick{"", 1, 254, tapAway, 254, 15, 0, "", "shown", "", ""},
                    Pick{"", 1, 254, tap, 255, 15, 0, "", "shown", "", ""},
                    Pick{"", 1, 346, tap, 347, 19, 0, "", "shown", "", ""},
                    Pick{"", 1, 348, tapWithTheCopyOver, 348, 19, 0, "Dspoon", "hidden", "", ""},
                    Pick{"", 1, 348, tap, 349, 19, 0, "", "hidden", "", ""},
                    Pick{"", 1, 370, pressAwayLiftOn, 370, 20, 0, "Dspoon", "hidden", "", ""},
                    Pick{"", 1, 370, tap, 371, 20, 0, "", "hidden", "", ""},
                    Pick{"", 1, 384, tapWithTheCopyOver, 384, 19, 0, "Dspoon", "hidden", "", ""},
                    // The spoon's last spoonful is a put: the copy over the bowl, and the pointer shows at once.
                    Pick{"", 1, 398, tapAway, 398, 20, 0, "Dspoon", "hidden", "", ""},
                    Pick{"", 1, 398, tapWithTheCopyOver, 399, 20, 0, "", "shown", "", ""}));

INSTANTIATE_TEST_SUITE_P(Bake, BrowniesPicks,
                         testing::Values(Pick{"", 2, 12, tapAway, 12, 1, 0, "", "shown", "", ""},
                                         Pick{"", 2, 12, tap, 13, 2, 0, "", "shown", "", ""},
                                         Pick{"", 2, 14, tapWithTheCopyOver, 15, 2, 0, "", "shown", "", ""},
                                         Pick{"", 2, 86, tapAway, 86, 5, 0, "Dtray", "hidden", "", ""},
                                         Pick{"", 2, 86, tapWithTheCopyOver, 87, 6, 0, "", "shown", "", ""},
                                         Pick{"", 2, 113, tapWithTheCopyOver, 114, 13, 0, "", "shown", "", ""}));

INSTANTIATE_TEST_SUITE_P(Frosting, BrowniesPicks,
                         testing::Values(Pick{"", 3, 15, tapWithTheCopyOver, 16, 1, 0, "", "shown", "", ""},
                                         Pick{"", 3, 32, tapWithTheCopyOver, 32, 3, 0, "Dspoon", "hidden", "", ""},
                                         Pick{"", 3, 32, tap, 33, 3, 0, "", "hidden", "", ""},
                                         Pick{"", 3, 50, pressAwayLiftOn, 50, 4, 0, "Dspoon", "hidden", "", ""},
                                         Pick{"", 3, 50, tap, 51, 4, 0, "", "hidden", "", ""},
                                         Pick{"", 3, 94, tapWithTheCopyOver, 94, 7, 0, "Dspoon", "hidden", "", ""},
                                         Pick{"", 3, 110, tapWithTheCopyOver, 111, 8, 0, "", "shown", "", ""},
                                         Pick{"", 3, 202, tap, 203, 13, 0, "", "shown", "", ""}));

// The squares: a take by the pointer on any square still on the tray, a put by the copy over any empty place.
// The toppings go onto a plain square under the pointer; the topped squares are taken by the pointer and served by
// the copy.
INSTANTIATE_TEST_SUITE_P(CutAndServe, BrowniesPicks,
                         testing::Values(Pick{"", 4, 11, tapWithTheCopyOver, 11, 1, 0, "Dspatula", "hidden", "", ""},
                                         Pick{"", 4, 11, tap, 12, 2, 0, "Dspatula", "hidden", "", ""},
                                         Pick{"", 4, 12, tapWithTheCopyOver, 13, 2, 0, "", "shown", "", ""},
                                         Pick{"", 4, 106, tap, 107, 4, 0, "Dbrownie", "hidden", "", ""},
                                         Pick{"", 4, 107, tapAway, 107, 4, 0, "Dbrownie", "hidden", "", ""},
                                         Pick{"", 4, 107, tapWithTheCopyOver, 108, 4, 0, "", "shown", "", ""},
                                         Pick{"", 4, 147, tapWithTheCopyOver, 147, 5, 0, "Dwalnut", "hidden", "", ""},
                                         Pick{"", 4, 147, tap, 148, 5, 0, "", "shown", "", ""},
                                         Pick{"", 4, 296, tap, 297, 11, 0, "Dbrownie", "hidden", "", ""},
                                         Pick{"", 4, 297, tapAway, 297, 11, 0, "Dbrownie", "hidden", "", ""},
                                         Pick{"", 4, 297, tapWithTheCopyOver, 298, 11, 0, "", "shown", "", ""}));

}  // namespace
