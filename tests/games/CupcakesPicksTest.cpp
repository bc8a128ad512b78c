#include "tests/games/InLevel.h"

// How the cupcakes judge each pick: a thing is taken by a press and put down by a later press while its copy lies
// over the place, wherever the pointer is; a tool that the level holds for the player presses with the pointer itself;
// a release does nothing; and whatever is done, the level moves on with the next tick.

namespace {

using stage::Point;
using stage::Rect;

enum class Act {
  /// Nothing: what the stop shows as it is reached.
  none,
  press,
  /// A press and its release at the same place.
  tap,
  /// The pointer moves there with the button up, and is let go.
  release,
  /// A press far from every target, carried there and let go: a finger that lifts on the target.
  pressAwayLetGoThere,
};

enum class Where {
  /// The middle of the first armed hit area.
  inside,
  /// Just off the first armed hit area, where the carried copy still overlaps it.
  beside,
  /// Far from every target, with the copy clear of them all.
  away,
};

struct Pick {
  const char* what;
  int level;
  int frame;
  /// Whether the thing that the stop offers is taken first, and a tick let pass, for a gesture at the drop.
  bool takenFirst;
  Act act;
  Where where;
  /// The frame, what is carried and the pointer, just after the gesture and then on the next tick.
  int frameAtOnce;
  int frameAfter;
  const char* carried;
  const char* pointerAtOnce;
  const char* pointerAfter;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.what; }

class CupcakesPicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  CupcakesPicks() : InLevel("Cupcakes") {}

  Rect firstArea() {
    const auto spots = level().offer().spots;
    if (spots.empty()) ADD_FAILURE() << "nothing is armed at frame " << frame();
    return spots.empty() ? Rect{} : spots.front().area;
  }

  Point spotFor(Where where) {
    const Rect area = firstArea();
    if (where == Where::inside) return area.centre();
    if (where == Where::away) return {400, 40};
    const Point centre = area.centre();
    for (const Point candidate : {Point{area.x - 4, centre.y}, Point{area.right() + 4, centre.y},
                                  Point{centre.x, area.y - 4}, Point{centre.x, area.bottom() + 4}}) {
      app.move(candidate);
      if (level().hand().copyBox().overlaps(area)) return candidate;
    }
    ADD_FAILURE() << "the copy reaches the target from no side at frame " << frame();
    return {};
  }
};

TEST_P(CupcakesPicks, AreJudgedAsTheLevelSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  if (pick.takenFirst) {
    const Point item = firstArea().centre();
    app.press(item);
    app.release(item);
    app.tick();
  }
  if (pick.act != Act::none) {
    const Point at = spotFor(pick.where);
    app.move(at);
    switch (pick.act) {
      case Act::press:
        app.press(at);
        break;
      case Act::tap:
        app.press(at);
        app.release(at);
        break;
      case Act::release:
        app.release(at);
        break;
      case Act::pressAwayLetGoThere:
        app.move({400, 40});
        app.press({400, 40});
        app.move(at);
        app.release(at);
        break;
      case Act::none:
        break;
    }
  }
  EXPECT_EQ(frame(), pick.frameAtOnce) << "just after the gesture";
  EXPECT_EQ(fact("pointer"), pick.pointerAtOnce) << "just after the gesture";
  app.tick();
  EXPECT_EQ(frame(), pick.frameAfter) << "on the next tick";
  EXPECT_EQ(fact("carried"), pick.carried);
  EXPECT_EQ(fact("pointer"), pick.pointerAfter) << "on the next tick";
  EXPECT_EQ(fact("points"), "0") << "a level's points come only at its end";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Frosting, CupcakesPicks,
    testing::Values(
        Pick{"the butter taken", 1, 18, false, Act::press, Where::inside, 18, 19, "Dbutter", "hidden", "hidden"},
        Pick{"the butter tapped", 1, 18, false, Act::tap, Where::inside, 18, 19, "Dbutter", "hidden", "hidden"},
        Pick{"the butter let go on the bowl", 1, 18, true, Act::release, Where::inside, 19, 19, "Dbutter", "hidden", "hidden"},
        Pick{"the butter pressed with its copy clear of the bowl", 1, 18, true, Act::press, Where::away, 19, 19, "Dbutter", "hidden", "hidden"},
        Pick{"the butter pressed beside the bowl, its copy over it", 1, 18, true, Act::press, Where::beside, 19, 20, "", "shown", "shown"},
        Pick{"the butter pressed on the bowl", 1, 18, true, Act::press, Where::inside, 19, 20, "", "shown", "shown"},
        Pick{"the mixer switched on", 1, 66, false, Act::press, Where::inside, 66, 67, "", "shown", "shown"},
        Pick{"the spatula put into the bowl", 1, 540, false, Act::press, Where::inside, 540, 541, "", "shown", "hidden"},
        Pick{"the loaded spatula pressed on the bag", 1, 560, false, Act::press, Where::inside, 560, 561, "", "hidden", "hidden"},
        Pick{"the loaded spatula pressed beside the bag, over it", 1, 560, false, Act::press, Where::beside, 560, 560, "Dspatula", "hidden", "hidden"},
        Pick{"the loaded spatula carried onto the bag and let go", 1, 560, false, Act::pressAwayLetGoThere, Where::inside, 560, 560, "Dspatula", "hidden", "hidden"},
        Pick{"the bag waits to be closed with the pointer in sight", 1, 588, false, Act::none, Where::inside, 588, 588, "", "shown", "shown"}));

INSTANTIATE_TEST_SUITE_P(
    Batter, CupcakesPicks,
    testing::Values(
        Pick{"the flour taken", 2, 17, false, Act::press, Where::inside, 17, 18, "Dflour", "hidden", "hidden"},
        Pick{"the flour pressed beside the bowl, its copy over it", 2, 17, true, Act::press, Where::beside, 18, 19, "", "shown", "shown"},
        Pick{"the teaspoon put into the baking powder", 2, 80, false, Act::press, Where::inside, 80, 81, "", "shown", "hidden"},
        Pick{"the filled teaspoon pressed on the bowl", 2, 98, false, Act::press, Where::inside, 98, 99, "", "hidden", "hidden"},
        Pick{"the filled teaspoon pressed beside the bowl, over it", 2, 98, false, Act::press, Where::beside, 98, 98, "DteaSpoon", "hidden", "hidden"},
        Pick{"the filled teaspoon carried onto the bowl and let go", 2, 98, false, Act::pressAwayLetGoThere, Where::inside, 98, 98, "DteaSpoon", "hidden", "hidden"},
        Pick{"the salt waits with the pointer in sight", 2, 121, false, Act::none, Where::inside, 121, 121, "", "shown", "shown"},
        Pick{"the whisk switched on", 2, 177, false, Act::press, Where::inside, 177, 178, "", "shown", "shown"}));

INSTANTIATE_TEST_SUITE_P(
    Baking, CupcakesPicks,
    testing::Values(
        Pick{"the wooden spoon waits with the pointer in sight", 3, 12, false, Act::none, Where::inside, 12, 12, "", "shown", "shown"},
        Pick{"the wooden spoon taken", 3, 12, false, Act::press, Where::inside, 12, 13, "Dwspoon", "hidden", "hidden"},
        Pick{"the spoon pressed on the bowl", 3, 13, false, Act::press, Where::inside, 13, 14, "", "hidden", "hidden"},
        Pick{"the spoon pressed beside the bowl, over it", 3, 13, false, Act::press, Where::beside, 13, 13, "Dwspoon", "hidden", "hidden"},
        Pick{"the spoon carried onto the bowl and let go", 3, 13, false, Act::pressAwayLetGoThere, Where::inside, 13, 13, "Dwspoon", "hidden", "hidden"},
        Pick{"the full spoon pressed on the first cup", 3, 30, false, Act::press, Where::inside, 30, 31, "", "hidden", "hidden"},
        Pick{"the full spoon pressed beside the first cup, over it", 3, 30, false, Act::press, Where::beside, 30, 30, "Dwspoon", "hidden", "hidden"},
        Pick{"the full spoon carried onto the first cup and let go", 3, 30, false, Act::pressAwayLetGoThere, Where::inside, 30, 30, "Dwspoon", "hidden", "hidden"},
        Pick{"the oven waits to be opened with the pointer in sight", 3, 247, false, Act::none, Where::inside, 247, 247, "", "shown", "shown"},
        Pick{"the tin taken", 3, 248, false, Act::press, Where::inside, 248, 249, "Dtin", "hidden", "hidden"},
        Pick{"the tin pressed beside the oven, its copy over it", 3, 248, true, Act::press, Where::beside, 249, 250, "", "shown", "shown"},
        Pick{"the baked tin let go on the rack", 3, 275, true, Act::release, Where::inside, 276, 276, "Dtin", "hidden", "hidden"},
        Pick{"the baked tin pressed on the rack", 3, 275, true, Act::press, Where::inside, 276, 277, "", "shown", "shown"}));

INSTANTIATE_TEST_SUITE_P(
    Decorating, CupcakesPicks,
    testing::Values(
        Pick{"the blue bag taken", 4, 14, false, Act::press, Where::inside, 14, 15, "Dblue", "hidden", "hidden"},
        Pick{"the blue bag let go on its cupcake", 4, 14, true, Act::release, Where::inside, 15, 15, "Dblue", "hidden", "hidden"},
        Pick{"the blue bag pressed with its copy clear of the cupcake", 4, 14, true, Act::press, Where::away, 15, 15, "Dblue", "hidden", "hidden"},
        Pick{"the blue bag pressed beside its cupcake, its copy over it", 4, 14, true, Act::press, Where::beside, 15, 16, "", "shown", "shown"},
        Pick{"the sugar crystals pressed beside their cupcake, over it", 4, 171, true, Act::press, Where::beside, 172, 173, "", "shown", "shown"},
        Pick{"the last topping pressed on its cupcake", 4, 215, true, Act::press, Where::inside, 216, 217, "", "shown", "shown"}));
// clang-format on

}  // namespace
