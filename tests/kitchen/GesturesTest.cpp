/*
 * Drives rubs, holds and swipes with single presses, moves and releases, and checks after a number
 * of ticks how far the level has got. A script lays down rows by frame; the level plays up to a
 * row, offers its gesture and goes on only as the player's input allows. Where the button is let
 * up matters: over the thing a rub or hold rests, beside it the gesture runs on. Sound is checked
 * as well, since it has to follow the gesture.
 */
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

using Gestures = LevelFixture;

/// How loud the fixture's one effect comes out just now; 0 if it is not running.
float mixingHeard(const harness::FakeAudio& audio) {
  // An effect that runs silently also gives 0, so 0 does not tell silence from a channel that is
  // not there.
  const auto channel = audio.channel("mixing");
  return channel ? channel->heard : 0;
}

TEST_F(Gestures, ARubPlaysFromACountedMoveUntilTheButtonIsLetUpOverTheThing) {
  start([](Level& l) {
    l.rub(5, "bowl").lasting(20).sounding(0).hint(1, "Whisk it");
    l.sound(0, 30, 40);
  });
  rig.tick(10);
  ASSERT_EQ(frame(), 5);
  EXPECT_EQ(level->offer().gesture, Offer::Gesture::rub);
  EXPECT_EQ(mixingHeard(rig.audio), 0) << "it runs silently until the player rubs";
  rig.move(bowl + Point{10, 10});
  rig.tick(30);
  EXPECT_EQ(frame(), 5) << "a move with the button up is no rub";

  rig.press(bowl);
  rig.move(bowl + Point{12, 0});
  EXPECT_GT(mixingHeard(rig.audio), 0) << "the very first move counts, whichever way it goes";
  rig.tick(8);
  rig.release(bowl);
  EXPECT_EQ(mixingHeard(rig.audio), 0);
  rig.tick(30);
  EXPECT_EQ(frame(), 5) << "let up over the bowl, the rub rests";

  rig.press(bowl);
  // The last move that counted was to {12, 0}. This one shares its y and the next its x, so
  // neither counts; {-10, -10} differs from it in both and sets the rub going again.
  rig.move(bowl + Point{30, 0});
  rig.move(bowl + Point{12, 20});
  rig.tick(30);
  EXPECT_EQ(frame(), 5) << "moves along one line do not count";
  rig.move(bowl + Point{-10, -10});
  rig.release(nowhere);
  EXPECT_GT(mixingHeard(rig.audio), 0) << "let up beside the bowl, it goes on";
  // Eight ticks were rubbed before the pause, so 8 + 11 = 19 leaves the rub one short of its 20.
  rig.tick(11);
  EXPECT_FALSE(level->playing());
  rig.tick();
  EXPECT_TRUE(level->playing()) << "20 ticks of rubbing in all";
  EXPECT_EQ(mixingHeard(rig.audio), 0) << "its effect stops with it";

  rig.tick(25);
  EXPECT_GT(mixingHeard(rig.audio), 0) << "what sounds next is heard again, though the rub ended silent";
}

TEST_F(Gestures, ARubTakesTheThingsFromWhereTheLastMotionLeavesThem) {
  Point seen;
  start([&seen](Level& l) {
    // The spoon is dropped at frame 1 and still gliding when the rub opens two ticks later, which
    // is the case under test.
    l.take(1, "spoon", "dSpoon").to("bowl").then(setDownAt({600, 300}));
    l.rub(3, "bowl").lasting(5).then(
        {5, [&seen](Motion& /*motion*/, const Cast& cast) { seen = cast.item().position(); }});
  });
  rig.drag(spoon, bowl);
  rig.tick(2);
  ASSERT_EQ(frame(), 3);
  rig.press(bowl);
  rig.move(bowl + Point{10, 10});
  rig.tick();
  EXPECT_EQ(seen, (Point{600, 300})) << "not from mid-air, where the spoon was still gliding";
}

TEST_F(Gestures, AHoldPlaysTheLevelOnlyWhileTheThingIsHeldWithinItsFrames) {
  start([](Level& l) {
    l.hold(5, "bowl").through(15).sounding(0).hint(1, "Hold the button");
    l.press(20, "pan");
  });
  rig.tick(10);
  ASSERT_EQ(frame(), 5);
  EXPECT_EQ(level->offer().gesture, Offer::Gesture::hold);
  // The pan has its own row, but only at frame 20, so tapping it neither counts as the hold nor
  // moves the level on.
  rig.tap(pan);
  rig.tick(3);
  EXPECT_EQ(frame(), 5);

  rig.press(bowl);
  EXPECT_LT(thing("bowl").scaleX, 1) << "it is pushed in";
  EXPECT_GT(mixingHeard(rig.audio), 0);
  rig.tick(3);
  EXPECT_EQ(frame(), 8);
  rig.release(bowl);
  EXPECT_EQ(thing("bowl").scaleX, 1);
  EXPECT_EQ(mixingHeard(rig.audio), 0);
  rig.tick(5);
  EXPECT_EQ(frame(), 8);

  rig.press(bowl);
  rig.tick(2);
  rig.release(nowhere);
  rig.tick(2);
  EXPECT_EQ(frame(), 12) << "let go beside it, it runs on";
  rig.press(bowl);
  // From frame 12 five ticks lead to 17, past the hold's last frame 15. The release that follows
  // therefore no longer stops the level, as it did at frame 8.
  rig.tick(5);
  EXPECT_EQ(frame(), 17);
  rig.release(bowl);
  rig.tap(bowl);
  rig.tick(2);
  EXPECT_EQ(frame(), 19) << "past its frames the thing is only a thing";
  EXPECT_EQ(mixingHeard(rig.audio), 0);
}

TEST_F(Gestures, ALitHoldGlowsWhileItWaitsToBeHeldAndNotWhileItIsHeld) {
  start([](Level& l) { l.hold(5, "bowl").through(15).lit(); });
  rig.tick(10);
  ASSERT_EQ(frame(), 5);
  EXPECT_TRUE(thing("bowl").glow.has_value());
  rig.press(bowl);
  EXPECT_FALSE(thing("bowl").glow.has_value()) << "held down, it has been found";
  rig.tick(3);
  EXPECT_FALSE(thing("bowl").glow.has_value());
  rig.release(bowl);
  EXPECT_TRUE(thing("bowl").glow.has_value()) << "let go halfway, it is to be held again";
  rig.press(bowl);
  rig.tick(15);
  ASSERT_GT(frame(), 15);
  rig.release(bowl);
  EXPECT_FALSE(thing("bowl").glow.has_value()) << "its frames are over";
}

TEST_F(Gestures, AHoldOnAPartOfAMovingThingWaitsUntilTheThingRests) {
  const Point setDown{600, 300};
  start([&setDown](Level& l) {
    // Centred on the spoon's own origin, the knob has its centre wherever the spoon is, so its
    // area can be compared with the set-down point itself.
    l.worktop().thing("spoon").add<stage::Fill>(Rect::around({}, 20, 20), palette::white).name = "knob";
    l.take(1, "spoon", "dSpoon").to("bowl").then(setDownAt({setDown.x, setDown.y}));
    l.hold(3, "spoon.knob").through(10);
  });
  rig.drag(spoon, bowl);
  rig.tick(2);
  ASSERT_EQ(frame(), 3);
  // Without a motion still under way the checks below would say nothing about waiting.
  ASSERT_FALSE(level->motions().idle());
  EXPECT_TRUE(level->offer().spots.front().area.empty()) << "the knob is on its way";
  const Point onTheWay = level->worktop().thing<stage::Node>("spoon.knob").box().centre();
  rig.press(onTheWay);
  rig.tick(2);
  rig.release(onTheWay);
  EXPECT_EQ(frame(), 3) << "a press on the way holds nothing";

  while (!level->motions().idle()) rig.tick();
  rig.tick();
  EXPECT_EQ(level->offer().spots.front().area.centre(), setDown) << "laid where the spoon came to rest";
  rig.press(setDown);
  rig.tick(2);
  EXPECT_EQ(frame(), 5);
}

TEST_F(Gestures, ASwipeCountsItsAreasInOrderAndRestsAtAGateItHasNotPassed) {
  const auto wideCake = [] {
    auto made = std::make_unique<Thing>("", Rect{});
    made->add<stage::Fill>(Rect::around({}, 300, 80), palette::white);
    return made;
  };
  start([&](Level& l) {
    l.place("cake", wideCake(), {400, 300});
    // The two swipes are alike but 25 frames apart: the first has gates at 8, 10, 12 and 14 and
    // ends at 17, the second has them at 33, 35, 37 and 39 and ends at 42.
    for (const int first : {5, 30}) {
      l.swipe(first, "cake")
          .across({{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}, {0.9, 0.5}})
          .gates({first + 3, first + 5, first + 7, first + 9})
          .through(first + 12)
          .hint("Spread it");
    }
    l.press(50, "pan");
  });
  // The cake is 300 wide around x = 400, so it starts at 250; 0.1 across is 280 and 0.5 is 400.
  const auto spot = [](float across) { return Point{250 + 300 * across, 300}; };
  rig.tick(10);
  EXPECT_EQ(frame(), 8) << "it starts by itself and waits at its first gate";
  EXPECT_EQ(level->offer().gesture, Offer::Gesture::swipe);
  EXPECT_EQ(level->offer().spots.size(), 5U);

  rig.move(spot(0.1));
  rig.tick(3);
  EXPECT_EQ(frame(), 8) << "moves with the button up do nothing";
  rig.press(spot(0.1));
  rig.move(spot(0.1));
  // This skips the area at 0.3, which is due next, and does not count. After 0.3 the return to 0.5
  // makes the third area. The first gate needs two areas and the second three, so the level stops
  // at the third gate, frame 12, which needs four.
  rig.move(spot(0.5));
  rig.move(spot(0.3));
  rig.move(spot(0.5));
  rig.tick(20);
  EXPECT_EQ(frame(), 12) << "three areas crossed in order pass the first two gates";
  rig.release(spot(0.5));
  EXPECT_EQ(level->offer().spots.front().name, "hit4");

  rig.press(spot(0.5));
  rig.move(spot(0.5));
  EXPECT_EQ(frame(), 12);
  rig.tick(2);
  EXPECT_EQ(frame(), 14) << "a move takes it on from a gate whatever the count";
  rig.move(spot(0.7));
  rig.tick();
  rig.release(spot(0.7));
  rig.tick(3);
  EXPECT_EQ(frame(), 15) << "let up, it rests at once";
  // The fifth area lets the level leave frame 15; past 17 no input is needed until the second
  // swipe's first gate at 33.
  rig.press(spot(0.9));
  rig.move(spot(0.9));
  rig.tick(20);
  EXPECT_EQ(frame(), 33) << "at its last frame it plays on by itself, into the next swipe";
  EXPECT_EQ(level->offer().spots.size(), 5U) << "which counts anew";
  rig.release(spot(0.9));
}

TEST_F(Gestures, ASwipeWhoseGatesAreNumberedFurtherOnWaitsForMoreAreas) {
  start([](Level& l) {
    // The 2 numbers the gates from two on, so the one at frame 8 needs three areas and the one at
    // 10 needs four, more than this swipe has.
    l.swipe(5, "bowl").across({{0.1, 0.5}, {0.5, 0.5}, {0.9, 0.5}}).gates({8, 10}, 2).through(12);
    l.press(20, "pan");
  });
  while (frame() < 5) rig.tick();
  // A copy, because areas leave the front of the offer as they are crossed.
  const std::vector<Offer::Spot> areas = level->offer().spots;
  ASSERT_EQ(areas.size(), 3U);
  rig.press(areas[0].area.centre());
  rig.move(areas[0].area.centre());
  rig.move(areas[1].area.centre());
  rig.tick(10);
  EXPECT_EQ(frame(), 8) << "two areas crossed open no gate numbered 2";
  rig.move(areas[2].area.centre());
  rig.tick(10);
  EXPECT_EQ(frame(), 10) << "nor three one numbered 3";
  rig.release(areas[2].area.centre());
}

}  // namespace
}  // namespace kitchen
