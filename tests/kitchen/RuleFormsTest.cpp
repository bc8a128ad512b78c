/*
 * Plays levels whose rows spell out how a drop or press is judged, which places glow, when the
 * pointer hides and when a sound is heard. Rows that share one Choice form a phase: a place that
 * has been filled is not offered again by the next row. Many tests look inside a motion, so tick
 * counts matter: a row done on frame 1 with a motion of 10 ticks is on frame 6 after 5 ticks,
 * still moving. A waiting row stops the level, so spare ticks before it don't change the frame
 * reached.
 */
#include <functional>

#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

/// The ways a level's script says how a pick is judged, each against the kitchen's default.
class RuleForms : public LevelFixture {
 public:
  /// A `cup` just right of the bowl: a copy between the two overlaps both.
  static constexpr Point cup{510, 400}, between{480, 400};
  /// Beside the bowl: the copy overlaps it, the pointer is off it.
  static constexpr Point besideBowl{bowl.x - 45, bowl.y}, onBowl = bowl, away = nowhere;

 protected:
  static void placeCup(Level& l) { l.place("cup", block(), {cup.x, cup.y}); }
  /// A motion that takes `ticks` and changes nothing.
  static Move lasting(int ticks) {
    return {ticks, [](Motion& /*motion*/, const Cast& /*cast*/) {}};
  }
  // The report holds entries such as "pan:choice" or "egg:level"; the colon marks the end of the
  // name.
  bool glowsOn(const std::string& name) const { return shown("glow").find(name + ":") != std::string::npos; }
  float mixingHeard() const {
    const auto channel = rig.audio.channel("mixing");
    return channel ? channel->heard : 0;
  }
};

struct DropCase {
  const char* what;
  // Empty when the row says nothing, so that the default decides.
  std::optional<Hit> hit;
  bool several;
  Point releasedAt;
  /// The frame after the release: 3 when the drop is done, 1 when the egg went back.
  int frame;
};

class WhatTakesARelease : public RuleForms, public testing::WithParamInterface<DropCase> {};

TEST_P(WhatTakesARelease, IsTheRowsWordOrElseTheDefault) {
  const DropCase& drop = GetParam();
  start([&drop](Level& l) {
    Drop& row = drop.several ? l.take(1, "egg", "dEgg").to(Choice::among({{"bowl", "hit1"}, {"pan", "hit2"}}))
                             : l.take(1, "egg", "dEgg").to("bowl");
    if (drop.hit) row.hitBy(*drop.hit);
  });
  // At besideBowl the pointer is at x 405, 15 short of the bowl's left edge at 420, so only the
  // copy reaches the bowl. A lone target goes by the copy unless told otherwise, several go by the
  // pointer.
  rig.drag(egg, drop.releasedAt);
  rig.tick();
  // The take is on frame 1 and its drop on 2, so one tick after a hit shows 3; a miss undoes the
  // take and the level is back on 1.
  EXPECT_EQ(frame(), drop.frame);
  EXPECT_EQ(points(), drop.frame == 3 ? 100 : 0);
  EXPECT_EQ(carried(), "");
  EXPECT_FALSE(pointer().hidden());
}

INSTANTIATE_TEST_SUITE_P(
    RuleForms, WhatTakesARelease,
    testing::Values(DropCase{"LoneByDefaultGoesByTheCopy", {}, false, RuleForms::besideBowl, 3},
                    DropCase{"LoneByThePointerMissesBesideIt", Hit::pointer, false, RuleForms::besideBowl, 1},
                    DropCase{"LoneByThePointerTakesThePointerOnIt", Hit::pointer, false, RuleForms::onBowl, 3},
                    DropCase{"SeveralByDefaultGoByThePointer", {}, true, RuleForms::besideBowl, 1},
                    DropCase{"SeveralByTheCopyTakeTheCopyOverOne", Hit::copy, true, RuleForms::besideBowl, 3},
                    DropCase{"FarFromAllByTheCopyPutsTheEggBack", Hit::copy, true, RuleForms::away, 1}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.what); });

TEST_F(RuleForms, ByTheCopyTheFirstTargetInOrderThatStillWaitsTakesIt) {
  start([](Level& l) {
    placeCup(l);
    const Choice places = Choice::among({{"cup", "hit1"}, {"bowl", "hit2"}});
    l.take(1, "egg", "dEgg").to(places).hitBy(Hit::copy);
    l.take(3, "spoon", "dSpoon").to(places).hitBy(Hit::copy);
  });
  // At x 480 the bowl and the cup meet, so the copy lies over both. List order decides: the cup
  // takes the egg although the bowl was placed first.
  rig.drag(egg, between);
  rig.tick(2);
  ASSERT_EQ(frame(), 3);
  EXPECT_EQ(points(), 100);

  // Pressed and not dragged, so that the offer can be read while the spoon is in the hand.
  rig.press(spoon);
  ASSERT_EQ(level->offer().spots.size(), 1U);
  EXPECT_EQ(level->offer().spots[0].name, "bowl") << "the cup, first in the list, has had its egg";
  rig.move(between);
  rig.release(between);
  EXPECT_EQ(points(), 200) << "the same release now fills the bowl";
  EXPECT_EQ(carried(), "");
}

TEST_F(RuleForms, ADropByTapsCompletesOnThePressAndItsReleaseDoesNothing) {
  // A lone target would go by the copy; with Hit::pointer a press beside the bowl misses even
  // though the copy overlaps it.
  start([](Level& l) { l.take(1, "egg", "dEgg").to("bowl").byTaps().hitBy(Hit::pointer); });
  rig.drag(egg, bowl);
  EXPECT_EQ(carried(), "dEgg") << "the release over the bowl leaves it in the hand";
  rig.tap(besideBowl);
  EXPECT_EQ(carried(), "dEgg") << "by the pointer, a press beside the bowl misses";
  rig.press(bowl);
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(points(), 100);
}

TEST_F(RuleForms, OnlyTheFilledPlaceLosesItsGlowWhileThePhaseGoesOn) {
  start([](Level& l) {
    placeCup(l);
    const Choice places = Choice::among({{"bowl", "hit1"}, {"cup", "hit2"}, {"pan", "hit3"}});
    for (const int frame : {1, 20, 40}) {
      l.bring(frame, places).holding("spoon", "dSpoon").staysInHand().lit().then(lasting(10));
    }
    l.press(60, "egg");
  });
  for (const char* place : {"bowl", "cup", "pan"}) EXPECT_TRUE(glowsOn(place)) << place;
  // The spoon is already in the hand, so moving and letting go completes the row with no press.
  rig.move(cup);
  rig.release(cup);
  rig.tick(5);
  ASSERT_EQ(frame(), 6);
  EXPECT_FALSE(glowsOn("cup"));
  EXPECT_TRUE(glowsOn("bowl") && glowsOn("pan")) << "the free places glow on while the spoon pours";
  rig.tick(20);
  ASSERT_EQ(frame(), 20);
  rig.release(bowl);
  rig.tick(5);
  // The whole report is compared: the last free place still glows as a choice, though no other is
  // left to choose.
  EXPECT_EQ(shown("glow"), "pan:choice");
  rig.tick(20);
  ASSERT_EQ(frame(), 40);
  rig.release(pan);
  rig.tick(25);
  EXPECT_EQ(shown("glow"), "egg:level") << "once the phase is over, none of its places glows";
}

TEST_F(RuleForms, APhaseThatDimsAllWhenDoneLightsOnlyTheFreePlacesAgainAtItsNextRow) {
  start([](Level& l) {
    placeCup(l);
    const Choice places = Choice::among({{"bowl", "hit1"}, {"cup", "hit2"}, {"pan", "hit3"}});
    for (const int frame : {1, 20}) {
      l.bring(frame, places).holding("spoon", "dSpoon").staysInHand().lit().dimsAllWhenDone().then(lasting(10));
    }
    l.press(40, "egg");
  });
  rig.move(cup);
  rig.release(cup);
  // Five ticks into a motion of ten no place may glow, whereas without dimsAllWhenDone() the free
  // ones glow on.
  rig.tick(5);
  ASSERT_EQ(frame(), 6);
  EXPECT_EQ(shown("glow"), "") << "no place glows while the spoon pours";
  rig.tick(20);
  ASSERT_EQ(frame(), 20);
  EXPECT_FALSE(glowsOn("cup"));
  EXPECT_TRUE(glowsOn("bowl") && glowsOn("pan")) << "the next row lights the free places again";
}

TEST_F(RuleForms, FreePlacesThatGlowThroughKeepTheirGlowThroughThePressBetween) {
  start([](Level& l) {
    placeCup(l);
    const Choice places = Choice::among({{"bowl", "hit1"}, {"cup", "hit2"}, {"pan", "hit3"}});
    l.bring(1, places).holding("spoon", "dSpoon").staysInHand().lit().freeGlowThrough().then(lasting(10));
    // This press lies between two rows of the phase and is unlit, so any glow on frame 20 comes
    // from the phase alone.
    l.press(20, "egg").unlit();
    l.bring(40, places).holding("spoon", "dSpoon").staysInHand().lit().then(lasting(10));
  });
  rig.move(cup);
  rig.release(cup);
  rig.tick(25);
  ASSERT_EQ(frame(), 20);
  EXPECT_FALSE(glowsOn("cup"));
  EXPECT_TRUE(glowsOn("bowl") && glowsOn("pan")) << "the free places glow on while the egg is to be pressed";
}

TEST_F(RuleForms, WhenTheNextRowOfThePhaseLightsNothingTheFreePlacesLoseTheirGlowAtOnce) {
  start([](Level& l) {
    placeCup(l);
    const Choice places = Choice::among({{"bowl", "hit1"}, {"cup", "hit2"}, {"pan", "hit3"}});
    l.bring(1, places).holding("spoon", "dSpoon").staysInHand().lit().then(lasting(10));
    // Without lit() here, the glow is gone while the first row's motion still runs, not only once
    // frame 20 is reached.
    l.bring(20, places).holding("spoon", "dSpoon").staysInHand().then(lasting(10));
  });
  for (const char* place : {"bowl", "cup", "pan"}) EXPECT_TRUE(glowsOn(place)) << place;
  rig.move(cup);
  rig.release(cup);
  rig.tick(5);
  EXPECT_EQ(shown("glow"), "") << "while the spoon pours";
  rig.tick(20);
  ASSERT_EQ(frame(), 20);
  EXPECT_EQ(shown("glow"), "");
}

TEST_F(RuleForms, AToolPressedOnlyByPressingIsNotPutToUseByALiftOnTheTarget) {
  start([](Level& l) { l.press(1, "bowl").holding("spoon", "dSpoon").onlyByPressing(); });
  // The pointer goes down off the bowl, so lifting it over the bowl is no press of it. The spoon
  // stays in the hand and the row goes on waiting until a press lands on the bowl itself.
  rig.press(nowhere);
  rig.move(bowl);
  rig.release(bowl);
  rig.tick();
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(carried(), "dSpoon");
  EXPECT_EQ(points(), 0);
  rig.press(bowl);
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(points(), 100);
}

TEST_F(RuleForms, AToolBroughtAtTheStopCanComeIntoTheHandWhereThePointerIs) {
  start([](Level& l) {
    l.press(1, "egg");
    l.bring(5, "bowl").holding("spoon", "dSpoon").heldAtThePointer();
  });
  rig.tap(egg);
  // No move follows the tap, so the pointer is still where the egg was pressed when the spoon
  // comes into the hand on frame 5.
  rig.tick(5);
  ASSERT_EQ(frame(), 5);
  const stage::Node* copy = pointer().carried();
  ASSERT_NE(copy, nullptr);
  const Rect box = copy->toStage()(copy->drawnBox());
  EXPECT_TRUE(box.contains(egg)) << "not waiting at its usual start until the pointer moves";
  EXPECT_FALSE(box.contains(Tool::usualStart));
}

TEST_F(RuleForms, APointerHiddenFromTheTakeStaysHiddenThroughADipAndShowsAtTheEnd) {
  start([](Level& l) {
    l.press(1, "spoon").then(lasting(2));
    l.bring(5, "bowl").holding("spoon", "dSpoon");
    l.press(10, "bowl").holding("spoon", "dSpoon");
    l.hidePointerFromTheTake({1, 20});
  });
  EXPECT_FALSE(pointer().hidden()) << "a player with a mouse must find the spoon first";
  rig.tap(spoon);
  EXPECT_TRUE(pointer().hidden());
  rig.tick(5);
  ASSERT_EQ(frame(), 5);
  // Letting go over the bowl completes the row of frame 5. That the spoon leaves the hand and
  // returns on frame 10 must not end the hiding.
  rig.drag(bowl, bowl);
  rig.tick(5);
  ASSERT_EQ(frame(), 10);
  EXPECT_TRUE(pointer().hidden()) << "the spoon let go into the bowl and back in the hand";
  rig.tap(bowl);
  rig.tick(5);
  EXPECT_TRUE(pointer().hidden());
  // The last row was on frame 10 and nothing stops the level after it: 15 ticks in all carry it
  // past frame 20, where the range ends.
  rig.tick(10);
  ASSERT_GE(frame(), 20);
  EXPECT_FALSE(pointer().hidden());
}

TEST_F(RuleForms, AToolPutIntoTheHandOnTheFirstFrameLeavesThePointerShownUntilItsPress) {
  start([](Level& l) {
    // The tool is in the hand from frame 1 with no take before it, so the press is what starts the
    // hiding.
    l.press(1, "bowl").holding("spoon", "dSpoon").then(lasting(4));
    l.hidePointerFromTheTake({1, 8});
  });
  EXPECT_EQ(carried(), "dSpoon");
  EXPECT_FALSE(pointer().hidden()) << "the spoon follows a pointer that stays in sight";
  rig.tap(bowl);
  EXPECT_TRUE(pointer().hidden());
  rig.tick(2);
  EXPECT_TRUE(pointer().hidden()) << "through the motion of the press";
  rig.tick(10);
  ASSERT_GE(frame(), 8);
  EXPECT_FALSE(pointer().hidden());
}

TEST_F(RuleForms, ASoundDuringARowIsHeardFromItsActionToTheEndOfItsMotion) {
  start([](Level& l) {
    l.press(5, "bowl").soundDuring(0).then(lasting(35));
    l.press(40, "egg");
    l.wait(60, "bowl").lasting(20).soundDuring(0).then(lasting(12));
  });
  rig.tick(10);
  ASSERT_EQ(frame(), 5);
  EXPECT_EQ(mixingHeard(), 0) << "reaching the stop is not mixing";
  rig.tap(bowl);
  EXPECT_GT(mixingHeard(), 0);
  // The motion lasts 35 ticks: the loop is still heard after 34 and silent after one more.
  rig.tick(34);
  EXPECT_GT(mixingHeard(), 0);
  rig.tick();
  EXPECT_EQ(mixingHeard(), 0) << "it stops as the mixing ends, 35 ticks on";

  rig.tick(5);
  ASSERT_EQ(frame(), 40);
  rig.tap(egg);
  rig.tick(20);
  ASSERT_EQ(frame(), 60);
  EXPECT_GT(mixingHeard(), 0) << "a wait sounds from when it is reached";
  rig.tick(20);
  EXPECT_EQ(mixingHeard(), 0);
}

TEST_F(RuleForms, ATakeWithNoDropCanShowOnItsCardWhereTheThingGoesNext) {
  // A std::function and not auto, since the lambda has to call itself for the children; it finds
  // the picture at any depth.
  const std::function<bool(const Node&, const std::string&)> draws = [&draws](const Node& node,
                                                                              const std::string& picture) {
    const auto* drawn = dynamic_cast<const stage::Picture*>(&node);
    if (drawn && drawn->info().name == picture) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return draws(*child, picture); });
  };
  for (const bool going : {false, true}) {
    SCOPED_TRACE(going ? "going to the bowl" : "a tap on the spoon");
    start([going](Level& l) {
      Take& take = l.take(1, "spoon", "dSpoon").hint(1, "Scoop up some egg");
      if (going) take.cardShowsItGoingTo("bowl");
      l.press(2, "bowl").holding("spoon", "dSpoon");
    });
    EXPECT_EQ(draws(level->hintCard(), "hud/arrow"), going);
    EXPECT_EQ(draws(level->hintCard(), "hud/tap"), !going);
    container->drop();
  }
}

TEST_F(RuleForms, WhatDrawsNothingYetCannotBeTaken) {
  start([](Level& l) {
    // With an empty rect and nothing added to it, the slice has a touch area of no size. The row
    // is armed all the same, and even a press at {0, 0}, where that area is reported, takes
    // nothing.
    l.place("slice", std::make_unique<Thing>("", Rect{}), {300, 300});
    l.take(1, "slice", "dSlice").to("bowl");
  });
  EXPECT_EQ(shown("armed"), "slice:0,0,0,0");
  rig.press({10, 10});
  rig.press({0, 0});
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(frame(), 1);
}

TEST_F(RuleForms, APlaceShownFromItsStopIsOutOfSightAndTakesNothingUntilItIsReached) {
  start([](Level& l) {
    // On a tray, as such a place stands on what holds it.
    l.place("tray", block(), {bowl.x, bowl.y - 120}).hold("plate", block(), {}).visible = false;
    // While unseen, the plate is passed over by the copy although it stands first in the list; the
    // bowl can still take the egg.
    l.take(1, "egg", "dEgg").to(Choice::among({{"tray.plate", "hit1"}, {"bowl", "hit2"}})).hitBy(Hit::copy);
    l.take(3, "spoon", "dSpoon").to("tray.plate");
    l.showFrom(3, "tray.plate");
  });
  EXPECT_FALSE(thing("tray.plate").visible);
  rig.drag(egg, {bowl.x, bowl.y - 120});
  rig.tick();
  EXPECT_EQ(frame(), 1) << "an unseen place takes no drop";
  rig.drag(egg, bowl);
  rig.tick();
  EXPECT_EQ(frame(), 3);
  EXPECT_TRUE(thing("tray.plate").visible) << "as its stop is reached, with no motion to wait for";
  rig.drag(spoon, {bowl.x, bowl.y - 120});
  rig.tick();
  EXPECT_EQ(points(), 200);
}

TEST_F(RuleForms, APlaceShownByANameThatMeansNothingIsAnErrorOfItsFrame) {
  try {
    // "bowl" is a thing of the fixture, so the error has to come from the second name.
    start([](Level& l) { l.showFrom(7, {"bowl", "saucer"}); });
    FAIL() << "the level was built";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("frame 7"));
    EXPECT_THAT(error.what(), testing::HasSubstr("saucer"));
  }
}

}  // namespace
}  // namespace kitchen
