#include <functional>

#include "tests/games/Picks.h"

#include "stage/Picture.h"

namespace {

using stage::Point;
using stage::Rect;

using picks::At;
using picks::Gesture;

class CandyPicks : public picks::Fingers<InLevel> {
 public:
  CandyPicks() : Fingers("CandyCake") {}

  using InLevel::carry;
  using InLevel::on;

  kitchen::Thing& thing(const std::string& path) override {
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  /// The hit area that the stop has armed under this name.
  Rect armed(const std::string& name) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == name) return spot.area;
    }
    throw std::logic_error(name + " is not armed");
  }
  Point inside(const std::string& area) { return armed(area).centre(); }
  /// Just above an armed area: what is carried overlaps it, but the pointer is not on it.
  Point justAbove(const std::string& area) { return armed(area).at(0.5, 0) - Point{0, 4}; }
  /// Takes the item, and lets it go where `to` says once the drop is armed.
  void carry(const std::string& item, const std::function<Point(CandyPicks&)>& to) {
    app.press(on(item));
    app.tick();
    act(Gesture::releaseOnly, to(*this));
  }
  /// Takes one thing and then presses on a place, a tick apart, tap by tap.
  void takeAndPut(const std::string& thing, const std::string& place) {
    act(Gesture::tap, inside(thing));
    app.tick();
    act(Gesture::tap, on(place));
  }
};

Point overTheBowl(CandyPicks& t) { return t.justAbove("bowl"); }
Point overTheStand(CandyPicks& t) { return t.justAbove("stand"); }
Point awayFromAll(CandyPicks& /*t*/) { return CandyPicks::farAway; }

using Pick = PickIn<CandyPicks>;

class CandyPick : public PickTable<CandyPicks> {};

TEST_P(CandyPick, IsJudgedAsItsStopSays) { judge(); }

// The batter: each thing is dropped by its copy over the bowl, and a miss puts it back to be taken again.
INSTANTIATE_TEST_SUITE_P(
    TheBatter, CandyPick,
    testing::Values(Pick{"TheMilkOverTheBowlWithThePointerOffItGoesIn", 1, 14,
                         [](CandyPicks& t) { t.carry("milk", overTheBowl); }, 15, 2, 200, "", "shown"},
                    Pick{"TheMilkLetGoAwayGoesBack", 1, 14, [](CandyPicks& t) { t.carry("milk", awayFromAll); }, 14, 2,
                         100, "", "shown"},
                    Pick{"TheMixerMixesOnThePress", 1, 62,
                         [](CandyPicks& t) { t.act(Gesture::pressOnly, t.inside("blender")); }, 62, 8, 900, "",
                         "shown"}),
    nameOf<CandyPicks>);

// The pans: greased, dusted and filled tap by tap; the spatula goes back into the flour by the pointer on it; a
// baked pan only onto its own place.
INSTANTIATE_TEST_SUITE_P(
    ThePans, CandyPick,
    testing::Values(
        Pick{"TheButterIsTakenOnThePress", 2, 8,
             [](CandyPicks& t) { t.act(Gesture::pressOnly, t.inside("bowl.butter2")); }, 9, 3, 0, "dButter", "hidden",
             "span:choice;bpan:choice"},
        Pick{"APressOnAPanGreasesItAndBothGoDark", 2, 9, [](CandyPicks& t) { t.act(Gesture::tap, t.inside("bpan")); },
             9, 3, 100, "", "shown", ""},
        Pick{"AReleaseOnAPanGreasesNothing", 2, 9, [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.inside("span")); },
             9, 3, 0, "dButter", "hidden"},
        Pick{"APressOnTheFlourScoopsIt", 2, 14, [](CandyPicks& t) { t.act(Gesture::tap, t.inside("flour")); }, 14, 5,
             300, "", "shown", ""},
        Pick{"TheSpatulaOverTheFlourWithThePointerOffItStaysInHand", 2, 18,
             [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.justAbove("flour")); }, 18, 7, 400, "dSpatula",
             "hidden"},
        Pick{"TheSpatulaLetGoAwayStaysInHand", 2, 18, [](CandyPicks& t) { t.act(Gesture::releaseOnly, At::away); }, 18,
             7, 400, "dSpatula", "hidden"},
        Pick{"ThePointerOnTheFlourTakesTheSpatula", 2, 18,
             [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.inside("flour")); }, 18, 7, 500, "", "shown"},
        Pick{"TakingAPanToTheOvenScoresAndDarkensBoth", 2, 56,
             [](CandyPicks& t) { t.act(Gesture::tap, t.inside("span")); }, 57, 13, 1000, "dCakePan", "hidden", ""},
        Pick{"ABakedPanOverTheOtherPansPlaceStaysInHand", 2, 79,
             [](CandyPicks& t) { t.takeAndPut("span", "trivet2.counter2"); }, 80, 18, 1400, "dCakePan", "hidden"},
        Pick{"ABakedPanGoesOntoItsOwnPlace", 2, 79, [](CandyPicks& t) { t.takeAndPut("bpan", "trivet2.counter2"); }, 81,
             18, 1500, "", "shown"},
        Pick{"ACooledPanOverTheRackWithThePointerOffItTurnsOut", 2, 101,
             [](CandyPicks& t) { t.carry("bpan", [](CandyPicks& u) { return u.justAbove("tray1"); }); }, 102, 21, 1700,
             "", "shown"},
        Pick{"ACooledPanLetGoAwayGoesBack", 2, 101, [](CandyPicks& t) { t.carry("bpan", awayFromAll); }, 101, 21, 1600,
             "", "shown"}),
    nameOf<CandyPicks>);

// The fondant: everything is done by presses, and a release does nothing.
INSTANTIATE_TEST_SUITE_P(
    TheFondant, CandyPick,
    testing::Values(Pick{"APressOpensABox", 3, 15, [](CandyPicks& t) { t.act(Gesture::tap, t.inside("gColor")); }, 16,
                         2, 100, "", "shown"},
                    Pick{"AReleaseOnABowlPoursNothing", 3, 17,
                         [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.inside("phit3")); }, 17, 2, 100, "dColor",
                         "hidden"},
                    Pick{"APressOnAWhiteBowlPoursTheColour", 3, 17,
                         [](CandyPicks& t) { t.act(Gesture::tap, At::inside); }, 17, 2, 200, "", "shown", ""},
                    Pick{"APressOnABowlPoursTheGlueAndDarkensThemAll", 3, 73,
                         [](CandyPicks& t) { t.act(Gesture::tap, At::inside); }, 73, 4, 1000, "", "shown", ""},
                    Pick{"KneadingScoresNothingAndDarkensTheBowls", 3, 84,
                         [](CandyPicks& t) { t.act(Gesture::tap, t.inside("phit2")); }, 84, 5, 1300, "", "shown", ""}),
    nameOf<CandyPicks>);

// The frosting: each pass of the spatula is let go with the pointer on the stand or the bowl; a press does nothing.
INSTANTIATE_TEST_SUITE_P(
    TheFrosting, CandyPick,
    testing::Values(Pick{"TheCakeOverTheStandWithThePointerOffItIsSetOnIt", 4, 11,
                         [](CandyPicks& t) { t.carry("plate.bcake", overTheStand); }, 13, 1, 100, "", "shown"},
                    Pick{"TheCakeLetGoAwayGoesBack", 4, 11, [](CandyPicks& t) { t.carry("plate.bcake", awayFromAll); },
                         11, 1, 0, "", "shown"},
                    Pick{"TheSpatulaOverTheBowlWithThePointerOffItIsLoaded", 4, 22,
                         [](CandyPicks& t) { t.carry("spatula", overTheBowl); }, 23, 3, 200, "", "shown"},
                    Pick{"TheSpatulaOverTheStandWithThePointerOffItStaysInHand", 4, 24,
                         [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.justAbove("stand")); }, 24, 4, 200,
                         "dSpatula", "hidden"},
                    Pick{"APressOnTheStandDoesNotFrostIt", 4, 24,
                         [](CandyPicks& t) { t.act(Gesture::pressOnly, t.inside("stand")); }, 24, 4, 200, "dSpatula",
                         "hidden"},
                    Pick{"ThePointerOnTheStandFrostsIt", 4, 24,
                         [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.inside("stand")); }, 24, 4, 300, "",
                         "shown"},
                    Pick{"TheSpatulaOverTheBowlWithThePointerOffItStaysInHandToo", 4, 25,
                         [](CandyPicks& t) { t.act(Gesture::releaseOnly, t.justAbove("bowl")); }, 25, 5, 300,
                         "dSpatula", "hidden"}),
    nameOf<CandyPicks>);

class CandyWaits : public CandyPicks {
 protected:
  /// Ticks while nothing is armed, at most `limit`.
  int ticksUnarmed(int limit = 200) {
    int ticks = 0;
    for (; level().offer().spots.empty() && ticks < limit; ++ticks) app.tick();
    return ticks;
  }
};

TEST_F(CandyWaits, TheNextButterWaitsForThePanToBeGreased) {
  for (const int frame : {9, 12}) {
    SCOPED_TRACE(frame);
    playTo(2, frame);
    act(Gesture::tap, At::inside);
    // The pan greases over its frames 2 to 43.
    EXPECT_EQ(ticksUnarmed(), 41);
  }
}

TEST_F(CandyWaits, TheMixerIsHeardWhileItMixesAndTheNextTakeWaitsForIt) {
  playTo(1, 62);
  act(Gesture::pressOnly, inside("blender"));
  app.tick();
  EXPECT_THAT(fact("sounds"), testing::HasSubstr("mixer"));
  // The bowl mixes over its frames 73 to 118 while the level stands, and the level plays on with the next tick.
  EXPECT_EQ(1 + ticksOn(62), 118 - 73 + 1);
  app.tick();
  EXPECT_THAT(fact("sounds"), testing::Not(testing::HasSubstr("mixer")));
}

TEST_F(CandyWaits, ABowlKneadsBeforeTheNextIsArmed) {
  playTo(3, 84);
  act(Gesture::tap, inside("phit1"));
  EXPECT_EQ(ticksUnarmed(), 49);
  EXPECT_EQ(fact("glow"), "phit2:choice;phit3:choice;phit4:choice");
}

TEST_F(CandyWaits, TheCandyIsRolledAndShapedBeforeItCanBeLifted) {
  playTo(3, 120);
  act(Gesture::tap, inside("pad"));
  EXPECT_EQ(ticksUnarmed(), 34) << "the rolling, over its frames 1 to 35";
  act(Gesture::tap, At::inside);
  EXPECT_EQ(ticksUnarmed(), 33) << "the shaping, over its frames 1 to 34";
  EXPECT_EQ(fact("hint"), "9");
}

TEST_F(CandyWaits, AHotPanSteamsAsSoonAsItIsSetDown) {
  playTo(2, 79);
  act(Gesture::tap, inside("span"));
  app.tick();
  const auto wisps = [this] {
    return std::ranges::count_if(level().worktop().air().children(), [](const auto& node) {
      const auto* picture = dynamic_cast<const stage::Picture*>(node.get());
      return picture && picture->info().name == "effects/steam";
    });
  };
  ASSERT_EQ(wisps(), 0);
  act(Gesture::tap, inside("trivet1.counter1"));
  app.tick(3);
  EXPECT_GT(wisps(), 0);
}

}  // namespace
