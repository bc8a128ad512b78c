#include <array>

#include "tests/games/Picks.h"

namespace {

using stage::Point;
using stage::Rect;

/// Far from everything that the run arms.
constexpr Point away{400, 20};

class BlueberryPicks : public InLevel {
 public:
  BlueberryPicks() : InLevel("BlueberryMuffins") {}

  /// A tap in the middle of what the stop has armed.
  void tapInside() {
    app.tick();
    app.tap(armed().centre());
  }
  /// A tap with the pointer off what is armed, the carried copy still over it.
  void tapWithTheCopyOver() {
    app.tick();
    const Point at = besideWithTheCopyOver();
    app.move(at);
    app.tick();
    ASSERT_FALSE(armed().contains(at));
    ASSERT_TRUE(level().hand().copyBox().overlaps(armed())) << "the copy lies over what is armed";
    app.tap(at);
  }
  /// A tap far from what is armed, with the copy there too.
  void tapAway() {
    app.tick();
    app.move(away);
    app.tick();
    app.tap(away);
  }
  /// The finger goes down far from what is armed and comes up in its middle.
  void liftInside() {
    app.tick();
    app.press(away);
    app.tick();
    app.move(armed().centre());
    app.tick();
    app.release(armed().centre());
  }
  /// A press on the thing, and the finger lifted over what the drop has armed next: a drag.
  void dragOnward() {
    app.tick();
    app.press(armed().centre());
    app.tick();
    app.move(armed().centre());
    app.tick();
    app.release(armed().centre());
  }

 private:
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
};

void tapInside(BlueberryPicks& t) { t.tapInside(); }
void tapWithTheCopyOver(BlueberryPicks& t) { t.tapWithTheCopyOver(); }
void tapAway(BlueberryPicks& t) { t.tapAway(); }
void liftInside(BlueberryPicks& t) { t.liftInside(); }
void dragOnward(BlueberryPicks& t) { t.dragOnward(); }

using Pick = PickIn<BlueberryPicks>;

class BlueberryPick : public PickTable<BlueberryPicks> {};

TEST_P(BlueberryPick, IsJudgedAsItsStopSays) { judge(); }

// Every pick is a press. A take and a dip count with the pointer on what they take or dip into, a drop with the
// carried copy over its target wherever the pointer is; a finger lifted there has not pressed, and a miss changes
// nothing. The pointer hides at a take and stays hidden through the dips, and a drop shows it. No pick earns points.
INSTANTIATE_TEST_SUITE_P(
    TheRun, BlueberryPick,
    testing::Values(
        Pick{"TheFlourTakenByAPressIsNotDroppedByADrag", 1, 15, dragOnward, 16, 1, 0, "Dflour", "hidden"},
        Pick{"TheFlourGoesInWithItsCopyOverTheBowl", 1, 16, tapWithTheCopyOver, 17, 1, 0, "", "shown"},
        Pick{"TheSpoonDipsOnlyWithThePointerOnThePowder", 1, 94, tapWithTheCopyOver, 94, 4, 0, "Dspoon", "hidden"},
        Pick{"TheSpoonDipsByAPressOnThePowder", 1, 94, tapInside, 95, 4, 0, "", "hidden"},
        Pick{"AFingerLiftedOnThePowderDoesNotDip", 1, 94, liftInside, 94, 4, 0, "Dspoon", "hidden"},
        Pick{"TheFullSpoonAwayFromTheBowlStaysInHand", 1, 107, tapAway, 107, 5, 0, "Dspoon", "hidden"},
        Pick{"TheFullSpoonGoesInWithItsCopyOverTheBowl", 1, 107, tapWithTheCopyOver, 108, 5, 0, "", "shown"},
        Pick{"AFingerLiftedOnTheBowlDoesNotStir", 1, 131, liftInside, 131, 6, 0, "", "shown"},
        Pick{"TheLadleScoopsOnlyWithThePointerOnTheBowl", 1, 489, tapWithTheCopyOver, 489, 16, 0, "Dladle", "hidden"},
        Pick{"TheLadlePoursOnlyWithThePointerOnTheCup", 1, 499, tapWithTheCopyOver, 499, 17, 0, "Dladle", "hidden"},
        Pick{"AFingerLiftedOnTheCupDoesNotPour", 1, 499, liftInside, 499, 17, 0, "Dladle", "hidden"},
        Pick{"TheLadlePoursByAPressOnTheCup", 1, 499, tapInside, 500, 17, 0, "", "hidden"},
        Pick{"AFingerLiftedOnTheBowlDoesNotScoop", 1, 509, liftInside, 509, 18, 0, "Dladle", "hidden"},
        Pick{"TheLadleAwayFromTheLastCupStaysInHand", 1, 599, tapAway, 599, 27, 0, "Dladle", "hidden"},
        Pick{"TheLadleGoesIntoTheLastCupWithItsCopyOverIt", 1, 599, tapWithTheCopyOver, 600, 27, 0, "", "shown"},
        Pick{"TheSpoonScoopsSugarOnlyWithThePointerOnTheBowl", 1, 611, tapWithTheCopyOver, 611, 29, 0, "Dspoon",
             "hidden"},
        Pick{"AFingerLiftedOnTheCupDoesNotSprinkle", 1, 622, liftInside, 622, 30, 0, "Dspoon", "hidden"},
        Pick{"AFingerLiftedOnTheSugarDoesNotScoop", 1, 636, liftInside, 636, 31, 0, "Dspoon", "hidden"},
        Pick{"TheSpoonAwayFromTheLastCupStaysInHand", 1, 747, tapAway, 747, 40, 0, "Dspoon", "hidden"},
        Pick{"TheSpoonGoesOnTheLastCupWithItsCopyOverIt", 1, 747, tapWithTheCopyOver, 748, 40, 0, "", "shown"},
        Pick{"TheTrayGoesInWithItsCopyOverTheOven", 1, 763, tapWithTheCopyOver, 764, 43, 0, "", "shown"},
        Pick{"TheTrayComesOutWithItsCopyOverTheRack", 1, 788, tapWithTheCopyOver, 789, 48, 0, "", "shown"},
        Pick{"AMuffinGoesOnThePlateWithItsCopyOverIt", 1, 810, tapWithTheCopyOver, 811, 51, 0, "", "shown"}),
    nameOf<BlueberryPicks>);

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
  constexpr std::array<Turn, 15> turns{{{94, -136.3F},
                                        {107, -136.3F},
                                        {127, -43.1F},
                                        {287, -46.6F},
                                        {352, -57},
                                        {420, -57},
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

TEST_F(BlueberryTools, NothingGlowsAtAnyStop) {
  for (const int stop : {15, 16, 94, 107, 131, 203, 489, 499, 599, 609, 622, 747, 762, 769, 775, 780, 788, 809, 810}) {
    player.playTo(1, stop);
    app.tick();
    EXPECT_EQ(fact("glow"), "") << "on frame " << stop;
  }
}

}  // namespace
