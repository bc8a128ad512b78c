/*
 * Plays ShamrockCake to a chosen level and frame, presses, drags and releases there, and checks
 * the frame, count, points, hint, carried copy and glow that follow. The tests use one fixture,
 * whose helpers start the bake, let animations run out and watch a count. Progress is read mainly
 * from frame numbers, so the expected values are tied to the game's timeline and change with it.
 */
#include "tests/games/InLevel.h"

#include "module/GameModule.h"
#include "stage/Picture.h"

namespace {

using stage::Point;
using testing::ElementsAre;

/// Far from every pan, rack and oven.
constexpr Point nowhere{330, 30};

class ShamrockBaking : public InLevel {
 protected:
  ShamrockBaking() : InLevel("ShamrockCake") {}

  /// Just above a thing: what is carried overlaps it, but the pointer is not on it.
  Point justAbove(const std::string& path) {
    // The top middle of the touch box is turned into stage coordinates first, so the 3 is taken
    // off in stage units whatever the scale of the thing.
    return thing(path).toStage()(thing(path).touchBox().at(0.5, 0)) - Point{0, 3};
  }

  // Leaves the level on the first tick of its 45 count. A failed ASSERT here returns from this
  // helper only, and the calling test runs on.
  void startTheBake() {
    playTo(1, 303);
    app.tap(level().offer().spots.front().area.centre());
    app.tick();
    ASSERT_EQ(fact("count"), "45");
  }
  // Fifty ticks are about 1.7 seconds at 30 ticks a second.
  void settle() { app.tick(50); }

  /// The texts of the count while the level stays on or before `restFrame`, and the ticks that takes.
  std::pair<std::vector<std::string>, int> watchCount(int restFrame) {
    // The text already showing goes in first, so the list is never empty and front() is the count
    // as it began, even if it never changes.
    std::vector<std::string> texts{fact("count")};
    int ticks = 0;
    // The tick that leaves restFrame is counted too. The limit of 500 ends the loop if the level
    // never moves on.
    for (; frame() <= restFrame && ticks < 500; ++ticks) {
      app.tick();
      if (fact("count") != texts.back()) texts.push_back(fact("count"));
    }
    return {texts, ticks};
  }
};

TEST_F(ShamrockBaking, TheDisplayBuildsUpKeyByKeyAndHoldsUntilSwitchedOff) {
  playTo(1, 8);
  // Neither of these is the key wanted first, so they must earn no points and add nothing to the
  // display that is read next.
  for (const char* wrong : {"ovenButton.two", "ovenButton.onBtn"}) app.tap(on(wrong));
  EXPECT_EQ(fact("points"), "0");

  const struct {
    int level, frame;
    const char* text;
  } stops[]{{1, 9, "3"},     {1, 10, "32"},  {1, 11, "325"}, {1, 320, "325"}, {1, 326, "00"}, {2, 11, "325"},
            {2, 551, "325"}, {2, 556, "00"}, {3, 151, "3"},  {3, 152, "30"},  {3, 153, "300"}};
  for (const auto& stop : stops) {
    playTo(stop.level, stop.frame);
    EXPECT_EQ(display(), stop.text) << "level " << stop.level << ", frame " << stop.frame;
  }
}

TEST_F(ShamrockBaking, EachCountRunsItsTimeAndThenMovesTheLevelOn) {
  const struct {
    int level, start, rest, milliseconds;
    const char *first, *last;
  } counts[]{{1, 304, 313, 2250, "45", "0"},
             {1, 341, 341, 1600, "", ""},
             {1, 352, 352, 3200, "4 hours", "0 hours"},
             {2, 539, 546, 1750, "35", "0"},
             {3, 154, 154, 1500, "30", "0"}};
  for (const auto& count : counts) {
    SCOPED_TRACE(count.start);
    // Stopping one frame short and stepping in lets the watch begin as the count starts, with no
    // ticks of it already spent.
    playTo(count.level, count.start - 1);
    while (frame() < count.start) player.step();
    const auto [texts, ticks] = watchCount(count.rest);
    EXPECT_EQ(texts.front(), count.first);
    EXPECT_EQ(texts.back(), count.last);
    // The times are turned into ticks at 30 a second: 2250 ms are 67.5, so 66 to 69 ticks pass.
    EXPECT_NEAR(ticks, count.milliseconds * 30 / 1000.0, 1.5);
    if (count.start == 352) {
      EXPECT_THAT(texts, ElementsAre("4 hours", "3 hours", "2 hours", "1 hours", "0 hours"));
    }
  }
}

TEST_F(ShamrockBaking, AStallDuringTheBakeDoesNotStrandTheLevel) {
  startTheBake();
  // The 2250 ms count needs about 68 ticks, so 300 leave ample time to finish it and play on to
  // 320, where the level rests without further input.
  app.tick(300);
  EXPECT_EQ(frame(), 320);
}

TEST_F(ShamrockBaking, ALevelThatIsDroppedTakesItsCountAndTimelineWithIt) {
  startTheBake();
  app.tick(3);
  int framesSeen = 0;
  // Frame 310 lies within the count, which rests at 313, and 314 is just past it. Between them
  // they would catch a timeline still playing as well as a count that ends and moves the level on.
  for (const int later : {310, 314}) level().script(later, [&framesSeen] { ++framesSeen; });
  // The reference must not keep the level alive, as it is expected to turn false once the level is
  // gone.
  const stage::Ref<kitchen::Level> dropped = &level();
  player::findFirst<modules::Game>(app.root())->clearGraphics();
  app.tick(300);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(framesSeen, 0);
}

TEST_F(ShamrockBaking, TheBowlGoesBackOnlyWhileBothPansAreEmpty) {
  playTo(2, 508);
  const int points = std::stoi(fact("points"));
  carry("gBowl", justAbove("phit1"));
  EXPECT_EQ(frame(), 508);
  EXPECT_EQ(fact("carried"), "");

  carry("gBowl", on("phit2"));
  settle();
  // With one pan full, neither a clear miss nor the pan already filled takes the bowl out of the
  // hand.
  for (const Point miss : {nowhere, on("phit2")}) app.tap(miss);
  EXPECT_EQ(frame(), 510);
  EXPECT_EQ(fact("carried"), "dGbowl");
  EXPECT_TRUE(thing("phit1").glow);
  EXPECT_FALSE(thing("phit2").glow);

  // No new press on the bowl is needed, as it is still carried. Each pan pays 100, which makes the
  // 200 below.
  app.tap(on("phit1"));
  settle();
  EXPECT_EQ(frame(), 517);
  EXPECT_EQ(std::stoi(fact("points")), points + 200);
}

TEST_F(ShamrockBaking, PansGoInAndOutInEitherOrderAndASecondReleaseUndoesNothing) {
  playTo(2, 518);
  const std::string points = fact("points");
  carry("cakePan2", nowhere);
  EXPECT_EQ(frame(), 518);
  EXPECT_TRUE(thing("cakePan2").visible);

  carry("cakePan2", on("ovenDoor"));
  // A second release with nothing pressed must not take the pan out of the oven again.
  app.release(nowhere);
  settle();
  EXPECT_EQ(frame(), 528);
  EXPECT_EQ(thing("cakePan2").holder(), &thing("ovenDoor"));
  carry("cakePan1", nowhere);
  EXPECT_EQ(frame(), 528);
  EXPECT_EQ(fact("hint"), "29");
  EXPECT_EQ(fact("points"), points);

  playTo(2, 557);
  // The place is noted before the pan is taken, so that both this point and wherever the pan is
  // afterwards can be tapped without undoing the take.
  const Point taken = on("cakePan2");
  app.tap(taken);
  settle();
  for (const Point miss : {taken, on("cakePan2")}) app.tap(miss);
  settle();
  EXPECT_EQ(frame(), 562);
  EXPECT_TRUE(thing("cakePan1").glow);
}

TEST_F(ShamrockBaking, TheKnifeGoesBackOnlyFromAClearMissOfTheFirstPan) {
  playTo(2, 568);
  carry("knife", justAbove("phit2"));
  EXPECT_EQ(fact("carried"), "dKnife");
  app.tap(nowhere);
  EXPECT_EQ(frame(), 568);

  carry("knife", on("phit2"));
  // The knife's work on the first pan is still on frame 569 after 25 ticks. The misses come one
  // tick later, and the knife must stay in hand through them.
  app.tick(25);
  EXPECT_EQ(frame(), 569);
  app.tick();
  for (const Point miss : {nowhere, on("phit2")}) app.tap(miss);
  settle();
  EXPECT_EQ(frame(), 570);
  EXPECT_EQ(fact("carried"), "dKnife");
}

TEST_F(ShamrockBaking, EachRackTakesOnePanAndGivesItUpOnce) {
  playTo(2, 590);
  carry("cakePan3", justAbove("phit22"));
  EXPECT_EQ(fact("carried"), "dCakePan");
  app.tap(on("phit22"));
  settle();

  carry("cakePan4", on("phit22"));
  EXPECT_EQ(fact("carried"), "dCakePan");
  app.tap(nowhere);
  EXPECT_EQ(frame(), 592);
  EXPECT_TRUE(thing("cakePan4").visible);

  playTo(2, 604);
  // The second press falls on a rack already emptied. It must not count as the other pan, so the
  // frame stops at 605 and phit11 still glows.
  for (int press = 0; press < 2; ++press) {
    app.tap(on("phit22"));
    settle();
  }
  EXPECT_EQ(frame(), 605);
  EXPECT_TRUE(thing("phit11").glow);
}

TEST_F(ShamrockBaking, TheShelfGivesWayToTheOvenAndTheWindowStandsClearOfIt) {
  // The return type is spelled out because a lambda without one would return the layer by value.
  // The room is looked up afresh on each call, and a level without one throws, as there is no
  // layer to refer to.
  const auto roomLayer = [this](const std::string& name) -> const stage::Node& {
    for (const auto& child : level().children()) {
      if (const auto* room = dynamic_cast<const stage::Picture*>(child.get());
          room && room->info().name == "ShamrockCake/room") {
        return room->layer(name);
      }
    }
    throw std::logic_error("the level has no room");
  };
  // Mixing the cheesecake, with no appliance on the worktop.
  playTo(1, 19);
  app.tick();
  EXPECT_TRUE(roomLayer("shelf").visible);
  EXPECT_TRUE(roomLayer("window").visible);
  // Baking it: the oven stands where the shelf hangs, beside the window.
  playTo(1, 303);
  app.tick();
  EXPECT_FALSE(roomLayer("shelf").visible);
  EXPECT_TRUE(roomLayer("window").visible);
  EXPECT_FALSE(roomLayer("window").box().overlaps(thing("ovenDoor").layer("body").box()));
}

}  // namespace
