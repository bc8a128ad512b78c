#include <array>
#include <ostream>

#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// How the player's finger acts at the stop. Carried tap by tap, takes, dips and drops are all presses.
enum class Gesture {
  /// A tap in the middle of what the stop has armed.
  tapInside,
  /// A tap with the pointer off what is armed, the carried copy still over it.
  tapWithTheCopyOver,
  /// The finger goes down far from what is armed and comes up in its middle.
  liftInside,
  /// A press on the thing, and the finger lifted over what the drop has armed next: a drag.
  dragOnward,
};

/// What the player sees a tick after the gesture.
struct Outcome {
  int frame;
  const char* carried;
  const char* pointer;
  int hint;
};

struct Pick {
  const char* what;
  int frame;
  Gesture gesture;
  Outcome then;
};

std::ostream& operator<<(std::ostream& out, const Pick& pick) { return out << pick.what; }

/// Far from everything that the run arms.
constexpr Point away{400, 20};

class BlueberryPicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  BlueberryPicks() : InLevel("BlueberryMuffins") {}

  Rect armed() {
    const auto spots = level().offer().spots;
    if (spots.size() != 1) throw std::logic_error("the run arms one thing at a time");
    return spots.front().area;
  }

  /// A point off the armed area where the carried copy, which keeps its place against the pointer, lies over it.
  Point besideWithTheCopyOver() {
    const Rect area = armed();
    app.move(area.centre());
    app.tick();
    const Rect copy = level().hand().copyBox();
    const Point pointer = app.stage().pointer().position();
    for (const float off : {4.0F, 12.0F, 30.0F, 60.0F}) {
      const std::array<Point, 4> around{Point{area.x - off, area.centre().y},
                                        {area.right() + off, area.centre().y},
                                        {area.centre().x, area.y - off},
                                        {area.centre().x, area.bottom() + off}};
      for (const Point at : around) {
        if (!stage::view.contains(at) || area.contains(at)) continue;
        if (copy.moved(at - pointer).overlaps(area)) return at;
      }
    }
    throw std::logic_error("the copy reaches over the area from nowhere outside it");
  }

  void act(Gesture gesture) {
    switch (gesture) {
      case Gesture::tapInside:
        app.tap(armed().centre());
        return;
      case Gesture::tapWithTheCopyOver: {
        const Point at = besideWithTheCopyOver();
        app.move(at);
        app.tick();
        ASSERT_FALSE(armed().contains(at));
        ASSERT_TRUE(level().hand().copyBox().overlaps(armed())) << "the copy lies over what is armed";
        app.tap(at);
        return;
      }
      case Gesture::liftInside:
        app.press(away);
        app.tick();
        app.move(armed().centre());
        app.tick();
        app.release(armed().centre());
        return;
      case Gesture::dragOnward:
        app.press(armed().centre());
        app.tick();
        app.move(armed().centre());
        app.tick();
        app.release(armed().centre());
        return;
    }
  }
};

TEST_P(BlueberryPicks, IsJudgedAsItsStopSays) {
  const Pick& pick = GetParam();
  playTo(1, pick.frame);
  app.tick();
  act(pick.gesture);
  app.tick();
  EXPECT_EQ(frame(), pick.then.frame);
  EXPECT_EQ(fact("carried"), pick.then.carried);
  EXPECT_EQ(fact("pointer"), pick.then.pointer);
  EXPECT_EQ(fact("hint"), std::to_string(pick.then.hint));
}

// Every pick is a press. A take and a dip count with the pointer on what they take or dip into, a drop with the
// carried copy over its target wherever the pointer is; a finger lifted there has not pressed, and a miss changes
// nothing. The pointer hides at a take and stays hidden through the dips, and a drop shows it.
INSTANTIATE_TEST_SUITE_P(
    TheRun, BlueberryPicks,
    testing::Values(
        Pick{"theFlourTakenByAPressIsNotDroppedByADrag", 15, Gesture::dragOnward, {16, "Dflour", "hidden", 1}},
        Pick{"theFlourGoesInWithItsCopyOverTheBowl", 16, Gesture::tapWithTheCopyOver, {17, "", "shown", 1}},
        Pick{"theSpoonDipsOnlyWithThePointerOnThePowder", 94, Gesture::tapWithTheCopyOver, {94, "Dspoon", "hidden", 4}},
        Pick{"theSpoonDipsByAPressOnThePowder", 94, Gesture::tapInside, {95, "", "hidden", 4}},
        Pick{"aFingerLiftedOnThePowderDoesNotDip", 94, Gesture::liftInside, {94, "Dspoon", "hidden", 4}},
        Pick{"theFullSpoonGoesInWithItsCopyOverTheBowl", 107, Gesture::tapWithTheCopyOver, {108, "", "shown", 5}},
        Pick{"aFingerLiftedOnTheBowlDoesNotStir", 131, Gesture::liftInside, {131, "", "shown", 6}},
        Pick{"theLadleScoopsOnlyWithThePointerOnTheBowl",
             489,
             Gesture::tapWithTheCopyOver,
             {489, "Dladle", "hidden", 16}},
        Pick{
            "theLadlePoursOnlyWithThePointerOnTheCup", 499, Gesture::tapWithTheCopyOver, {499, "Dladle", "hidden", 17}},
        Pick{"aFingerLiftedOnTheCupDoesNotPour", 499, Gesture::liftInside, {499, "Dladle", "hidden", 17}},
        Pick{"theLadlePoursByAPressOnTheCup", 499, Gesture::tapInside, {500, "", "hidden", 17}},
        Pick{"aFingerLiftedOnTheBowlDoesNotScoop", 509, Gesture::liftInside, {509, "Dladle", "hidden", 18}},
        Pick{"theLadleGoesIntoTheLastCupWithItsCopyOverIt", 599, Gesture::tapWithTheCopyOver, {600, "", "shown", 27}},
        Pick{"theSpoonScoopsSugarOnlyWithThePointerOnTheBowl",
             611,
             Gesture::tapWithTheCopyOver,
             {611, "Dspoon", "hidden", 29}},
        Pick{"aFingerLiftedOnTheCupDoesNotSprinkle", 622, Gesture::liftInside, {622, "Dspoon", "hidden", 30}},
        Pick{"aFingerLiftedOnTheSugarDoesNotScoop", 636, Gesture::liftInside, {636, "Dspoon", "hidden", 31}},
        Pick{"theSpoonGoesOnTheLastCupWithItsCopyOverIt", 747, Gesture::tapWithTheCopyOver, {748, "", "shown", 40}},
        Pick{"theTrayGoesInWithItsCopyOverTheOven", 763, Gesture::tapWithTheCopyOver, {764, "", "shown", 43}},
        Pick{"theTrayComesOutWithItsCopyOverTheRack", 788, Gesture::tapWithTheCopyOver, {789, "", "shown", 48}},
        Pick{"aMuffinGoesOnThePlateWithItsCopyOverIt", 810, Gesture::tapWithTheCopyOver, {811, "", "shown", 51}}),
    [](const testing::TestParamInfo<Pick>& info) { return std::string{info.param.what}; });

class BlueberryTools : public InLevel {
 protected:
  BlueberryTools() : InLevel("BlueberryMuffins") {}

  float turnInTheHand() {
    const stage::Node* copy = app.stage().pointer().carried();
    if (copy == nullptr) throw std::logic_error("nothing is in the hand");
    return copy->children().front()->rotation;
  }
};

TEST_F(BlueberryTools, AreCarriedTurnedAsEachStopSetsThem) {
  struct Turn {
    int frame;
    float degrees;
  };
  // The spoon keeps the turn of its take through its dip; the ladle is turned anew at each stop; the sugar spoon
  // is never turned.
  constexpr std::array<Turn, 12> turns{{{94, -136.3F},
                                        {107, -136.3F},
                                        {127, -43.1F},
                                        {489, -57},
                                        {499, -19.3F},
                                        {509, -39.4F},
                                        {579, -19.3F},
                                        {589, -39.4F},
                                        {599, -19.3F},
                                        {611, 0},
                                        {622, 0},
                                        {747, 0}}};
  for (const Turn& turn : turns) {
    player.playTo(1, turn.frame);
    app.tick();
    EXPECT_NEAR(turnInTheHand(), turn.degrees, 0.01F) << "on frame " << turn.frame;
  }
}

}  // namespace
