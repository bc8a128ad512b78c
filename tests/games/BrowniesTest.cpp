/*
 * Drives the Brownies game through presses and ticks and compares the frames, facts, volumes and
 * visible layers that result with fixed values. The screen tests written out here open a Visit and
 * jump with skipTo, feeding in made-up level results where a total is needed. The level tests
 * share a fixture: playTo brings a level to a stop, a frame that holds until the player acts or a
 * wait runs out, and the test then acts there. A frame that stays put therefore shows a press that
 * was refused, and a higher one a press that was taken. The expected frame numbers are tied to the
 * levels' timelines and must change with them.
 */
#include "kitchen/game/GameRoot.h"
#include "kitchen/props/Oven.h"
#include "tests/games/InLevel.h"
#include "tests/games/ScreenChecks.h"

namespace {

using stage::Point;
using stage::Rect;

const std::string game = "Brownies";
/// What level 4 keeps of its tray, and the layers of a square's six toppings.
const std::string servedTray = "served tray";
// The strings are looked up as layer names and also stand in the record of the served tray, so
// they must match letter for letter, "peacans" included, although the bowl is called pecanBowl.
constexpr std::array<const char*, 6> toppings{"walnuts", "candies", "almonds", "chips", "sprinkles", "peacans"};

// Makes one result for each entry, in order, so the length of the list is the number of levels
// ended. An entry of 20 becomes {1500, 20, 200}.
std::vector<kitchen::LevelResult> leftOver(const std::vector<int>& seconds) {
  std::vector<kitchen::LevelResult> results;
  results.reserve(seconds.size());
  for (const int left : seconds) results.push_back({1500, left, left * 10});
  return results;
}

TEST(BrowniesScreens, TheRatingIsAQuarterOfTheSummedSecondsLeft) {
  // The rows sit on both sides of each limit: 84 / 4 is 21 and gives frame 1, 83 / 4 falls short
  // of 21 and gives 2, 44 / 4 is 11 and still gives 2, 43 / 4 falls short of 11 and gives 3.
  // Pairing {84, 0, 0, 0} with four times 21 shows that only the sum counts, not how it is spread
  // over the levels.
  for (const auto& [seconds, rating] : std::vector<std::pair<std::vector<int>, int>>{{{84, 0, 0, 0}, 1},
                                                                                     {{21, 21, 21, 21}, 1},
                                                                                     {{83, 0, 0, 0}, 2},
                                                                                     {{11, 11, 11, 11}, 2},
                                                                                     {{43, 0, 0, 0}, 3},
                                                                                     {{0, 0, 0, 0}, 3}}) {
    Visit app(game);
    skipTo(app, "final", leftOver(seconds));
    app.tick(60);
    EXPECT_EQ(app.frame("finalPopup.rating"), rating) << "with a total of " << app.fact("total");
  }
}

TEST(BrowniesScreens, FourLevelsEndedAtNoughtScoreSixThousand) {
  Visit app(game);
  skipTo(app, "final", leftOver({0, 0, 0, 0}));
  app.tick(60);
  // With no seconds left, only the fixed 1500 of each result remains: 4 * 1500 = 6000.
  EXPECT_EQ(app.fact("total"), "6000");
}

TEST(BrowniesScreens, OneTunePlaysFromTheTitleToTheLastScorePanelAndTheFinalScreenHasItsOwn) {
  Visit app(game);
  EXPECT_EQ(app.audio.timesPlayed("brownies"), 1);
  skipTo(app, "recipe");
  skipTo(app, "title");
  skipTo(app, "score", leftOver({20, 20, 20, 20}));
  // The count must still be 1, since a restart on any of the screens passed would raise it. The
  // next check adds that the tune is also still sounding and was not merely left unrepeated.
  EXPECT_EQ(app.audio.timesPlayed("brownies"), 1);
  EXPECT_TRUE(app.audio.channel("brownies"));
  skipTo(app, "final", leftOver({20, 20, 20, 20}));
  EXPECT_EQ(app.audio.timesPlayed("win"), 1);
}

TEST(BrowniesScreens, VolumesCountSeventyAsFullAndTheMusicStopsThere) {
  Visit app(game);
  EXPECT_EQ(app.volume("brownies", 2), 70) << "the level music starts at 0.7 of its gain";
  app.click("soundBn");
  EXPECT_EQ(app.volume("brownies", 2), 0);
  app.click("soundBn");
  EXPECT_EQ(app.volume("brownies", 2), 70) << "80 is capped at 70 on the playing music";
  app.tap(app.at("btnRecipe"));
  app.click("btnBack");
  // 80 / 70 is 1.142..., hence 114. A newly played sound is not held to the cap that keeps the
  // running music at 70.
  EXPECT_EQ(app.volume("click", 3), 114) << "a click after the unmute plays at 80 over 70";
  skipTo(app, "final", leftOver({20, 20, 20, 20}));
  EXPECT_EQ(app.volume("win"), 100) << "a music started after the unmute plays at its full gain";
}

TEST(BrowniesScreens, TheRecipeShowsAllFivePages) { expectRecipePages(game, "next", 5); }

TEST(BrowniesScreens, TheRecipesLinkLeadsToTheMakersOtherGames) {
  expectLinks(game, {{"recipe", {{"vennix", "playMoreGames"}}}});
}

class BrowniesLevels : public InLevel {
 protected:
  BrowniesLevels() : InLevel(game) {}

  // No tick runs between the press and the release, nor after them. A test that expects the frame
  // to move must tick afterwards, while what the press changes at once can be read straight away.
  void tap(Point at) {
    app.press(at);
    app.release(at);
  }
  /// Ticks until the level stands on this frame.
  void reach(int target) {
    // Runs no tick if the level is already on the target. The limit of 400 ends the wait when the
    // frame never comes, and the assertion below then reports it. That assertion leaves only this
    // function, so the calling test goes on after a failure.
    for (int ticks = 0; frame() != target && ticks < 400; ++ticks) app.tick();
    ASSERT_EQ(frame(), target);
  }
  /// Takes what lies at `from` and puts it where `to` lies, and waits for the next stop.
  void moveOn(const std::string& from, const std::string& to, int next) {
    tap(on(from));
    // The tick lets the level take up the first tap before the second is given, and the target is
    // looked up only after it.
    app.tick();
    tap(on(to));
    reach(next);
  }
  // The pointers lead into the live scene and are owned by it, so use them before the scene
  // changes.
  std::vector<const stage::Picture*> squaresInSight() {
    std::vector<const stage::Picture*> found;
    collect(app.root(), found);
    return found;
  }

 private:
  static void collect(const stage::Node& node, std::vector<const stage::Picture*>& found) {
    // A hidden node ends the search for its whole branch, so a visible square under a hidden
    // parent is not counted. Only the visible flag is asked; a square with an alpha of 0 would
    // still be found.
    if (!node.visible) return;
    if (const auto* picture = dynamic_cast<const stage::Picture*>(&node);
        picture && picture->info().name == "Brownies/piece") {
      found.push_back(picture);
    }
    for (const auto& child : node.children()) collect(*child, found);
  }
};

TEST_F(BrowniesLevels, TheWaitsLastTheirTicks) {
  // The boil, the melting, the baking (which plays on with the tick that shows 00), the cooling (on the tick after
  // its 00) and the last wait, each counted from the tick that reaches it.
  for (const auto& [levelNumber, stop, ticks] :
       std::vector<std::tuple<int, int, int>>{{1, 170, 50}, {1, 250, 111}, {2, 99, 150}, {2, 114, 56}, {2, 115, 90}}) {
    // Each row plays to its stop anew, so the wait is counted from its beginning. The melting's
    // 111 is one more than the tick on which its "00" appears, the 110th.
    playTo(levelNumber, stop);
    EXPECT_EQ(ticksOn(stop), ticks) << "level " << levelNumber << ", frame " << stop;
  }
}

TEST_F(BrowniesLevels, EachCountShowsItsFiguresOnItsTicks) {
  // The tick of the stop, counted from the one that reaches it, and what the count shows then.
  struct Figures {
    int level;
    int stop;
    bool onTheOven;
    std::vector<std::pair<int, std::string>> shown;
  };
  for (const Figures& count :
       std::vector<Figures>{// The melting: "10" first, on the tenth tick, and "00" on the 110th.
                            {1, 250, false, {{9, ""}, {10, "10"}, {20, "09"}, {109, "01"}, {110, "00"}}},
                            // The bake, on the oven's display: "29" on the fifth tick, "00" on the 150th.
                            {2, 99, true, {{5, "29"}, {10, "28"}, {149, "01"}, {150, "00"}}},
                            // The cooling: "10" on the fifth tick, "00" on the 55th.
                            {2, 114, false, {{4, ""}, {5, "10"}, {10, "09"}, {54, "01"}, {55, "00"}}}}) {
    playTo(count.level, count.stop);
    // Reaching the stop is itself tick 1, so a first entry of 9 needs 8 more ticks, and going on
    // from 10 to 20 needs 10. The entries must be in rising order for these differences to be
    // positive.
    int tick = 1;
    for (const auto& [on, figures] : count.shown) {
      app.tick(on - tick);
      tick = on;
      // The bake's figures stand on the oven door and the others in the "count" fact. The cast to
      // a reference throws if the thing is not an Oven, so a wrong thing fails the test instead of
      // giving an empty text.
      const std::string shown =
          count.onTheOven ? dynamic_cast<kitchen::Oven&>(thing("ovenDoor")).display() : fact("count");
      EXPECT_EQ(shown, figures) << "level " << count.level << ", tick " << on;
      EXPECT_EQ(frame(), count.stop);
    }
  }
}

TEST_F(BrowniesLevels, TheCardAsksForMediumHeatOnTheFrameAfterTheBoil) {
  playTo(1, 170);
  // The boil lasts 50 ticks and playTo has used the first, so 49 more lead to the last tick on
  // frame 170. The single tick after that leaves the stop, and the card must change with it.
  app.tick(49);
  EXPECT_EQ(fact("hint"), "9");
  app.tick();
  EXPECT_NE(frame(), 170);
  EXPECT_EQ(fact("hint"), "10");
}

TEST_F(BrowniesLevels, EachLevelShowsItsFirstCardFromItsFirstFrame) {
  for (int levelNumber = 1; levelNumber <= 4; ++levelNumber) {
    playTo(levelNumber, 1);
    // Read without a tick after playTo, so a card that came up one frame late would fail.
    EXPECT_EQ(fact("hint"), "1") << "level " << levelNumber;
  }
}

TEST_F(BrowniesLevels, EachStirIsAPressOnTheBowlWhereTheWhiskStands) {
  for (const int stop : {254, 452, 652, 808}) {
    playTo(1, stop);
    // The bowl's foot, below the whisk.
    const Rect whisk = thing("whisk").toStage()(thing("whisk").touchBox());
    const Rect bowl = thing("heatBowl").toStage()(thing("heatBowl").touchBox());
    const Point foot{bowl.centre().x, bowl.bottom() - 4};
    // If the whisk's box covered the point too, the press could be answered by the whisk and would
    // say nothing about the bowl. The foot lies 4 above the bowl's lower edge, so it is still on
    // the bowl.
    ASSERT_FALSE(whisk.contains(foot));
    tap(foot);
    app.tick();
    EXPECT_EQ(frame(), stop + 1) << "frame " << stop;
  }
}

TEST_F(BrowniesLevels, ThePointerShowsAsTheSpoonOrTheSpatulaIsPutDown) {
  for (const auto& [levelNumber, stop, place] :
       std::vector<std::tuple<int, int, std::string>>{{1, 398, "heatBowl"}, {3, 110, "bowl"}, {4, 12, "tray"}}) {
    playTo(levelNumber, stop);
    const Rect target = thing(place).toStage()(thing(place).touchBox());
    // The copy hangs from the pointer, so that a pointer above the middle of the place lays the copy over it.
    for (int up = 0; up < 200 && !fact("carried").empty(); up += 10) {
      // Tries points from the centre upwards in steps of 10, at most 190 above it, and stops as
      // soon as nothing is carried. No tick runs in the loop, so the pointer checked below must
      // have come back with that very tap.
      tap({target.centre().x, target.centre().y - static_cast<float>(up)});
    }
    EXPECT_EQ(fact("carried"), "") << "level " << levelNumber;
    EXPECT_EQ(fact("pointer"), "shown") << "level " << levelNumber << ", on the press that puts it down";
  }
}

TEST_F(BrowniesLevels, TheOffSwitchStaysDownOnceItHasTurnedTheOvenOff) {
  playTo(2, 100);
  tap(on("ovenButton.offBtn"));
  app.tick(6);
  const stage::Node& lamp = thing("ovenButton").get("offBtn.lit");
  // Both conditions are needed: a lamp that is still visible but partly faded does not count as
  // lit. Six ticks have passed by now, so a brief flash on the press would not be enough.
  EXPECT_TRUE(lamp.visible && lamp.alpha == 1);
  EXPECT_FALSE(thing("ovenButton").get("onBtn.lit").visible) << "and the on switch is up again";
}

TEST_F(BrowniesLevels, EachStoveKnobTurnsOnlyAtItsOwnStop) {
  playTo(1, 130);
  kitchen::Thing& stove = thing("stove");
  const auto knob = [&stove](const char* name) { return stove.layer(name).box().centre(); };
  const Point on = knob("btnOn");
  const Point medium = knob("btnMed");
  const Point off = knob("btnOff");
  // The wrong knobs come first and the right one last, at the same stop. That the last tap moves
  // the level to 131 shows that the others were refused, not that the stop was deaf to every
  // press.
  tap(medium);
  tap(off);
  app.tick(5);
  EXPECT_EQ(frame(), 130);
  tap(on);
  app.tick();
  EXPECT_EQ(frame(), 131);
  playTo(1, 171);
  // The points were worked out at frame 130 and are plain values, so they serve here without
  // asking the stove again.
  tap(on);
  tap(off);
  app.tick(5);
  EXPECT_EQ(frame(), 171) << "only the medium knob turns the heat down";
}

TEST_F(BrowniesLevels, OnLightsTheOnAndOffKnobsMediumAllThreeAndOffNone) {
  // Gives one figure for each knob in the order on, medium, off: '2' for fully lit, '1' for
  // anything less. "212" thus means on and off lit, medium dark. The stove is looked up on each
  // call, so the lambda may be used after every new playTo.
  const auto lit = [this] {
    std::string looks;
    for (const char* knob : {"litOn", "litMed", "litOff"}) {
      const stage::Node& layer = thing("stove").layer(knob);
      looks += layer.visible && layer.alpha == 1 ? '2' : '1';
    }
    return looks;
  };
  for (const auto& [stop, knob, looks] : std::vector<std::tuple<int, const char*, std::string>>{
           {130, "btnOn", "212"}, {171, "btnMed", "222"}, {300, "btnOff", "111"}}) {
    playTo(1, stop);
    tap(thing("stove").layer(knob).box().centre());
    app.tick();
    EXPECT_EQ(lit(), looks) << "on the tick after " << knob;
  }
}

TEST_F(BrowniesLevels, ASquareGoesToTheFirstEmptyPlaceThatItsCopyOverlapsWhereverThePointerIs) {
  playTo(4, 106);
  moveOn("tray.c1.b1", "plate.s1", 108);
  const stage::Rect first = thing("plate.s1").box();
  const stage::Rect second = thing("plate.s2").box();
  const stage::Rect third = thing("plate.s3").box();
  tap(on("tray.c2.b2"));
  app.tick();
  // At the place's far corner, away from its neighbours.
  tap({first.x + 2, first.y + 2});
  // Taking a square moves the level one frame, from 108 to 109, and laying it moves it on to 110.
  // Staying on 109 thus means that the square is still carried.
  app.tick(3);
  EXPECT_EQ(frame(), 109) << "over the filled place alone, the square stays in the hand";
  EXPECT_EQ(fact("carried"), "Dbrownie");

  tap({first.right() - 2, first.centre().y});
  reach(110);
  EXPECT_EQ(fact("carried"), "") << "with the pointer on the filled place, the copy over the empty one fills it";

  tap(on("tray.c3.b3"));
  app.tick();
  // The pointer is halfway between the second place, filled by now, and the third. The copy
  // reaches over both, and the square must pass over the filled one and go to the third.
  tap({(second.right() + third.x) / 2, second.centre().y});
  reach(112);
  EXPECT_EQ(fact("carried"), "") << "with the pointer in the gap, the copy over a filled and an empty place";
}

TEST_F(BrowniesLevels, TheOvenSwitchesActOnceAndTheDoorStillWaits) {
  playTo(2, 100);
  // The switches' points are taken at stop 100, where the off switch is awaited, and pressed at
  // stop 111, where the door is.
  const Point offSwitch = on("ovenButton.offBtn");
  const Point onSwitch = on("ovenButton.onBtn");
  playTo(2, 111);
  tap(offSwitch);
  tap(onSwitch);
  app.tick(10);
  EXPECT_EQ(frame(), 111) << "the door still waits to be opened";
}

TEST_F(BrowniesLevels, TheToggleTakesNoClicksWhileAScoopWaitsAndWorksWhileItPlays) {
  const Point toggle{762, 40};
  playTo(3, 50);
  auto& root = *player::findFirst<kitchen::GameRoot>(app.root());
  tap(toggle);
  EXPECT_FALSE(root.snd().soundOff()) << "the pour waits with the toggle locked";
  tap(on("bowl"));
  app.tick();
  ASSERT_EQ(frame(), 51);
  // The same point as the refused tap above. That it works now shows that the first tap failed
  // because of the lock and not because it missed the toggle.
  tap(toggle);
  EXPECT_TRUE(root.snd().soundOff());
}

TEST_F(BrowniesLevels, TheToggleTakesNoClicksWhileTheSpatulaWaits) {
  playTo(4, 11);
  auto& root = *player::findFirst<kitchen::GameRoot>(app.root());
  tap({762, 40});
  EXPECT_FALSE(root.snd().soundOff()) << "the spatula waits at the frosting";
}

TEST_F(BrowniesLevels, TheToggleIsLockedOnlyWhileAScoopOrAPourWaits) {
  // Locked at the spoon's and the spatula's stops up to the last put, which in the batter is free; free while a thing
  // is carried to an ordinary put.
  for (const auto& [levelNumber, stop, locked] : std::vector<std::tuple<int, int, bool>>{{1, 11, false},
                                                                                         {1, 348, true},
                                                                                         {1, 370, true},
                                                                                         {1, 384, true},
                                                                                         {1, 398, false},
                                                                                         {3, 32, true},
                                                                                         {3, 94, true},
                                                                                         {3, 110, true},
                                                                                         {4, 12, true},
                                                                                         {4, 51, false}}) {
    playTo(levelNumber, stop);
    auto& root = *player::findFirst<kitchen::GameRoot>(app.root());
    // The state before the tap is noted and compared, since a free toggle flips it either way. The
    // row then holds whether the sound was on or off when its stop was reached.
    const bool wasOff = root.snd().soundOff();
    tap({762, 40});
    EXPECT_EQ(root.snd().soundOff() == wasOff, locked) << "level " << levelNumber << ", frame " << stop;
    // Free or locked, a tap on the toggle must not count as the action that the stop waits for.
    EXPECT_EQ(frame(), stop);
  }
}

TEST_F(BrowniesLevels, TheOvenIsSetToThirtyByThreeThenNoughtAlone) {
  playTo(2, 97);
  // Nought first, another figure, and three twice: the display shows 3, and only the nought after it sets 30.
  for (const char* key : {"zero", "five", "three", "three"}) {
    tap(on(std::string("ovenButton.") + key));
    app.tick(6);
  }
  // Were every key simply added, the display would now read 0533. It holds a lone 3, and the level
  // has not moved.
  EXPECT_EQ(frame(), 97);
  EXPECT_EQ(dynamic_cast<kitchen::Oven&>(thing("ovenDoor")).display(), "3");
  tap(on("ovenButton.zero"));
  app.tick();
  EXPECT_EQ(frame(), 98);
  EXPECT_EQ(dynamic_cast<kitchen::Oven&>(thing("ovenDoor")).display(), "30");
}

TEST_F(BrowniesLevels, ASquareIsTakenOnlyFromWhereOneStillStands) {
  playTo(4, 106);
  const Rect first = thing("tray.c1.b1").toStage()(thing("tray.c1.b1").touchBox());
  const Rect second = thing("tray.c2.b2").toStage()(thing("tray.c2.b2").touchBox());
  ASSERT_LE(first.right(), second.x) << "the squares stand apart, so that a finger takes the one it is on";
  // Only 4 inside the edge that faces the second square, where a choice by nearness or by a wider
  // box could take the wrong one.
  tap({first.right() - 4, first.centre().y});
  app.tick();
  EXPECT_EQ(fact("carried"), "Dbrownie");
  EXPECT_FALSE(thing("tray.c1.b1").visible) << "the square under the finger is taken";
  EXPECT_TRUE(thing("tray.c2.b2").visible);
  tap(on("plate.s1"));
  reach(108);
  // Uses the box measured while the square still stood, as the square itself is hidden by now.
  tap({first.x + 4, first.centre().y});
  app.tick(3);
  EXPECT_EQ(fact("carried"), "") << "where the first square stood, nothing is taken";
  EXPECT_EQ(frame(), 108);
}

TEST_F(BrowniesLevels, TheFinalScreenShowsTheTrayWithEachSquareWherePutAndThreeLeftPlain) {
  playTo(4, 106);
  // Squares 9, 8, 7, 1, 2 and 3 to the plate's places from the last; 4, 5 and 6 stay on the tray.
  const std::array<int, 6> taken{9, 8, 7, 1, 2, 3};
  for (size_t move = 0; move < taken.size(); ++move) {
    // The first round takes tray.c9.b9 to plate.s6 and ends on frame 108; the last takes
    // tray.c3.b3 to plate.s1 and ends on 118.
    const std::string square = std::to_string(taken.at(move));
    std::string path = "tray.c" + square;
    path += ".b" + square;
    moveOn(path, "plate.s" + std::to_string(6 - move), static_cast<int>(108 + 2 * move));
  }
  reach(146);
  // A topping put on a square that has one already stays in the hand.
  const std::array<const char*, 6> bowls{"walnutBowl", "candyBowl",    "almondBowl",
                                         "chipBowl",   "sprinkleBowl", "pecanBowl"};
  const std::array<int, 6> toppedPlace{2, 4, 6, 1, 3, 5};
  for (size_t topping = 0; topping < bowls.size(); ++topping) {
    tap(on(bowls.at(topping)));
    app.tick();
    // The walnuts, topping 0, go on place 2, so from the next topping on that place is filled and
    // each is tried there first. Taking topping 1 leads from frame 168 to 169, which is 147 + 22,
    // and the refused put must leave it there.
    if (topping > 0) {
      tap(on("plate.s2"));
      app.tick(30);
      EXPECT_EQ(frame(), 147 + 22 * static_cast<int>(topping)) << "the walnut square takes no second topping";
    }
    tap(on("plate.s" + std::to_string(toppedPlace.at(topping))));
    // Each topping ends 22 frames after the one before, at 168, 190 and so on; the last leads to
    // 296 instead, where the serving starts.
    reach(topping + 1 < bowls.size() ? 146 + 22 * static_cast<int>(topping + 1) : 296);
  }
  // Served: the square of place n of the plate to serving place 7 - n.
  for (int serve = 0; serve < 6; ++serve) {
    moveOn("onPlate" + std::to_string(serve + 1), "tray.t" + std::to_string(6 - serve),
           serve < 5 ? 298 + 2 * serve : 308);
  }
  // No more input is given; the game has to reach the final screen by itself. The limit keeps a
  // game that never gets there from looping for ever, and the next line reports it.
  for (int steps = 0; steps < 3000 && fact("screen") != "final"; ++steps) player.step();
  ASSERT_EQ(fact("screen"), "final");
  app.tick(30);

  const auto& root = *player::findFirst<kitchen::GameRoot>(app.root());
  const auto& kept = root.progress().placings.at(servedTray);
  std::map<std::string, std::string> standing;
  // Keyed by the spot, so the order in which the squares were recorded does not matter. A later
  // placing on the same spot would replace the earlier one.
  for (const kitchen::Placing& placing : kept) standing[placing.spot] = placing.what;
  // Place n of the plate got topping k where toppedPlace[k] is n, and went to serving place 7 - n.
  const std::map<std::string, std::string> expected{{"c4", "b4"},      {"c5", "b5"},      {"c6", "b6"},
                                                    {"t6", "chips"},   {"t5", "walnuts"}, {"t4", "sprinkles"},
                                                    {"t3", "candies"}, {"t2", "peacans"}, {"t1", "almonds"}};
  // The walnuts, for example, went on place 2 of the plate and so to serving place 7 - 2, which is
  // t5. The squares left on the tray are recorded under their own places, c4 to c6.
  EXPECT_EQ(standing, expected);

  // The record was checked above; from here on it is what the final screen draws. Each square may
  // show one topping at most, and exactly three must show none.
  const std::vector<const stage::Picture*> squares = squaresInSight();
  ASSERT_EQ(squares.size(), 9U) << "the three plain squares and the six served";
  int plain = 0;
  for (const stage::Picture* square : squares) {
    int shown = 0;
    for (const char* topping : toppings) shown += square->layer(topping).visible ? 1 : 0;
    EXPECT_LE(shown, 1);
    plain += shown == 0 ? 1 : 0;
  }
  EXPECT_EQ(plain, 3);
}

}  // namespace
