/*
 * Checks how the rows of a Level behave: takes, drops, presses, brings and waits, each given the
 * frame it is armed on. A test passes start() a function that adds rows, then drives the rig with
 * presses, moves, releases and ticks, and reads back the frame, the points, what is carried and
 * which texts are shown. The level holds at an armed row until that row is done, so the ticks
 * between two steps matter. Tests that loop over settings build a new level on each pass and drop
 * its container at the end.
 */
#include "kitchen/props/Oven.h"
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

using Actions = LevelFixture;

TEST_F(Actions, ATakeEarnsNothingAndADropCountsWhenTheCopyOverlapsTheTarget) {
  start([](Level& l) { l.take(3, "egg", "dEgg").to("bowl").hint(5, "Add the egg"); });
  rig.tap(egg);
  EXPECT_EQ(carried(), "") << "nothing is armed in the opening frames";
  rig.tick(10);
  EXPECT_EQ(frame(), 3);
  EXPECT_EQ(thing("egg").glow, glow);

  rig.press(egg);
  EXPECT_EQ(frame(), 4);
  EXPECT_EQ(carried(), "dEgg");
  EXPECT_TRUE(pointer().hidden());
  EXPECT_FALSE(thing("egg").visible);
  EXPECT_EQ(points(), 0);

  // The copy's overlap counts here, not the pointer: 55 to the left of the bowl still scores,
  // while the test of a miss lets go at 65 and earns nothing.
  rig.release(bowl - Point{55, 0});
  rig.release(nowhere);
  EXPECT_EQ(points(), 100) << "a second release neither scores nor undoes";
  EXPECT_EQ(carried(), "");
  EXPECT_FALSE(pointer().hidden());
  rig.tick(95);
  EXPECT_EQ(thing("egg").holder(), &thing("bowl"));
}

TEST_F(Actions, ADropPutDownByTapsInALevelThatDragsWaitsForAPressOnTheTarget) {
  start([](Level& l) { l.take(3, "egg", "dEgg").to("bowl").byTaps(); });
  rig.tick(10);
  // The press of this tap takes the egg. Its release would end a drag, but byTaps() makes the drop
  // wait for a new press on the bowl.
  rig.tap(egg);
  rig.move(bowl);
  rig.tap(pan);
  EXPECT_EQ(points(), 0) << "neither the release of the take nor a press away from the bowl puts it down";
  EXPECT_EQ(carried(), "dEgg");
  EXPECT_EQ(frame(), 4);
  rig.tap(bowl);
  EXPECT_EQ(points(), 100);
  EXPECT_EQ(carried(), "");
}

TEST_F(Actions, WhatTheArmedRowIsToChangeHasItsPartsReadiedWhileItIsArmed) {
  start([](Level& l) { l.take(3, "egg", "dEgg").to("bowl").hint(5, "Add the egg"); });
  // The flag follows the armed row: false before frame 3, on the egg while it can be taken, then
  // on the bowl and the carried copy, and off again after the drop.
  EXPECT_FALSE(thing("egg").partsAhead);
  rig.tick(10);
  EXPECT_TRUE(thing("egg").partsAhead) << "it is to be taken";
  EXPECT_FALSE(thing("bowl").partsAhead);

  rig.press(egg);
  EXPECT_TRUE(thing("bowl").partsAhead) << "it is to take the egg in";
  ASSERT_NE(level->hand().item(), nullptr);
  EXPECT_TRUE(level->hand().item()->partsAhead) << "what the hand holds is to be let go";

  rig.release(bowl - Point{55, 0});
  EXPECT_FALSE(thing("bowl").partsAhead);
  EXPECT_FALSE(thing("egg").partsAhead);
}

TEST_F(Actions, AMissPutsTheItemBackAndAReleaseOffTheViewKeepsItCarried) {
  start([](Level& l) { l.take(1, "egg", "dEgg").to("bowl").hint("Add the egg"); });
  rig.drag(egg, bowl - Point{65, 0});
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(shown("hint"), "1");
  EXPECT_TRUE(thing("egg").visible);
  EXPECT_EQ(thing("egg").position(), egg);
  EXPECT_EQ(thing("egg").glow, glow);
  EXPECT_FALSE(pointer().hidden());

  // A release to the left of the view is not treated as a miss, so the egg stays carried and a
  // later tap on the bowl can still put it down.
  rig.drag(egg, {-40, 300});
  EXPECT_EQ(carried(), "dEgg");
  rig.tap(bowl);
  EXPECT_EQ(points(), 100);
}

TEST_F(Actions, APressCountsOnceAndOnlyOnItsTarget) {
  start([](Level& l) {
    l.press(1, "bowl");
    l.press(2, "bowl").unscored().unlit();
  });
  rig.tap(pan);
  rig.tick(3);
  EXPECT_EQ(frame(), 1);
  rig.tap(bowl);
  // Comes before any tick, so it must not count for the row on frame 2, which has the same target.
  rig.tap(bowl);
  rig.tick(3);
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(thing("bowl").glow);
  rig.press(bowl);
  EXPECT_TRUE(level->playing());
  EXPECT_EQ(points(), 100);
}

TEST_F(Actions, ARowOnTheDrawnShapeTakesNoPressInItsBoxOffWhatItDraws) {
  // A corner: a bar along the top of its box and one down its left, drawn clear. Its lower right is empty.
  constexpr Point topBar{440, 178};
  constexpr Point leftBar{425, 215};
  constexpr Point emptyCorner{465, 215};
  start([](Level& l) {
    auto corner = std::make_unique<Thing>("", Rect{});
    // Placed at 450, 200 the bars cover x 420 to 480 by y 170 to 190, and x 420 to 440 by y 170 to
    // 230. The point 465, 215 is inside the box around both but in neither bar.
    corner->add<stage::Fill>(Rect{-30, -30, 60, 20}, palette::white);
    corner->add<stage::Fill>(Rect{-30, -30, 20, 60}, palette::white);
    l.place("corner", std::move(corner), {450, 200}).alpha = 0;
    l.press(1, "corner").onDrawnShape();
    l.take(2, "egg", "dEgg").to("corner").byTaps().onDrawnShape();
  });
  rig.tick(3);
  rig.tap(emptyCorner);
  EXPECT_EQ(frame(), 1);
  rig.tap(topBar);
  EXPECT_EQ(points(), 100) << "what is drawn clear is tested all the same";

  rig.tick(3);
  rig.tap(egg);
  rig.tap(emptyCorner);
  EXPECT_EQ(carried(), "dEgg");
  rig.tap(leftBar);
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(points(), 200);
}

TEST_F(Actions, AToolFollowsThePointerWithNoButtonDownAndStaysInHandAfterAMiss) {
  start([](Level& l) {
    l.press(1, "bowl").holding("spoon", "dSpoon", {300, 200}).then(goHome());
    l.bring(20, "pan").holding("spoon", "dSpoon");
  });
  EXPECT_EQ(pointer().carried()->position(), (Point{300, 200}));
  rig.move(nowhere);
  EXPECT_EQ(pointer().carried()->position(), nowhere);
  rig.press(bowl);
  EXPECT_EQ(carried(), "");
  rig.tick(19);
  rig.release(nowhere);
  EXPECT_EQ(carried(), "dSpoon");
  EXPECT_TRUE(pointer().hidden());
  rig.tap(pan);
  EXPECT_EQ(points(), 200);
}

TEST_F(Actions, AFingerThatCarriesAHeldToolOntoTheTargetPressesWithIt) {
  start([](Level& l) {
    l.press(1, "bowl").holding("spoon", "dSpoon", {300, 200}).then(goHome());
    l.press(20, "pan").holding("spoon", "dSpoon", {300, 200});
  });
  // The armed row wants the bowl, so a finger lifted over the pan does nothing. Lifted over the
  // bowl, the same kind of drag counts as the press.
  rig.drag(nowhere, pan);
  EXPECT_EQ(points(), 0) << "lifted off the target";
  rig.drag(nowhere, bowl);
  EXPECT_EQ(points(), 100);
  EXPECT_EQ(carried(), "");
  rig.tick(19);
  rig.tap(pan);
  EXPECT_EQ(points(), 200);
}

TEST_F(Actions, CopiesCanBeCarriedTurnedAndThePointerKeptHiddenOverFrames) {
  start([](Level& l) {
    l.take(1, "egg", "dEgg").turned(-30).to("bowl");
    l.press(10, "pan").holding("spoon", "dSpoon").turned(45);
    // Hidden from frame 10 up to frame 30. This outranks the end of a carry, which otherwise shows
    // the pointer again, as it does after the egg's drop.
    l.hidePointer({10, 30});
    l.press(20, "pan");
  });
  const auto turn = [this] { return pointer().carried()->children().front()->rotation; };
  rig.press(egg);
  EXPECT_NEAR(turn(), -30, 0.01);
  rig.release(bowl);
  EXPECT_FALSE(pointer().hidden());
  rig.tick(9);
  ASSERT_EQ(frame(), 10);
  EXPECT_NEAR(turn(), 45, 0.01);
  rig.tap(pan);
  EXPECT_EQ(carried(), "");
  EXPECT_TRUE(pointer().hidden()) << "the end of the carry leaves it hidden";
  rig.tick(30);
  EXPECT_EQ(frame(), 20);
  rig.tap(pan);
  EXPECT_TRUE(pointer().hidden());
  rig.tick(12);
  EXPECT_FALSE(pointer().hidden()) << "shown on frame 30";
}

TEST_F(Actions, ChoicesGoInAnyOrderAndEachCountsOnce) {
  start([](Level& l) {
    const Choice items = Choice::among({{"spoon", "hit1"}, {"egg", "hit2"}});
    const Choice places = Choice::among({{"bowl", "hit11"}, {"pan", "hit22"}});
    for (const int frame : {1, 3}) l.take(frame, items, "dItem").to(places).staysInHandOver({"hit11"});
  });
  EXPECT_EQ(thing("spoon").glow, choiceGlow);
  // With the bowl as single target an offset of 55 still scored by overlap. Among several places
  // the pointer itself must be on one, so 40 off the pan is a miss and the egg goes back.
  rig.drag(egg, pan - Point{40, 0});
  EXPECT_EQ(frame(), 1) << "the pointer decides among several, not the copy";
  // As far off as before, but hit11 is named in staysInHandOver, so the egg is kept instead of
  // going back.
  rig.drag(egg, bowl - Point{40, 0});
  EXPECT_EQ(carried(), "dItem") << "a near miss of the first place";
  rig.tap(pan);
  rig.tick(20);

  EXPECT_FALSE(thing("egg").glow);
  rig.press(pan);
  EXPECT_EQ(carried(), "") << "the egg is done";
  rig.drag(spoon, pan);
  EXPECT_EQ(frame(), 3) << "and so is the pan";
  rig.drag(spoon, bowl);
  EXPECT_EQ(points(), 200);
}

TEST_F(Actions, AReleaseOverAPlaceThatHadItsTurnKeepsTheThingAndOneAwayFromAllPutsItBack) {
  start([](Level& l) {
    const Choice items = Choice::among({{"spoon", "hit1"}, {"egg", "hit2"}});
    const Choice places = Choice::among({{"bowl", "hit11"}, {"pan", "hit22"}});
    for (const int frame : {1, 3}) l.take(frame, items, "dItem").to(places).staysInHandOverTargets();
  });
  rig.drag(egg, pan);
  rig.tick(20);
  ASSERT_EQ(frame(), 3);
  // With staysInHandOver({"hit11"}) in the test above, the same drag puts the spoon back. Here
  // staysInHandOverTargets() covers places already used as well, and frame 4 means that the level
  // still waits for the drop.
  rig.drag(spoon, pan);
  EXPECT_EQ(carried(), "dItem") << "the pan has had its turn";
  EXPECT_EQ(frame(), 4);
  rig.move(nowhere);
  rig.release(nowhere);
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(frame(), 3) << "away from both places the spoon goes back";
  rig.drag(spoon, bowl);
  EXPECT_EQ(points(), 200);
}

TEST_F(Actions, ACountIsShownAndSendsTheRestingLevelOnWhenItEnds) {
  start([](Level& l) {
    // A step takes 800 ms: after 1599 ms only one has passed, and the 1600th brings the nought and
    // sets the level playing. Until then it rests on frame 10, though the row is given for frame
    // 1.
    l.wait(1, "pan").counting({.period = 800, .from = 2, .shown = {.at = nowhere, .unit = " hours"}}).restingOn(10);
  });
  EXPECT_EQ(shown("count"), "2 hours");
  wait(1599);
  EXPECT_EQ(shown("count"), "1 hours");
  EXPECT_EQ(frame(), 10);
  EXPECT_FALSE(level->playing());
  wait(1);
  EXPECT_EQ(shown("count"), "0 hours");
  EXPECT_TRUE(level->playing());
  wait(1000);
  EXPECT_EQ(shown("count"), "");
}

TEST_F(Actions, ACountInTicksCanCountTheTickThatReachesItsStop) {
  for (const bool fromArrival : {false, true}) {
    start([fromArrival](Level& l) {
      l.press(1, "pan");
      // If the arrival tick counts, the steps fall on ticks 4 and 8 of the stop and the level is
      // on at 9. Otherwise they fall on 5 and 9, and it is on at 10.
      l.wait(2, "pan").counting(
          {.period = 4, .from = 2, .inTicks = true, .countsTheArrivalTick = fromArrival, .shown = {.at = nowhere}});
      l.press(3, "egg");
    });
    rig.tap(pan);
    rig.tick();
    ASSERT_EQ(frame(), 2) << "reached on this tick";
    rig.tick(2);
    EXPECT_EQ(shown("count"), "2");
    rig.tick();
    EXPECT_EQ(shown("count"), fromArrival ? "1" : "2") << "on the fourth tick of the stop, or the fifth";
    rig.tick(5);
    EXPECT_EQ(frame(), fromArrival ? 3 : 2) << "two steps, and the level is on a tick later";
    rig.tick();
    EXPECT_EQ(frame(), 3);
    container->drop();
  }
}

TEST_F(Actions, ACountInTicksCanGoOnATickAfterItsLastFigure) {
  for (const bool tickAfter : {false, true}) {
    start([tickAfter](Level& l) {
      l.press(1, "pan");
      // Showing before lowering costs one step more: from 1 the nought appears on the eighth tick,
      // just as it does from 2 in the next test without this setting.
      l.wait(2, "pan").counting({.period = 4,
                                 .from = 1,
                                 .inTicks = true,
                                 .showsBeforeLowering = true,
                                 .countsTheArrivalTick = true,
                                 .lastStandsFor = tickAfter ? 1 : 0,
                                 .shown = {.at = nowhere}});
      l.press(3, "egg");
    });
    rig.tap(pan);
    rig.tick();
    ASSERT_EQ(frame(), 2) << "reached on this tick";
    rig.tick(7);
    EXPECT_EQ(shown("count"), "0") << "on the eighth tick of the stop";
    rig.tick();
    EXPECT_EQ(frame(), tickAfter ? 2 : 3);
    rig.tick();
    EXPECT_EQ(frame(), 3) << "the level is on a tick later, or two";
    container->drop();
  }
}

TEST_F(Actions, ACountInTicksCanLetItsLastFigureStandBeforeTheLevelGoesOn) {
  for (const int stands : {0, 1, 3}) {
    start([stands](Level& l) {
      l.press(1, "pan");
      // The nought appears on tick 8 of the stop and the level is on at tick 9 + stands, which is
      // 9, 10 and 12 for the three values.
      l.wait(2, "pan").counting({.period = 4,
                                 .from = 2,
                                 .inTicks = true,
                                 .countsTheArrivalTick = true,
                                 .lastStandsFor = stands,
                                 .shown = {.at = nowhere}});
      l.press(3, "egg");
    });
    rig.tap(pan);
    rig.tick();
    ASSERT_EQ(frame(), 2);
    rig.tick(7);
    EXPECT_EQ(shown("count"), "0") << "the second step, on the eighth tick of the stop";
    EXPECT_EQ(frame(), 2);
    rig.tick(stands);
    EXPECT_EQ(frame(), 2) << "the nought stands " << stands << " ticks, and the level goes on with the last";
    rig.tick();
    EXPECT_EQ(frame(), 3) << "standing " << stands;
    container->drop();
  }
}

TEST_F(Actions, TheNextCountIsReadiedUnseenInItsBubbleAndOnTheOvensDisplay) {
  start([](Level& l) {
    l.place("oven", props::oven(), {pan.x, pan.y});
    l.wait(1, "oven")
        .counting({.period = 4,
                   .from = 2,
                   .inTicks = true,
                   .shown = {.at = nowhere, .unit = " hours", .digits = 2, .onDisplay = "oven"}})
        .hint("Wait while it bakes");
  });
  // The card's picture of the oven shows its display, and nothing that is readied unseen.
  const std::function<std::string(const Node&)> figuresOn = [&](const Node& node) {
    std::string figures;
    // Text that is not visible is left out, which lets the check below tell the display from the
    // figures readied unseen. Its children are still visited.
    if (const auto* text = dynamic_cast<const stage::Text*>(&node); text && text->visible) figures += text->text;
    for (const auto& child : node.children()) figures += figuresOn(*child);
    return figures;
  };
  const auto& nextCount = level->get<Bubble>("nextCount");
  const auto& nextFigures = level->worktop().thing("oven").get<stage::Text>("nextOvenText");
  EXPECT_TRUE(nextCount.ahead);
  EXPECT_TRUE(nextFigures.ahead);
  // Each row gives the count now shown, the next bubble's text and the next figures for the oven.
  // At the last count there is no next bubble text, and the oven's figures are those of the
  // cleared display.
  const std::vector<std::tuple<std::string, std::string, std::string>> counts{
      {"02 hours", "01 hours", "01"}, {"01 hours", "00 hours", "00"}, {"00 hours", "", "00"}};
  for (const auto& [count, next, figures] : counts) {
    EXPECT_EQ(shown("count"), count);
    EXPECT_EQ(nextCount.text(), next) << count;
    EXPECT_EQ(nextFigures.text, figures) << count << ": the next figures, or the cleared display";
    EXPECT_EQ(nextCount.position(), nowhere);
    // Exactly two digits may come before the hint. If the readied figures were visible too there
    // would be four, and the match would fail.
    EXPECT_THAT(figuresOn(level->hintCard()), testing::MatchesRegex("[0-9][0-9]Wait while it bakes")) << count;
    rig.tick(4);
  }
}

TEST_F(Actions, WaitsAndHandBacksHoldTheLevelForTheirLengthAndThenMoveIt) {
  start([](Level& l) {
    l.wait(1, "pan").lasting(5).goesOn(stepOn());
    l.wait(2, "pan").counting({.period = 400, .from = 3, .to = -1}).goesOn(stepOn());
    l.press(3, "bowl").awaiting("Jar", {2, 17}, stopOn("mAni1"));
    l.label(40, "mAni1");
    l.wait(40, "pan").awaiting("Rack", {2, 6}, playFrom("mAni2"));
    l.label(60, "mAni2");
  });
  const auto ticksOn = [this](int held) {
    int ticks = 0;
    for (; frame() == held && ticks < 100; ++ticks) rig.tick();
    return ticks;
  };
  EXPECT_EQ(ticksOn(1), 5);
  // Counting from 3 down to -1 is four steps of 400 ms, 1600 ms in all, which is 48 ticks at 30 a
  // second.
  EXPECT_EQ(ticksOn(2), 48);
  rig.tap(bowl);
  rig.tap(bowl);
  // The hold is the span between the two numbers given: 17 - 2 = 15 ticks here, and 6 - 2 = 4 for
  // the wait on frame 40. The second tap on the bowl earns nothing.
  EXPECT_EQ(ticksOn(3), 15);
  EXPECT_EQ(points(), 100);
  EXPECT_EQ(ticksOn(40), 4);
  EXPECT_EQ(ticksOn(60), 1);
}

TEST_F(Actions, TooltipsFollowTheLevelsPolicy) {
  struct Case {
    TooltipRules policy;
    // What the tooltip should read after the tap, after a move over the bowl once the next row is
    // armed, and after a move away from it.
    std::string afterPress, underOtherLabel, offTheArea;
  };
  for (const Case& expected : {Case{{}, "", "", ""}, Case{{.hidesOnPress = false}, "Bowl", "Bowl", ""},
                               Case{{.hidesOnPress = false, .hidesUnderOtherLabels = true}, "Bowl", "", ""},
                               Case{{.hidesOnPress = false, .hidesOffTheArea = false}, "Bowl", "Bowl", "Bowl"},
                               Case{{.hidesOnPress = false, .hidesWhenAPressActs = true}, "", "", ""}}) {
    rules.tooltips = expected.policy;
    start([](Level& l) {
      l.press(1, "bowl").tooltip("fr_bowl", "Bowl", bowl);
      // This row has the same bowl as its target but no tooltip of its own, so whether the old
      // label stays over it depends on hidesUnderOtherLabels.
      l.take(2, "bowl", "dBowl").to("pan");
    });
    rig.move(bowl);
    EXPECT_EQ(shown("tooltip"), "Bowl");
    rig.tap(bowl);
    EXPECT_EQ(shown("tooltip"), expected.afterPress);
    rig.tick();
    rig.move(bowl);
    EXPECT_EQ(shown("tooltip"), expected.underOtherLabel);
    rig.move(nowhere);
    EXPECT_EQ(shown("tooltip"), expected.offTheArea);
    rig.press(bowl);
    EXPECT_EQ(shown("tooltip"), "") << "a take always hides it";
    rig.release(pan);
    container->drop();
  }
}

TEST_F(Actions, ATooltipCanBeHeldBackOrHiddenOnEveryRelease) {
  for (const bool hidesOnRelease : {false, true}) {
    rules.tooltips = {.hidesOnPress = false, .hidesOnRelease = hidesOnRelease};
    // Captured by reference, so flipping it steers the level after it is built. It has to outlive
    // the level, whose container is dropped before the pass ends.
    bool busy = true;
    start([&busy](Level& l) {
      l.press(1, "bowl").tooltip("fr_bowl", "Bowl", bowl);
      l.tooltips().showOnlyWhile("fr_bowl", [&busy] { return !busy; });
    });
    rig.move(bowl);
    EXPECT_EQ(shown("tooltip"), "") << "held back while busy";
    busy = false;
    rig.move(bowl);
    EXPECT_EQ(shown("tooltip"), "Bowl");
    busy = true;
    rig.move(bowl);
    EXPECT_EQ(shown("tooltip"), "Bowl") << "left as it was while busy";
    // The condition holds back what a move does, not this: with hidesOnRelease the label goes even
    // while busy is true.
    rig.release(nowhere);
    EXPECT_EQ(shown("tooltip"), hidesOnRelease ? "" : "Bowl");
    container->drop();
  }
}

}  // namespace
}  // namespace kitchen
