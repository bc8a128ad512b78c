#include "tests/games/InLevel.h"

// How each level of the flower cupcakes judges the picks that it judges its own way: what takes a drop, whether the
// press or the release puts a thing down, what a miss does, and what the player then sees.

namespace {

using stage::Point;
using stage::Rect;

enum class Gesture {
  /// The tool is already in the hand: a press where the row says.
  press,
  /// The first armed thing is taken by a press, carried there and let go.
  takeThenRelease,
  /// The first armed thing is taken by a tap, and put down by a second press there.
  takeThenPress,
};

enum class Where {
  /// The middle of the first target's hit area.
  onTarget,
  /// Just off the first target's hit area, and off every other one, where the carried copy still overlaps it.
  beside,
  /// Far from every target.
  away,
};

struct Pick {
  const char* what;
  int level;
  int frame;
  Gesture gesture;
  Where where;
  /// How long after the gesture the outcome is read.
  int ticks;
  int frameAfter;
  int pointsGained;
  const char* carried;
  const char* pointer;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.what; }

class FlowerCupcakesPicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  FlowerCupcakesPicks() : InLevel("FlowerCupcakes") {}

  std::vector<Rect> armedAreas() {
    std::vector<Rect> areas;
    for (const auto& spot : level().offer().spots) areas.push_back(spot.area);
    return areas;
  }
  int points() { return std::stoi(fact("points")); }

  /// Where the gesture lands, among the targets that are armed now.
  Point spotFor(Where where) {
    const std::vector<Rect> areas = armedAreas();
    if (areas.empty()) {
      ADD_FAILURE() << "nothing is armed at frame " << frame();
      return {};
    }
    const Rect first = areas.front();
    if (where == Where::onTarget) return first.centre();
    if (where == Where::away) return {400, 60};
    const Point centre = first.centre();
    for (const Point candidate : {Point{first.right() + 4, centre.y}, Point{first.x - 4, centre.y},
                                  Point{centre.x, first.y - 4}, Point{centre.x, first.bottom() + 4}}) {
      if (std::ranges::none_of(areas, [candidate](const Rect& area) { return area.contains(candidate); })) {
        return candidate;
      }
    }
    ADD_FAILURE() << "no spot beside the first target at frame " << frame();
    return {};
  }
};

TEST_P(FlowerCupcakesPicks, AreJudgedAsTheLevelSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  // A thing that still moves is armed once it rests.
  for (int tick = 0; tick < 100 && armedAreas().empty(); ++tick) app.tick();
  ASSERT_FALSE(armedAreas().empty()) << "nothing is armed at frame " << frame();
  const int before = points();
  if (pick.gesture == Gesture::press) {
    const Point at = spotFor(pick.where);
    app.move(at);
    app.press(at);
  } else {
    const Point item = armedAreas().front().centre();
    app.press(item);
    if (pick.gesture == Gesture::takeThenPress) app.release(item);
    app.tick();
    const Point at = spotFor(pick.where);
    app.move(at);
    if (pick.where == Where::beside) {
      ASSERT_TRUE(level().hand().copyBox().overlaps(armedAreas().front())) << "the copy lies over the target";
    }
    pick.gesture == Gesture::takeThenPress ? app.press(at) : app.release(at);
  }
  app.tick(pick.ticks);
  EXPECT_EQ(frame(), pick.frameAfter);
  EXPECT_EQ(points() - before, pick.pointsGained);
  EXPECT_EQ(fact("carried"), pick.carried);
  EXPECT_EQ(fact("pointer"), pick.pointer);
}

class FlowerCupcakesStops : public InLevel {
 protected:
  FlowerCupcakesStops() : InLevel("FlowerCupcakes") {}

  bool mixerHeard() { return fact("sounds").find("mixer") != std::string::npos; }
  /// Presses the middle of the first armed area, once something is armed.
  void pressTheArmed() {
    for (int tick = 0; tick < 100 && level().offer().spots.empty(); ++tick) app.tick();
    ASSERT_FALSE(level().offer().spots.empty());
    app.tap(level().offer().spots.front().area.centre());
  }
};

// A colour opens as it is pressed, so it can be taken at once, while its cap still comes off.
TEST_F(FlowerCupcakesStops, AColourPressedOpenIsOfferedAtOnce) {
  playTo(1, 413);
  pressTheArmed();
  app.tick();
  EXPECT_EQ(frame(), 414);
  EXPECT_FALSE(level().offer().spots.empty()) << "the opened colour waits to be taken";
  EXPECT_NE(fact("glow").find("Color"), std::string::npos) << "and glows: " << fact("glow");
}

// A stop that sets no card of its own keeps the one before, so the numbers never run ahead.
TEST_F(FlowerCupcakesStops, EachStopShowsItsOwnCard) {
  struct Card {
    int level;
    int frame;
    int hint;
  };
  for (const Card card : {Card{1, 414, 24}, {1, 415, 24}, {1, 421, 25}, {1, 423, 25}, {1, 430, 26}, {1, 431, 26},
                          {1, 437, 27},     {1, 439, 27}, {3, 64, 22},  {3, 68, 22},  {3, 69, 22},  {3, 72, 22},
                          {3, 73, 22},      {3, 76, 22},  {3, 96, 23},  {4, 5, 1},    {4, 7, 1},    {4, 13, 2},
                          {4, 14, 2},       {4, 15, 2},   {4, 21, 3},   {4, 22, 3},   {4, 23, 3},   {4, 29, 4},
                          {4, 30, 4},       {4, 33, 4},   {4, 34, 4},   {4, 37, 4},   {4, 52, 5},   {4, 77, 13},
                          {4, 79, 13},      {4, 80, 13},  {4, 91, 13},  {4, 93, 13},  {4, 94, 13},  {4, 112, 14}}) {
    playTo(card.level, card.frame);
    EXPECT_EQ(fact("hint"), std::to_string(card.hint)) << "level " << card.level << ", frame " << card.frame;
  }
}

// The mixer is heard from the press that starts it until it has mixed, and the level stands meanwhile.
TEST_F(FlowerCupcakesStops, TheMixerIsHeardOnlyWhileItMixes) {
  for (const auto& [levelNumber, at] : {std::pair{1, 423}, {3, 68}, {3, 72}, {4, 33}}) {
    playTo(levelNumber, at);
    EXPECT_FALSE(mixerHeard()) << "waiting at frame " << at;
    pressTheArmed();
    // Each mixing sounds for some 40 ticks.
    app.tick(38);
    EXPECT_EQ(frame(), at) << "the level stands while it mixes";
    EXPECT_TRUE(mixerHeard()) << "mixing at frame " << at;
    while (frame() == at) app.tick();
    EXPECT_FALSE(mixerHeard()) << "mixed at frame " << at;
  }
}

TEST_F(FlowerCupcakesStops, AnEggIsHeardCrackingUntilTheNextEggIsOffered) {
  playTo(1, 56);
  EXPECT_NE(fact("sounds").find("eggCrack"), std::string::npos);
  playTo(1, 57);
  EXPECT_EQ(fact("sounds").find("eggCrack"), std::string::npos);
}

TEST_F(FlowerCupcakesStops, TheLevelStandsWhileTheMouldIsSprayedAndTheSprayIsHeard) {
  playTo(3, 6);
  app.press(level().offer().spots.front().area.centre());
  app.tick();
  const Point mould = level().offer().spots.front().area.centre();
  app.move(mould);
  app.release(mould);
  app.tick(25);
  EXPECT_EQ(frame(), 7);
  EXPECT_NE(fact("sounds").find("spray"), std::string::npos);
  playTo(3, 14);
  EXPECT_EQ(fact("sounds").find("spray"), std::string::npos);
}

TEST_F(FlowerCupcakesStops, ACupcakeLetGoOnAPlaceThatHoldsOneStaysInTheHand) {
  playTo(2, 95);
  const auto takeACupcake = [this] {
    app.press(level().offer().spots.front().area.centre());
    app.tick();
  };
  takeACupcake();
  const Point filled = level().offer().spots.front().area.centre();
  app.move(filled);
  app.release(filled);
  playTo(2, 97);
  takeACupcake();
  app.move(filled);
  app.release(filled);
  app.tick(3);
  EXPECT_EQ(frame(), 98);
  EXPECT_EQ(fact("carried"), "dCake");
  EXPECT_EQ(fact("pointer"), "hidden");
}

// Under the mixer, the bowl that it stands in takes the press too.
TEST_F(FlowerCupcakesStops, APressOnTheBowlThatTheMixerStandsInStartsTheMixing) {
  for (const auto& [levelNumber, at] : {std::pair{1, 423}, {3, 68}, {4, 33}}) {
    playTo(levelNumber, at);
    const auto& spots = level().offer().spots;
    ASSERT_EQ(spots.size(), 2U);
    const Rect mixer = spots.front().area;
    const Rect bowl = spots.back().area;
    const Point belowTheMixer{bowl.centre().x, bowl.bottom() - 4};
    ASSERT_FALSE(mixer.contains(belowTheMixer));
    const int before = std::stoi(fact("points"));
    app.tap(belowTheMixer);
    app.tick(20);
    EXPECT_EQ(std::stoi(fact("points")), before + 100) << "level " << levelNumber;
    EXPECT_TRUE(mixerHeard()) << "level " << levelNumber;
  }
}

std::string nameOf(const testing::TestParamInfo<Pick>& info) { return info.param.what; }

using enum Gesture;
using enum Where;

// The spatula's scoops are put in by a press; a mixer let go over the bowls, off their areas, stays in the hand.
INSTANTIATE_TEST_SUITE_P(
    Level1, FlowerCupcakesPicks,
    testing::Values(Pick{"AScoopGoesInOnThePressAndTheLevelWaitsForTheBowl", 1, 371, press, onTarget, 1, 371, 100, "",
                         "shown"},
                    Pick{"AScoopPressedOffTheBowlsDoesNothing", 1, 371, press, away, 1, 371, 0, "dSpatula", "hidden"},
                    Pick{"TheMixerOnABowlsAreaGoesIn", 1, 421, takeThenRelease, onTarget, 3, 423, 100, "", "shown"},
                    Pick{"TheMixerOverTheBowlsOffTheirAreasStaysInTheHand", 1, 421, takeThenRelease, beside, 3, 422, 0,
                         "dBlender", "hidden"},
                    Pick{"TheMixerClearOfTheBowlsGoesBack", 1, 421, takeThenRelease, away, 3, 421, 0, "", "shown"}),
    nameOf);

// The liners are filled by a press; a cupcake goes to a place, and a flower into the bowl, by the pointer.
INSTANTIATE_TEST_SUITE_P(
    Level2, FlowerCupcakesPicks,
    testing::Values(
        Pick{"ALinerIsFilledOnThePressAndTheLevelWaitsForIt", 2, 8, press, onTarget, 1, 8, 100, "", "shown"},
        Pick{"ACupcakeWithThePointerOffThePlacesGoesBackToTheTray", 2, 95, takeThenRelease, beside, 3, 95, 0, "",
             "shown"},
        Pick{"ACupcakeWithThePointerOnAPlaceIsSetOut", 2, 95, takeThenRelease, onTarget, 5, 97, 100, "", "shown"},
        Pick{"TheCutterLetGoAwayStaysInTheHand", 2, 129, takeThenRelease, away, 3, 130, 0, "dCutter", "hidden"},
        Pick{"ACupcakeIsCutAndTheLevelWaitsForIt", 2, 129, takeThenRelease, onTarget, 1, 130, 100, "", "shown"},
        Pick{"AFlowerWithOnlyItsCopyOverTheBowlGoesBack", 2, 139, takeThenRelease, beside, 3, 139, 0, "", "shown"},
        Pick{"AFlowerWithThePointerOnTheBowlGoesIn", 2, 139, takeThenRelease, onTarget, 3, 141, 100, "", "shown"}),
    nameOf);

// The brush, the scoops and the fillings go on by a press; the mixer and the spatula go back only when let go clear
// of every bowl, and the flowers go by the pointer.
INSTANTIATE_TEST_SUITE_P(
    Level3, FlowerCupcakesPicks,
    testing::Values(
        Pick{"ACavityIsBrushedOnThePressAndTheLevelWaitsForIt", 3, 17, press, onTarget, 1, 17, 100, "", "shown"},
        Pick{"AColourBowlTakesAScoopOnThePress", 3, 42, press, onTarget, 1, 42, 100, "", "shown"},
        Pick{"TheMixerOnABowlsAreaGoesIn", 3, 64, takeThenRelease, onTarget, 5, 68, 100, "", "shown"},
        Pick{"TheMixerOverTheBowlsOffTheirAreasStaysInTheHand", 3, 64, takeThenRelease, beside, 5, 65, 0, "dBlender",
             "hidden"},
        Pick{"TheMixerClearOfTheBowlsGoesBack", 3, 64, takeThenRelease, away, 5, 64, 0, "", "shown"},
        Pick{"TheSpatulaWithThePointerOffTheBowlsGoesBack", 3, 96, takeThenRelease, beside, 3, 96, 0, "", "shown"},
        Pick{"ACavityIsFilledOnThePress", 3, 98, press, onTarget, 1, 98, 100, "", "shown"},
        Pick{"AFlowerWithOnlyItsCopyOverTheStickGoesBackToTheMould", 3, 152, takeThenRelease, beside, 3, 152, 0, "",
             "shown"},
        Pick{"AFlowerWithThePointerOnTheStickGoesOn", 3, 152, takeThenRelease, onTarget, 1, 153, 100, "", "shown"},
        Pick{"AFlowerOnItsStickWithOnlyItsCopyOverThePlateGoesBack", 3, 159, takeThenRelease, beside, 3, 159, 0, "",
             "shown"},
        Pick{"AFlowerOnItsStickWithThePointerOnThePlateStands", 3, 159, takeThenRelease, onTarget, 3, 161, 100, "",
             "shown"}),
    nameOf);

// Every pick of several targets is put down by a press, and a release keeps the thing in the hand; only the serving
// plate takes a release.
INSTANTIATE_TEST_SUITE_P(
    Level4, FlowerCupcakesPicks,
    testing::Values(
        Pick{"TheCreamLetGoOnABowlStaysInTheHand", 4, 5, takeThenRelease, onTarget, 3, 6, 0, "dB1", "hidden"},
        Pick{"TheCreamPressedOnABowlIsPouredAndTheLevelWaitsForIt", 4, 5, takeThenPress, onTarget, 1, 6, 100, "",
             "shown"},
        Pick{"TheCreamPressedOffTheBowlsStaysInTheHand", 4, 5, takeThenPress, away, 3, 6, 0, "dB1", "hidden"},
        Pick{"AColourLetGoOnABowlStaysInTheHand", 4, 14, takeThenRelease, onTarget, 3, 15, 0, "dBottle", "hidden"},
        Pick{"TheMixerLetGoOnABowlStaysInTheHand", 4, 29, takeThenRelease, onTarget, 3, 30, 0, "dBlender", "hidden"},
        Pick{"TheMixerPressedOnABowlGoesIn", 4, 29, takeThenPress, onTarget, 5, 33, 100, "", "shown"},
        Pick{"TheSpatulaLetGoOnABowlStaysInTheHand", 4, 54, takeThenRelease, onTarget, 3, 55, 0, "dSpatula", "hidden"},
        Pick{"ABagLetGoOnACupcakeStaysInTheHand", 4, 77, takeThenRelease, onTarget, 3, 78, 0, "dBag", "hidden"},
        Pick{"ACupcakeLetGoOnTheServingPlateIsServed", 4, 112, takeThenRelease, beside, 3, 114, 100, "", "shown"},
        Pick{"ACandyLetGoOnACupcakeStaysInTheHand", 4, 134, takeThenRelease, onTarget, 3, 135, 0, "dCandy", "hidden"},
        Pick{"ACandyPressedOnACupcakeIsSetOn", 4, 134, takeThenPress, onTarget, 1, 135, 100, "", "shown"}),
    nameOf);

}  // namespace
