#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// What the player does at a stop, where everything is carried tap by tap.
enum class Gesture {
  /// A tap on the first of the stop's places.
  tap,
  /// A tap far from every one of them.
  tapAway,
  /// A tap with the pointer off all the places, and the carried copy over the first one's edge.
  tapWithTheCopyOver,
  /// A press far from the places, and the button lifted on the first one.
  pressAwayLiftOn,
};

struct Pick {
  int level;
  int frame;
  Gesture gesture;
  /// What follows, a tick after the gesture.
  int frameAfter;
  int hintAfter;
  std::string carried;
  bool pointerShown;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << "level " << pick.level << " frame " << pick.frame; }

class BrowniesPicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  BrowniesPicks() : InLevel("Brownies") {}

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

  void tap(Point at) {
    app.move(at);
    app.press(at);
    app.release(at);
  }

  void perform(Gesture gesture) {
    ASSERT_FALSE(places().empty()) << "the stop takes no pick";
    const Rect first = places().front();
    switch (gesture) {
      case Gesture::tap:
        tap(first.centre());
        break;
      case Gesture::tapAway:
        ASSERT_FALSE(onAPlace(awayFrom(first)));
        tap(awayFrom(first));
        break;
      case Gesture::tapWithTheCopyOver: {
        ASSERT_NE(fact("carried"), "") << "nothing is carried to this stop";
        // A tool that waits for the hand to move comes to the pointer first.
        app.move(awayFrom(first));
        app.tick();
        const std::optional<Point> to = copyOverTheEdgeOf(first);
        ASSERT_TRUE(to) << "the copy reaches over no edge of the place";
        tap(*to);
        break;
      }
      case Gesture::pressAwayLiftOn:
        app.move(awayFrom(first));
        app.press(awayFrom(first));
        app.move(first.centre());
        app.release(first.centre());
        break;
    }
    app.tick();
  }
};

TEST_P(BrowniesPicks, AreJudgedByThePointerOrTheCopyAsTheLevelsSay) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  perform(pick.gesture);
  EXPECT_EQ(frame(), pick.frameAfter);
  EXPECT_EQ(fact("hint"), std::to_string(pick.hintAfter));
  EXPECT_EQ(fact("carried"), pick.carried);
  EXPECT_EQ(fact("pointer"), pick.pointerShown ? "shown" : "hidden");
  EXPECT_EQ(fact("tooltip"), "") << "this game names nothing under the pointer";
  EXPECT_EQ(fact("glow"), "") << "its things show the hand cursor, and nothing glows";
}

// A take is a press inside the thing and hides the pointer; a put is a press while the carried copy lies over the
// place, wherever the pointer is, and shows it; a press on the target is a press inside it. A miss changes nothing.
// The spoon's scoops and pours are takes again: a press of the pointer inside the cocoa or the bowl, never a lift.
INSTANTIATE_TEST_SUITE_P(
    Batter, BrowniesPicks,
    testing::Values(Pick{1, 10, Gesture::tap, 11, 1, "Dchoco", false},
                    Pick{1, 11, Gesture::tapAway, 11, 1, "Dchoco", false},
                    Pick{1, 11, Gesture::tapWithTheCopyOver, 12, 1, "", true},
                    Pick{1, 130, Gesture::tapAway, 130, 7, "", true},
                    // The stir is a press on the bowl, where the whisk stands.
                    Pick{1, 254, Gesture::tapAway, 254, 15, "", true}, Pick{1, 254, Gesture::tap, 255, 15, "", true},
                    Pick{1, 346, Gesture::tap, 347, 19, "", true},
                    Pick{1, 348, Gesture::tapWithTheCopyOver, 348, 19, "Dspoon", false},
                    Pick{1, 348, Gesture::tap, 349, 19, "", false},
                    Pick{1, 370, Gesture::pressAwayLiftOn, 370, 20, "Dspoon", false},
                    Pick{1, 370, Gesture::tap, 371, 20, "", false},
                    Pick{1, 384, Gesture::tapWithTheCopyOver, 384, 19, "Dspoon", false},
                    // The spoon's last spoonful is a put: the copy over the bowl, and the pointer shows at once.
                    Pick{1, 398, Gesture::tapAway, 398, 20, "Dspoon", false},
                    Pick{1, 398, Gesture::tapWithTheCopyOver, 399, 20, "", true}));

INSTANTIATE_TEST_SUITE_P(Bake, BrowniesPicks,
                         testing::Values(Pick{2, 12, Gesture::tapAway, 12, 1, "", true},
                                         Pick{2, 12, Gesture::tap, 13, 2, "", true},
                                         Pick{2, 14, Gesture::tapWithTheCopyOver, 15, 2, "", true},
                                         Pick{2, 86, Gesture::tapAway, 86, 5, "Dtray", false},
                                         Pick{2, 86, Gesture::tapWithTheCopyOver, 87, 6, "", true},
                                         Pick{2, 113, Gesture::tapWithTheCopyOver, 114, 13, "", true}));

INSTANTIATE_TEST_SUITE_P(Frosting, BrowniesPicks,
                         testing::Values(Pick{3, 15, Gesture::tapWithTheCopyOver, 16, 1, "", true},
                                         Pick{3, 32, Gesture::tapWithTheCopyOver, 32, 3, "Dspoon", false},
                                         Pick{3, 32, Gesture::tap, 33, 3, "", false},
                                         Pick{3, 50, Gesture::pressAwayLiftOn, 50, 4, "Dspoon", false},
                                         Pick{3, 50, Gesture::tap, 51, 4, "", false},
                                         Pick{3, 94, Gesture::tapWithTheCopyOver, 94, 7, "Dspoon", false},
                                         Pick{3, 110, Gesture::tapWithTheCopyOver, 111, 8, "", true},
                                         Pick{3, 202, Gesture::tap, 203, 13, "", true}));

// The squares: a take by the pointer on any square still on the tray, a put by the copy over any empty place.
// The toppings go onto a plain square under the pointer; the topped squares are taken by the pointer and served by
// the copy.
INSTANTIATE_TEST_SUITE_P(CutAndServe, BrowniesPicks,
                         testing::Values(Pick{4, 11, Gesture::tapWithTheCopyOver, 11, 1, "Dspatula", false},
                                         Pick{4, 11, Gesture::tap, 12, 2, "Dspatula", false},
                                         Pick{4, 12, Gesture::tapWithTheCopyOver, 13, 2, "", true},
                                         Pick{4, 106, Gesture::tap, 107, 4, "Dbrownie", false},
                                         Pick{4, 107, Gesture::tapAway, 107, 4, "Dbrownie", false},
                                         Pick{4, 107, Gesture::tapWithTheCopyOver, 108, 4, "", true},
                                         Pick{4, 147, Gesture::tapWithTheCopyOver, 147, 5, "Dwalnut", false},
                                         Pick{4, 147, Gesture::tap, 148, 5, "", true},
                                         Pick{4, 296, Gesture::tap, 297, 11, "Dbrownie", false},
                                         Pick{4, 297, Gesture::tapAway, 297, 11, "Dbrownie", false},
                                         Pick{4, 297, Gesture::tapWithTheCopyOver, 298, 11, "", true}));

}  // namespace
