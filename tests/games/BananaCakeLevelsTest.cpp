#include "tests/games/Picks.h"

#include "kitchen/game/GameRoot.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/Vessel.h"

namespace {

using stage::Point;
using stage::Rect;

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

using picks::At;
using picks::Gesture;

class BananaCakeFingers : public picks::Fingers<BananaCakeLevels> {
 public:
  /// Takes the first armed thing, and lets it go where `to` says once its target is armed.
  void takeAndLetGo(const std::function<std::optional<Point>(const Rect& target)>& to, bool copyOver) {
    act(Gesture::pressOnly, At::inside);
    app.tick();
    const Rect target = level().offer().spots.front().area;
    const std::optional<Point> at = to(target);
    ASSERT_TRUE(at) << "the copy reaches over no edge of the target";
    ASSERT_EQ(copyAt(*at).overlaps(target), copyOver);
    act(Gesture::releaseOnly, *at);
  }
  Rect copyAt(Point at) { return level().hand().copyBox().moved(at - app.stage().pointer().position()); }

  /// Just outside the target, on the side where the carried copy, moved there, still lies over its edge.
  std::optional<Point> copyOverEdgeOf(const Rect& target) {
    const Point centre = target.centre();
    for (const Point at : {Point{centre.x, target.y - 3}, Point{centre.x, target.bottom() + 3},
                           Point{target.x - 3, centre.y}, Point{target.right() + 3, centre.y}}) {
      if (copyAt(at).overlaps(target) && !target.contains(at)) return at;
    }
    return {};
  }
};

using Pick = PickIn<BananaCakeFingers>;

void PrintTo(const Pick& pick, std::ostream* out) { *out << "level " << pick.level << " frame " << pick.frame; }

// What the player does at a stop. A take is judged by the pointer on the item, a drop by the carried copy over the
// target wherever the pointer is, and a press by the pointer on the target, on the press itself.
/// Presses on the item and holds the button down.
const std::function<void(BananaCakeFingers&)> take = [](BananaCakeFingers& t) {
  t.act(Gesture::pressOnly, At::inside);
};
/// Presses on the target and holds the button down.
const std::function<void(BananaCakeFingers&)> press = take;
/// Presses beside the target.
const std::function<void(BananaCakeFingers&)> pressBeside = [](BananaCakeFingers& t) { t.act(Gesture::tap, At::away); };
/// Takes the item and lets it go far from the target.
const std::function<void(BananaCakeFingers&)> dropAway = [](BananaCakeFingers& t) {
  t.takeAndLetGo([](const Rect&) { return std::optional<Point>{BananaCakeFingers::farAway}; }, false);
};
/// Takes the item and lets it go with the pointer just outside the target, the copy over its edge.
const std::function<void(BananaCakeFingers&)> dropCopyOver = [](BananaCakeFingers& t) {
  t.takeAndLetGo([&t](const Rect& target) { return t.copyOverEdgeOf(target); }, true);
};

class BananaCakePicks : public PickTable<BananaCakeFingers> {};

// No level earns points before its end, and nothing glows in this game.
TEST_P(BananaCakePicks, AreJudgedByThePointerOrTheCopyAsTheLevelsSay) { judge(); }

INSTANTIATE_TEST_SUITE_P(
    Batter, BananaCakePicks,
    testing::Values(
        Pick{"", 1, 12, take, 13, 1, 0, "Dflour", "hidden", ""}, Pick{"", 1, 12, dropAway, 12, 1, 0, "", "shown", ""},
        Pick{"", 1, 12, dropCopyOver, 14, 1, 0, "", "shown", ""},
        Pick{"", 1, 41, pressBeside, 41, 2, 0, "", "shown", ""}, Pick{"", 1, 41, press, 42, 3, 0, "", "shown", ""},
        Pick{"", 1, 42, dropAway, 42, 3, 0, "", "shown", ""}, Pick{"", 1, 42, dropCopyOver, 44, 3, 0, "", "shown", ""},
        // The spoon of soda is carried with the pointer hidden, and the pointer shows once it is poured.
        Pick{"", 1, 55, pressBeside, 55, 4, 0, "Dspoon", "hidden", ""},
        Pick{"", 1, 55, press, 56, 4, 0, "", "shown", ""}, Pick{"", 1, 198, press, 199, 10, 0, "", "shown", ""},
        Pick{"", 1, 539, dropCopyOver, 541, 19, 0, "", "shown", ""}));

INSTANTIATE_TEST_SUITE_P(Oven, BananaCakePicks,
                         testing::Values(Pick{"", 2, 9, take, 10, 1, 0, "Dspoon", "hidden", ""},
                                         Pick{"", 2, 29, dropCopyOver, 31, 2, 0, "", "shown", ""},
                                         Pick{"", 2, 74, pressBeside, 74, 3, 0, "", "shown", ""},
                                         Pick{"", 2, 74, press, 75, 4, 0, "", "shown", ""},
                                         Pick{"", 2, 101, take, 102, 12, 0, "Dcaketin", "hidden", ""},
                                         Pick{"", 2, 101, dropAway, 101, 11, 0, "", "shown", ""},
                                         Pick{"", 2, 101, dropCopyOver, 103, 12, 0, "", "shown", ""}));

INSTANTIATE_TEST_SUITE_P(Frosting, BananaCakePicks,
                         testing::Values(Pick{"", 3, 10, press, 11, 2, 0, "", "shown", ""},
                                         Pick{"", 3, 11, dropAway, 11, 2, 0, "", "shown", ""},
                                         Pick{"", 3, 68, dropCopyOver, 70, 5, 0, "", "shown", ""},
                                         Pick{"", 3, 97, pressBeside, 97, 6, 0, "", "shown", ""},
                                         Pick{"", 3, 97, press, 98, 6, 0, "", "shown", ""}));

INSTANTIATE_TEST_SUITE_P(
    Toppings, BananaCakePicks,
    testing::Values(Pick{"", 4, 12, take, 13, 1, 0, "Dknife", "hidden", ""},
                    Pick{"", 4, 12, dropAway, 12, 1, 0, "", "shown", ""},
                    // The spatula waits at the pointer, which is hidden until it has been pressed on the cake.
                    Pick{"", 4, 30, pressBeside, 30, 2, 0, "Dknife", "hidden", ""},
                    Pick{"", 4, 30, press, 31, 2, 0, "", "shown", ""},
                    // From the second scoop the pointer stays hidden until the last pass.
                    Pick{"", 4, 55, press, 56, 3, 0, "", "hidden", ""},
                    Pick{"", 4, 119, dropCopyOver, 121, 5, 0, "", "shown", ""},
                    Pick{"", 4, 196, dropAway, 196, 7, 0, "", "shown", ""},
                    Pick{"", 4, 196, dropCopyOver, 198, 8, 0, "", "shown", ""}));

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

TEST_F(BananaCakeLevels, TheBakingSodaIsNamedWhileItsSpoonIsCarried) {
  playTo(1, 42);
  app.press(on("spoon"));
  app.tick();
  app.move(on("bSoda") + Point{1, 1});
  EXPECT_EQ(fact("tooltip"), "Baking soda") << "the empty spoon lets the pointer through to the jar";
  app.move({700, 100});
  EXPECT_EQ(fact("tooltip"), "");
  app.move(on("bSoda"));
  app.release(on("bSoda"));

  playTo(1, 55);
  app.move(on("bowl1"));
  app.move(on("bowl1") + Point{2, 3});
  EXPECT_EQ(fact("tooltip"), "Baking soda") << "and to the bowl, as the soda is carried there";

  playTo(1, 101);
  app.press(on("whisk"));
  app.tick();
  app.move(on("bowl1"));
  app.move(on("bowl1") + Point{2, 3});
  EXPECT_EQ(fact("tooltip"), "") << "what else is carried hides what lies under it";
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

  // The tick that reaches the bake is the first that its count counts, and the 124th moves the level on.
  const std::map<int, std::string> shown{{1, "30"}, {3, "30"}, {4, "29"}, {84, "09"}, {120, "00"}};
  for (int ticks = 1; ticks <= 124; ++ticks) {
    if (shown.contains(ticks)) {
      EXPECT_EQ(oven().display(), shown.at(ticks)) << "after " << ticks << " ticks";
    }
    EXPECT_EQ(frame(), 87) << "after " << ticks << " ticks";
    app.tick();
  }
  EXPECT_EQ(frame(), 88);

  const auto lit = [this](const std::string& lamp) {
    const stage::Node& layer = thing("ovenButton").get(lamp + ".lit");
    return layer.visible && layer.alpha > 0.5F;
  };
  EXPECT_TRUE(lit("onBtn"));
  EXPECT_FALSE(lit("offBtn"));
  app.tap(on("ovenButton.offBtn"));
  app.tick();
  EXPECT_TRUE(lit("offBtn")) << "the off switch stays down";
  app.tick(5);
  EXPECT_FALSE(lit("onBtn")) << "and the on switch springs back";
  EXPECT_TRUE(lit("offBtn"));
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
  // The tick that reaches it is the first of the eighty.
  EXPECT_EQ(ticksOn(104), 80);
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
