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
  /// At the arming of a frosting pass: the spatula is pressed on the cake, lays its blade on it, and the pass plays
  /// on to its first gate.
  void pressTheSpatulaOnTheCake(int arming) {
    playTo(arming);
    const Point cake = level().offer().spots.front().area.centre();
    app.press(cake);
    app.release(cake);
    app.tick(20);
  }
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
  // The settling counts the tick that shows it; the cooling's count is set back only after that tick has counted.
  playTo(207);
  EXPECT_EQ(ticksOn(207), 60);
  playTo(221);
  EXPECT_EQ(effectVolume("clockTick", 5), 80) << "ticking from the tick the oven is reached, "
                                                 "though the blend ended with its effect silent";
  int ticks = 0;
  for (; app.audio.timesPlayed("clockRing") == 0 && ticks < 400; ++ticks) app.tick();
  EXPECT_EQ(ticks, 138) << "the clock rings on its 139th frame";
  EXPECT_EQ(effectVolume("clockTick", 5), 0) << "the ring stops the ticking";
  EXPECT_EQ(ticks + ticksOn(221), 162) << "and hands back on its 162nd";
  playTo(225);
  EXPECT_EQ(ticksOn(225), 61);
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
  pressTheSpatulaOnTheCake(253);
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

  pressTheSpatulaOnTheCake(265);
  EXPECT_EQ(frame(), 268) << "the next pass waits for swipes of its own";
}

/// Where a gesture ends, against the armed target's hit area.
enum class Where {
  /// Released with the pointer just off the target's left side, the carried copy reaching over it.
  copyOverlapping,
  /// Released, or pressed, far from the target.
  away,
  /// Pressed with the pointer on the target.
  onIt,
};

struct Pick {
  const char* what;
  int stop;
  /// A take and a release, or a press alone (checked before it is let up).
  bool dragged;
  Where where;
  /// Whether the run has gone on past the stop, a tick after the gesture.
  bool goesOn;
  /// As the gesture ends.
  const char* hint;
  /// A tick after the gesture.
  const char* carried;
  bool pointerHidden;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.what; }

class StrawberryPicks : public StrawberryRun, public testing::WithParamInterface<Pick> {
 protected:
  stage::Rect target() { return level().offer().spots.front().area; }
  /// Where the pointer lets go so that the copy's right edge reaches a little into the target.
  Point besideTheTarget() {
    const stage::Rect copy = level().hand().copyBox();
    const Point pointer = app.stage().pointer().position();
    return {target().x + 4 - (copy.right() - pointer.x), target().centre().y + (pointer.y - copy.centre().y)};
  }
};

TEST_P(StrawberryPicks, AreJudgedAsTheRunJudgesThem) {
  const Pick& pick = GetParam();
  playTo(pick.stop);
  if (pick.dragged) {
    app.press(target().centre());
    app.tick();
    ASSERT_EQ(frame(), pick.stop + 1) << "the take arms the drop";
    app.move(target().centre());
    const Point at = pick.where == Where::away ? nowhere : besideTheTarget();
    ASSERT_FALSE(target().contains(at));
    app.move(at);
    app.release(at);
  } else {
    app.press(pick.where == Where::onIt ? target().centre() : nowhere);
  }
  EXPECT_EQ(fact("hint"), pick.hint);
  app.tick();
  if (pick.goesOn) {
    EXPECT_GT(frame(), pick.stop + (pick.dragged ? 1 : 0));
  } else {
    EXPECT_EQ(frame(), pick.stop);
  }
  EXPECT_EQ(fact("carried"), pick.carried);
  EXPECT_EQ(fact("pointer"), pick.pointerHidden ? "hidden" : "shown");
  EXPECT_EQ(fact("points"), "0") << "the run scores nothing for an action";
}

INSTANTIATE_TEST_SUITE_P(
    Run, StrawberryPicks,
    testing::Values(
        // A drop lands when the copy reaches over the target, wherever the pointer is; a miss is a fresh take.
        Pick{"CakeMixOverTheBowl", 5, true, Where::copyOverlapping, true, "1", "", false},
        Pick{"CakeMixAway", 5, true, Where::away, false, "1", "", false},
        Pick{"PanOverTheOven", 209, true, Where::copyOverlapping, true, "13", "", false},
        Pick{"BakedCakeAway", 223, true, Where::away, false, "18", "", false},
        Pick{"TopLayerOverTheStand", 280, true, Where::copyOverlapping, true, "26", "", false},
        // The pointer hides as the piping starts, on the frame after the drop.
        Pick{"PipingBagOverTheCake", 322, true, Where::copyOverlapping, true, "29", "", true},
        Pick{"PipingBagAway", 322, true, Where::away, false, "29", "", false},
        // A press goes on as it is pressed, before it is let up.
        Pick{"FlourPressed", 172, false, Where::onIt, true, "9", "", true},
        Pick{"FlourMissed", 172, false, Where::away, false, "9", "", false},
        Pick{"PlatePressed", 238, false, Where::onIt, true, "20", "", false},
        Pick{"FirstPassPressed", 253, false, Where::onIt, true, "24", "", false},
        Pick{"FirstPassMissed", 253, false, Where::away, false, "24", "Dknifec", true},
        // The third pass's spatula follows a pointer that stays in sight.
        Pick{"ThirdPassMissed", 291, false, Where::away, false, "28", "Dknifec", false},
        Pick{"ThirdPassPressed", 291, false, Where::onIt, true, "28", "", false},
        // From the last dip to the sides' pass, and through the last swirls, the pointer stays hidden.
        Pick{"LastDipPressed", 303, false, Where::onIt, true, "27", "", true},
        Pick{"LastSwirlsPressed", 348, false, Where::onIt, true, "29", "", true}),
    [](const testing::TestParamInfo<Pick>& info) { return std::string(info.param.what); });

TEST_F(StrawberryRun, TheThirdPassWaitsForAllFiveAreasAsTheOthersDo) {
  pressTheSpatulaOnTheCake(291);
  ASSERT_EQ(frame(), 293);
  const std::vector<kitchen::Offer::Spot> areas = level().offer().spots;
  ASSERT_EQ(areas.size(), 5U);
  app.press(areas[0].area.centre());
  app.move(areas[0].area.centre());
  app.move(areas[1].area.centre());
  app.tick(5);
  EXPECT_EQ(frame(), 294) << "two areas crossed: the move takes it to the next gate, which waits for four";
  app.move(areas[2].area.centre());
  app.move(areas[3].area.centre());
  app.tick(5);
  EXPECT_EQ(frame(), 295) << "four crossed: its last gate waits for the fifth";
  app.move(areas[4].area.centre());
  for (int ticks = 0; frame() < 297 && ticks < 20; ++ticks) app.tick();
  EXPECT_EQ(frame(), 297);
  app.release(areas[4].area.centre());
}

TEST_F(StrawberryRun, ThePointerAndTheHandCursorGoAsTheFrostingAndThePipingGo) {
  struct Seen {
    int frame;
    bool pointerHidden;
    bool handCursor;
  };
  // Each frame as the player reaches it, playing on as the player does.
  const std::vector<Seen> expected{{253, true, false},  {256, false, true}, {265, true, false}, {268, false, true},
                                   {291, false, true},  {293, false, true}, {297, true, false}, {299, false, true},
                                   {303, true, false},  {305, true, false}, {308, true, true},  {311, false, true},
                                   {322, false, false}, {326, true, false}, {333, true, false}, {336, false, false},
                                   {348, true, false},  {349, true, false}, {350, false, false}};
  for (const Seen& seen : expected) {
    playTo(seen.frame);
    ASSERT_EQ(frame(), seen.frame);
    EXPECT_EQ(fact("pointer"), seen.pointerHidden ? "hidden" : "shown") << "on frame " << seen.frame;
    EXPECT_EQ(level().handCursor, seen.handCursor) << "on frame " << seen.frame;
  }
}

TEST_F(StrawberryRun, TheLastDipTakesItsCreamUnderTheFrostingTooltip) {
  playTo(303);
  app.move(on("creamBowl"));
  EXPECT_EQ(fact("tooltip"), "Frosting");
  app.move(nowhere);
  EXPECT_EQ(fact("tooltip"), "");
}

}  // namespace
