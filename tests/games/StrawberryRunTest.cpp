#include <set>

#include "tests/games/InLevel.h"

namespace {

using stage::Point;

/// On the wall, far from everything on the worktop.
constexpr Point nowhere{700, 200};

class StrawberryRun : public InLevel {
 protected:
  StrawberryRun() : InLevel("StrawberryCake") {}

  void playTo(int frame) { player.playTo(1, frame); }
  Point onPart(const std::string& path) {
    const stage::Node& part = level().worktop().thing<stage::Node>(path);
    return part.box().centre();
  }
  /// As the table asked for it, in percent: 0 if it does not sound.
  int effectVolume(const std::string& file, float gain) {
    const auto channel = app.audio.channel(file);
    return channel ? static_cast<int>(std::lround(channel->volume / gain * 100)) : 0;
  }
};

TEST_F(StrawberryRun, ItsHintsComeInOrderAndTheTwentyFirstIsNeverShown) {
  std::vector<int> shown;
  while (player::findFirst<kitchen::Level>(app.root()) || shown.empty()) {
    player.step();
    const std::string hint = fact("hint");
    if (!hint.empty() && hint != "0" && (shown.empty() || shown.back() != std::stoi(hint))) {
      shown.push_back(std::stoi(hint));
    }
  }
  // The spatula goes back to the bowl for the sides, under the hints of the top.
  const std::vector<int> expected{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 27, 28, 29, 30, 31};
  EXPECT_EQ(shown, expected);
}

TEST_F(StrawberryRun, NothingIsArmedBeforeTheFirstTake) {
  playTo(2);
  EXPECT_EQ(level().offer().gesture, kitchen::Offer::Gesture::none);
  app.press(on("cakeMix"));
  app.tick(6);
  EXPECT_EQ(frame(), 5);
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("hint"), "1");
}

TEST_F(StrawberryRun, ADropBesideTheBowlGoesBackToTheTakeAndARollOutOverItLands) {
  playTo(5);
  app.press(on("cakeMix"));
  app.tick();
  app.move(nowhere);
  app.release(nowhere);
  app.tick();
  EXPECT_EQ(frame(), 5);
  EXPECT_EQ(fact("hint"), "1");
  EXPECT_EQ(fact("carried"), "");

  app.press(on("cakeMix"));
  app.tick();
  app.move(on("mixingBowl"));
  app.stage().leave();
  app.tick();
  EXPECT_GT(frame(), 6);
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(StrawberryRun, ThePointerHidesFromTheFlourScoopUntilTheBatterIsToBeTaken) {
  playTo(172);
  EXPECT_EQ(fact("pointer"), "shown");
  app.tap(on("flour"));
  std::set<int> shownOn;
  bool dusted = false;
  for (int ticks = 0; frame() < 186 && ticks < 400; ++ticks) {
    if (frame() == 177 && !dusted && level().offer().gesture != kitchen::Offer::Gesture::none) {
      app.tap(level().offer().spots.front().area.centre());
      dusted = true;
    }
    if (frame() > 172 && fact("pointer") == "shown") shownOn.insert(frame());
    app.tick();
  }
  EXPECT_TRUE(dusted);
  EXPECT_THAT(shownOn, testing::IsEmpty()) << "the pointer shows again only on the batter's take";
  EXPECT_EQ(frame(), 186);
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(StrawberryRun, TheBlendPausesWhereItIsAndOnlyWithinItsFrames) {
  playTo(132);
  const Point button = onPart("blender.switch");
  app.press(button);
  app.tick(10);
  app.release(button);
  const int paused = frame();
  EXPECT_GT(paused, 132);
  EXPECT_EQ(effectVolume("mixer", 6), 0);
  app.tick(20);
  EXPECT_EQ(frame(), paused);

  app.press(button);
  EXPECT_EQ(effectVolume("mixer", 6), 80);
  app.tick();
  EXPECT_EQ(frame(), paused + 1);
  for (int ticks = 0; frame() < 172 && ticks < 100; ++ticks) app.tick();
  app.release(button);
  EXPECT_EQ(effectVolume("mixer", 6), 0) << "the blend's effect stops at its end";

  // Past its frames the blender's button moves nothing.
  app.tap(button);
  app.tick(20);
  EXPECT_EQ(frame(), 172);
  EXPECT_EQ(fact("hint"), "9");
}

TEST_F(StrawberryRun, TheWaitsLastTheirTicksAndTheBakeTicksAtTheVolumeTheStagesLeft) {
  playTo(207);
  EXPECT_NEAR(ticksOn(207), 60, 1);
  playTo(221);
  EXPECT_EQ(effectVolume("clockTick", 5), 80) << "though the blend ended with its effect silent";
  int ticks = 0;
  for (; app.audio.timesPlayed("clockRing") == 0 && ticks < 400; ++ticks) app.tick();
  EXPECT_NEAR(ticks, 138, 1);
  EXPECT_EQ(effectVolume("clockTick", 5), 0) << "the ring stops the ticking";
  EXPECT_NEAR(ticks + ticksOn(221), 161, 1);
  playTo(225);
  EXPECT_NEAR(ticksOn(225), 60, 1);
}

TEST_F(StrawberryRun, WithSoundOffTheRubAndTheBakeAreSilent) {
  app.shell()._musicOff = true;
  playTo(41);
  const Point bowl = on("mixingBowl");
  app.press(bowl);
  app.move(bowl + Point{12, 9});
  app.tick();
  EXPECT_EQ(effectVolume("mixing", 5), 0);
  EXPECT_EQ(level().offer().gesture, kitchen::Offer::Gesture::rub);
  app.release(bowl);
  playTo(221);
  EXPECT_EQ(effectVolume("clockTick", 5), 0);
}

TEST_F(StrawberryRun, EachFrostingPassCountsItsOwnSwipes) {
  playTo(254);
  app.tick(10);
  EXPECT_EQ(frame(), 256) << "the first pass rests at its first gate";

  const kitchen::Offer offer = level().offer();
  ASSERT_EQ(offer.spots.size(), 5U);
  app.press(offer.spots.back().area.centre());
  for (auto spot = offer.spots.rbegin(); spot != offer.spots.rend(); ++spot) app.move(spot->area.centre());
  app.tick();
  EXPECT_EQ(frame(), 257) << "swiped the wrong way, the spreading still follows the hand";
  app.release(offer.spots.front().area.centre());
  app.tick(10);
  EXPECT_EQ(frame(), 257) << "and rests when it lifts";

  app.press(offer.spots.front().area.centre());
  for (const auto& spot : offer.spots) app.move(spot.area.centre());
  for (int ticks = 0; frame() < 265 && ticks < 100; ++ticks) app.tick();
  EXPECT_EQ(frame(), 265) << "crossed in order, the pass runs through its gates by itself";
  app.release(offer.spots.back().area.centre());

  playTo(266);
  app.tick(10);
  EXPECT_EQ(frame(), 268) << "the next pass waits for swipes of its own";
}

}  // namespace
