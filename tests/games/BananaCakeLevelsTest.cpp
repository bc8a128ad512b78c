#include "tests/games/InLevel.h"

#include "kitchen/game/GameRoot.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/Vessel.h"

namespace {

using stage::Point;

class BananaCakeLevels : public InLevel {
 protected:
  BananaCakeLevels() : InLevel("BananaCake") {}

  /// How loud a recording is asked to play, as the table's volume times its gain; 0 if it is not playing.
  float volume(const std::string& file) {
    const auto channel = app.audio.channel(file);
    return channel ? channel->volume : 0;
  }
  kitchen::Oven& oven() { return dynamic_cast<kitchen::Oven&>(thing("ovenDoor")); }

  /// Rubs the first bowl, and then presses the mixer on: it is heard unless the game is muted.
  void rubThenMix(bool muted) {
    playTo(1, 12);
    if (muted) player::findFirst<kitchen::GameRoot>(app.root())->toggleSound(true);
    playTo(1, 103);
    const Point bowl = on("bowl1");
    app.move(bowl + Point{10, 10});
    app.tick(40);
    EXPECT_EQ(frame(), 103) << "a move with the button up is no rub";
    EXPECT_EQ(volume("mixing"), 0);
    app.press(bowl);
    app.move(bowl + Point{12, 8});
    EXPECT_EQ(volume("mixing") > 0, !muted);
    app.tick(10);
    app.release(bowl);
    EXPECT_EQ(volume("mixing"), 0);
    app.tick(40);
    EXPECT_EQ(frame(), 103) << "let up over the bowl, the whisk rests";

    app.press(bowl);
    app.move(bowl - Point{12, 8});
    app.release({400, 200});
    app.tick(30);
    EXPECT_GT(frame(), 103) << "36 ticks of rubbing in all, though let up beside the bowl";

    playTo(1, 198);
    app.tap(level().offer().spots.front().area.centre());
    app.tick(3);
    ASSERT_TRUE(app.audio.channel("mixer"));
    EXPECT_EQ(volume("mixer") > 0, !muted);
  }
};

TEST_F(BananaCakeLevels, NothingIsArmedInTheOpeningAndADropCountsByTheCarriedCopy) {
  playTo(1, 4);
  app.press(on("flour"));
  EXPECT_EQ(fact("carried"), "");
  app.release(on("flour"));

  playTo(1, 12);
  const Point flour = on("flour");
  app.press(flour);
  EXPECT_EQ(frame(), 13);
  app.move({400, 200});
  app.release({400, 200});
  EXPECT_EQ(frame(), 12) << "a miss takes the flour back, at no cost";

  app.press(flour);
  // The pointer is above the bowl, but the sack that hangs from it is over it.
  const Point aboveTheBowl = thing("bowl1").toStage()(thing("bowl1").touchBox().at(0.5, 0)) - Point{0, 20};
  app.move(aboveTheBowl);
  app.release(aboveTheBowl);
  EXPECT_EQ(fact("carried"), "");
  app.tick();
  EXPECT_GT(frame(), 13);
}

TEST_F(BananaCakeLevels, TheWhiskFollowsTheRubAndLeavesWhatSoundsNextAudible) { rubThenMix(false); }

TEST_F(BananaCakeLevels, AMutedRubStaysSilentAndSoDoesTheMixer) { rubThenMix(true); }

TEST_F(BananaCakeLevels, TheWalnutsStayInTheBatterFromTheBowlIntoThePan) {
  const auto hasPieces = [this](const std::string& path) {
    return dynamic_cast<kitchen::Vessel&>(thing(path)).food().hasPieces();
  };
  playTo(1, 541);
  EXPECT_FALSE(hasPieces("bowl2"));
  playTo(1, 555);
  EXPECT_TRUE(hasPieces("bowl2"));
  playTo(2, 74);
  EXPECT_TRUE(hasPieces("cakePan"));
}

TEST_F(BananaCakeLevels, TheOvenIsSetTo30AndCountsTheBakeInTicks) {
  playTo(2, 84);
  for (const char* key : {"ovenButton.zero", "ovenButton.onBtn"}) app.tap(on(key));
  app.tick();
  EXPECT_EQ(frame(), 84);
  app.tap(on("ovenButton.three"));
  app.tick(8);
  for (const char* key : {"ovenButton.three", "ovenButton.five", "ovenButton.offBtn"}) app.tap(on(key));
  app.tick(8);
  EXPECT_EQ(frame(), 85);
  EXPECT_EQ(display(), "3");
  app.tap(on("ovenButton.zero"));
  app.tick(8);
  EXPECT_EQ(display(), "30");
  app.tap(on("ovenButton.onBtn"));
  app.tick();
  ASSERT_EQ(frame(), 87);

  const std::map<int, std::string> shown{{0, "30"}, {4, "29"}, {84, "09"}, {120, "00"}};
  for (int ticks = 0; ticks < 124; ++ticks) {
    if (shown.contains(ticks)) {
      EXPECT_EQ(oven().display(), shown.at(ticks)) << "after " << ticks << " ticks";
    }
    EXPECT_EQ(frame(), 87);
    app.tick();
  }
  app.tick();
  EXPECT_EQ(frame(), 88);
}

TEST_F(BananaCakeLevels, TakingTheCakeOutAndSettingItDownHaveCardsOfTheirOwn) {
  playTo(2, 101);
  EXPECT_EQ(fact("hint"), "11");
  app.press(on("cakePan"));
  EXPECT_EQ(frame(), 102);
  EXPECT_EQ(fact("hint"), "12");
  app.release({60, 200});
  EXPECT_EQ(fact("hint"), "11") << "a miss goes back to the take's card";
}

TEST_F(BananaCakeLevels, TheCakeCoolsForEightyTicks) {
  playTo(2, 104);
  EXPECT_NEAR(ticksOn(104), 80, 1);
}

TEST_F(BananaCakeLevels, TheFrostingMixerIsLeftRunningInTheBowlAfterItsSoundStops) {
  playTo(3, 97);
  app.tap(level().offer().spots.front().area.centre());
  for (; frame() < 153; app.tick()) {
    const bool sounding = frame() > 98 && frame() < 137;
    ASSERT_TRUE(!sounding || app.audio.channel("mixer")) << "on frame " << frame();
  }
  EXPECT_FALSE(app.audio.channel("mixer"));
  EXPECT_EQ(thing("blender").holder(), &thing("bowl"));
  EXPECT_GT(thing("blender").layer("switch").y, 0) << "switched on";
}

TEST_F(BananaCakeLevels, TheSpatulaIsPutDownAsSoonAsTheLastPassEnds) {
  const auto knife = [this] { return thing("knife").toStage()(Point{0, 0}); };
  playTo(4, 104);
  const Point afterThePass = knife();
  app.tick(3);
  EXPECT_GT((knife() - afterThePass).length(), 5) << "it does not hang beside the cake";
  app.tick(8);
  EXPECT_LT((knife() - Point{640, 400}).length(), 1) << "back where it was taken from, before the piping bag comes";
  EXPECT_LT(frame(), 119);
}

TEST_F(BananaCakeLevels, ThePointerStaysHiddenFromTheSecondScoopToTheLastPass) {
  const auto cursor = [this] { return app.stage().pointer().cursor(); };
  playTo(4, 31);
  app.move({60, 200});
  EXPECT_EQ(cursor(), stage::Cursor::hand) << "while the cake is frosted, the hand shows over the whole level";
  playTo(4, 55);
  app.tap(level().offer().spots.front().area.centre());
  for (; frame() < 81; app.tick()) ASSERT_EQ(cursor(), stage::Cursor::hidden) << "on frame " << frame();
  app.tap(level().offer().spots.front().area.centre());
  app.tick(2);
  EXPECT_GE(frame(), 82);
  EXPECT_EQ(cursor(), stage::Cursor::hand);
  playTo(4, 119);
  app.move({60, 200});
  EXPECT_EQ(cursor(), stage::Cursor::arrow);
}

}  // namespace
