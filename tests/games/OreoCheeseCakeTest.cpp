#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// Clear of every hit area.
constexpr Point onTheWall{720, 120};

class OreoCheeseCake : public InLevel {
 protected:
  OreoCheeseCake() : InLevel("OreoCheeseCake") {}

  Rect area(std::string_view name) { return player::findFirst<stage::HitArea>(level())->parent()->get(name).box(); }
  size_t openSpots() { return level().offer().spots.size(); }
  int points() { return std::stoi(fact("points")); }
  void awaitStop() {
    for (int tick = 0; tick < 200 && openSpots() == 0; ++tick) app.tick();
  }
  void releaseAt(Point at) {
    app.move(at);
    app.release(at);
    app.tick();
  }
  int glowingCases() {
    int glowing = 0;
    for (int cup = 1; cup <= 6; ++cup) {
      if (level().worktop().thing("tray.phit" + std::to_string(cup)).glow) ++glowing;
    }
    return glowing;
  }
  /// Sets the six paper cases of level 1 into the tray in this order of its spots.
  void setTheCases(const std::vector<int>& order) {
    playTo(1, 52);
    int free = 6;
    for (const int spot : order) {
      SCOPED_TRACE(spot);
      const int before = points();
      app.tap(area("hitBowl").centre());
      awaitStop();
      ASSERT_EQ(fact("carried"), "dPapercase");
      EXPECT_EQ(glowingCases(), free--) << "every free place glows, and no filled one";
      releaseAt(onTheWall);
      EXPECT_EQ(fact("carried"), "dPapercase") << "a release away from every case keeps it in the hand";
      const std::string name = "hit" + std::to_string(spot);
      releaseAt(area(name).centre());
      EXPECT_EQ(points(), before + 200) << "the press on the stack and the case each earn 100";
      awaitStop();
    }
  }
};

class SixCases : public OreoCheeseCake, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(SixCases, GoIntoTheTrayInAnyOrder) {
  setTheCases(GetParam());
  EXPECT_EQ(frame(), 64) << "with the sixth case the level goes on to the spoon";
  app.tick(20);
  for (int cup = 1; cup <= 6; ++cup) {
    EXPECT_TRUE(level().worktop().thing("tray.phit" + std::to_string(cup)).layer("front").visible) << cup;
  }
  EXPECT_EQ(fact("carried"), "");
}

INSTANTIATE_TEST_SUITE_P(OreoCheeseCake, SixCases,
                         testing::Values(std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{6, 3, 1, 5, 2, 4}));

TEST_F(OreoCheeseCake, AFilledCaseTakesNoSecondLoadAndTheSpoonStaysInHand) {
  playTo(1, 67);
  ASSERT_EQ(fact("carried"), "dSpoon");
  const int before = points();
  releaseAt(area("hit4").centre());
  EXPECT_EQ(points(), before + 100);
  awaitStop();
  EXPECT_EQ(frame(), 68);
  app.tap(area("hitBowl").centre());
  awaitStop();
  ASSERT_EQ(frame(), 70);
  EXPECT_EQ(openSpots(), 5);
  releaseAt(area("hit4").centre());
  EXPECT_EQ(fact("carried"), "dSpoon") << "a release over the filled case changes nothing";
  EXPECT_EQ(frame(), 70);
  EXPECT_EQ(points(), before + 200);
}

TEST_F(OreoCheeseCake, ASpoonOfCreamThatMissesTheBowlScrapesAgainAndComesBackToTheHand) {
  playTo(2, 12);
  ASSERT_EQ(fact("carried"), "dSpoon");
  const int before = points();
  releaseAt(onTheWall);
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(frame(), 11) << "the scraping plays again";
  awaitStop();
  EXPECT_EQ(frame(), 12);
  EXPECT_EQ(fact("carried"), "dSpoon");
  EXPECT_EQ(points(), before) << "a miss earns nothing";
  releaseAt(area("hitBowl").centre());
  EXPECT_EQ(points(), before + 100);
}

TEST_F(OreoCheeseCake, APandaCakeIsChosenForNothingAndSetOnAnyFreePlace) {
  playTo(3, 81);
  const int before = points();
  app.press(area("t3").centre());
  app.tick();
  EXPECT_EQ(fact("carried"), "panda");
  EXPECT_EQ(points(), before) << "choosing earns nothing";
  releaseAt(onTheWall);
  EXPECT_EQ(fact("carried"), "panda") << "a miss keeps the cake in the hand";
  awaitStop();
  releaseAt(area("hit5").centre());
  EXPECT_EQ(points(), before + 100);
  awaitStop();
  EXPECT_EQ(frame(), 83);
  EXPECT_EQ(openSpots(), 5) << "the chosen cake is no longer on offer";
}

TEST_F(OreoCheeseCake, EachCountShowsItsFirstFigureTwiceAndRunsItsTicks) {
  const struct {
    int level, frame, milliseconds;
    const char* first;
  } counts[]{{1, 114, 1620, "5"}, {2, 409, 4320, "15"}, {3, 58, 2200, "10"}};
  for (const auto& count : counts) {
    SCOPED_TRACE(count.frame);
    playTo(count.level, count.frame);
    EXPECT_EQ(fact("count"), count.first);
    const int ticks = ticksOn(count.frame);
    EXPECT_NEAR(ticks, count.milliseconds * 30 / 1000.0, 1.5);
  }
}

TEST_F(OreoCheeseCake, TheBlendersWhirrStopsAtTheOffPressAndWhenTheLevelIsLeft) {
  playTo(1, 12);
  app.tap(area("hitBowl").centre());
  app.tick(3);
  EXPECT_TRUE(app.audio.channel("mixer"));
  awaitStop();
  ASSERT_EQ(frame(), 14);
  EXPECT_TRUE(app.audio.channel("mixer")) << "it runs until switched off";
  app.key(stage::Key::back);
  app.tick(200);
  EXPECT_EQ(fact("game"), "");
  EXPECT_FALSE(app.audio.channel("mixer"));
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(OreoCheeseCake, TheOvenKeepsItsSettingOnItsDisplayAfterSwitchingOff) {
  const struct {
    int level, frame;
    const char* text;
  } stops[]{{1, 111, "3"}, {1, 113, "350"}, {1, 121, "350"}, {2, 408, "325"}, {2, 416, "325"}, {3, 65, "350"}};
  for (const auto& stop : stops) {
    playTo(stop.level, stop.frame);
    EXPECT_EQ(display(), stop.text) << "level " << stop.level << ", frame " << stop.frame;
  }
}

}  // namespace
