#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Spatula.h"
#include "kitchen/props/Vessel.h"
#include "stage/Picture.h"
#include "tests/games/InLevel.h"
#include "tests/games/ScreenChecks.h"

namespace {

using stage::Point;

const std::string game = "KiteCake";

/// Far from every bowl, bottle and tool.
constexpr Point nowhere{400, 200};

TEST(KiteCakeScreens, TheRatingGoesByTheTotalAbove9000AndFrom8000) {
  expectRatings(game, {{{{9001, 0, 0}, {}}, 1},
                       {{{9000, 0, 0}, {}}, 2},
                       {{{7000, 40, 1000}, {}}, 2},
                       {{{7999, 0, 0}, {}}, 3},
                       {{{1800, 10, 150}, {1200, 0, 0}, {2200, 0, 0}, {2000, 0, 0}}, 3}});
}

TEST(KiteCakeScreens, LinksOpenTheirPages) {
  expectLinks(game, {{"recipe", {{"button_FB", "socialPage"}, {"vennix", "portal"}}},
                     {"instructions", {{"button_FB", "socialPage"}, {"googlePlayBtn", "storePageA"}}}});
}

TEST(KiteCakeScreens, RecipeLooksPressedUnderAPressThatBeganElsewhere) {
  Visit app(game);
  app.press({5, 5});
  app.move(app.at("btnRecipe"));
  app.tick();
  EXPECT_EQ(app.frame("btnRecipe"), 2);
  app.move({5, 5});
  app.tick();
  EXPECT_EQ(app.frame("btnRecipe"), 1);
  app.release(app.at("btnRecipe"));
  EXPECT_EQ(app.fact("screen"), "title");
}

TEST(KiteCakeScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 6); }

class KiteLevels : public InLevel {
 protected:
  KiteLevels() : InLevel(game) {}

  stage::Colour colourIn(const std::string& path) { return dynamic_cast<kitchen::Vessel&>(thing(path)).food().colour; }
  int points() { return std::stoi(fact("points")); }
  void settle() { app.tick(60); }
};

/// A gesture and what it must give: the points it adds, the frame it leaves the level on, what is then in the hand
/// ("" for nothing) and whether the pointer shows.
struct Gesture {
  const char* what;
  int frame;
  /// What is taken there first, if anything, for a gesture at the drop that follows.
  const char* taken;
  std::function<void(harness::App&, Point)> act;
  /// Where it acts: the middle of this thing as the level stands at `frame`, or far from all if "", moved by
  /// `offset`.
  const char* on;
  Point offset;
  int points;
  int frameAfter;
  const char* carried;
  const char* pointer;
};

/// What the level shows of each gesture, played from the frame with nothing else done.
class KiteGestures : public KiteLevels {
 protected:
  /// The middle of the hit area armed under that name, or else of the thing.
  Point at(const std::string& name) {
    const std::string armed = ";" + fact("armed");
    const size_t found = armed.find(";" + name + ":");
    if (found == std::string::npos) return on(name);
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::sscanf(armed.c_str() + found + name.size() + 2, "%f,%f,%f,%f", &x, &y, &width, &height);
    return {x + width / 2, y + height / 2};
  }

  void expectEach(int levelNumber, const std::vector<Gesture>& gestures) {
    for (const Gesture& gesture : gestures) {
      SCOPED_TRACE(gesture.what);
      playTo(levelNumber, gesture.frame);
      const int before = points();
      if (const std::string taken = gesture.taken; !taken.empty()) {
        app.press(on(taken));
        app.tick();
      }
      const std::string target = gesture.on;
      gesture.act(app, (target.empty() ? nowhere : at(target)) + gesture.offset);
      app.tick();
      EXPECT_EQ(points() - before, gesture.points);
      EXPECT_EQ(frame(), gesture.frameAfter);
      EXPECT_EQ(fact("carried"), gesture.carried);
      EXPECT_EQ(fact("pointer"), gesture.pointer);
    }
  }
};

void pressAt(harness::App& app, Point at) {
  app.move(at);
  app.press(at);
}
void pressAndLetGoAt(harness::App& app, Point at) {
  pressAt(app, at);
  app.release(at);
}
void releaseAt(harness::App& app, Point at) {
  app.move(at);
  app.release(at);
}
/// A finger that carries the tool onto the target and lifts there.
void pressAwayLetGoAt(harness::App& app, Point at) {
  pressAt(app, nowhere);
  releaseAt(app, at);
}

TEST_F(KiteGestures, LevelOneDropsGoByTheCopyOverTheBowlAndAMissPutsTheThingBack) {
  // Each row plays on from where the one before left the level.
  expectEach(1, {
                    {"away from the bowl", 6, "b1", releaseAt, "", {}, 0, 6, "", "shown"},
                    // The butter's copy, held by its middle, still reaches the bowl's rim.
                    {"over the bowl's left, the pointer outside",
                     6,
                     "b1",
                     releaseAt,
                     "mixingBowl",
                     {-130, -20},
                     100,
                     8,
                     "",
                     "shown"},
                });
}

TEST_F(KiteGestures, LevelTwoDoorOpensOnThePressAndThePanGoesBackFromAMiss) {
  expectEach(2, {
                    {"the door pressed, not yet let go", 15, "", pressAt, "oven.outLine", {}, 100, 16, "", "shown"},
                    {"the pan let go away from the oven", 16, "cakePan", releaseAt, "", {-300, 0}, 0, 16, "", "shown"},
                });
  EXPECT_EQ(fact("hint"), "3");
}

TEST_F(KiteGestures, LevelThreeIcingGoesByThePressOnABowlAndTheColoursAndSpatulaByThePointer) {
  expectEach(
      3,
      {
          {"the loaded spatula pressed away from both bowls", 182, "", pressAt, "", {}, 0, 182, "dSpatula", "hidden"},
          {"let go away from both bowls", 182, "", pressAndLetGoAt, "", {}, 0, 182, "dSpatula", "hidden"},
          {"pressed away, let go on the first bowl",
           182,
           "",
           pressAwayLetGoAt,
           "phit1",
           {},
           0,
           182,
           "dSpatula",
           "hidden"},
          {"pressed on the first bowl", 182, "", pressAt, "phit1", {}, 100, 182, "", "shown"},
          // The player chooses green first, and it is carried at frame 195.
          {"copy over a bowl, pointer above", 195, "", releaseAt, "phit1", {0, -50}, 0, 195, "dgColor", "hidden"},
          {"the colour let go away from both bowls", 195, "", releaseAt, "", {}, 0, 194, "", "shown"},
          {"the colour let go on the first bowl", 195, "", releaseAt, "phit1", {}, 100, 195, "", "shown"},
          {"the spatula let go away from both colours", 212, "", releaseAt, "", {}, 0, 211, "", "shown"},
          {"the spatula, back in the hand, let go away", 215, "", releaseAt, "", {}, 0, 215, "dSpatula", "hidden"},
          {"on the bowl already stirred", 215, "", releaseAt, "phit1", {}, 0, 215, "dSpatula", "hidden"},
      });
}

TEST_F(KiteLevels, LevelThreeLaysTheSmallGlowOnPlacesToChooseAndTheLargeOnBottlesTheLastColourAndTheSpatulasPlaces) {
  // This game's level glow is the small one, and the glow of one of several the large.
  const std::string small = "level";
  const std::string large = "choice";
  // The player takes the first of each choice: the first bowl, green, then the first coloured bowl.
  const std::vector<std::tuple<int, std::string, std::string>> frames{
      {182, "phit1:" + small + ";phit2:" + small, "12"},
      {185, "phit2:" + small, "14"},
      {193, "colours.seat.pColor:" + small + ";colours.seat.gColor:" + small, "15"},
      {194, "colours.seat.gColor:" + large, "15"},
      {195, "phit1:" + small + ";phit2:" + small, "15"},
      {202, "colours.seat.pColor:" + large, "15"},
      {203, "colours.seat.pColor:" + large, "15"},
      {204, "phit2:" + small, "15"},
      {211, "spatula:" + small, "16"},
      {212, "phit1:" + large + ";phit2:" + large, "16"},
      {213, "", "16"},
      {215, "phit2:" + large, "16"},
      {216, "", "16"},
  };
  for (const auto& [at, glows, hint] : frames) {
    SCOPED_TRACE(at);
    playTo(3, at);
    EXPECT_EQ(fact("glow"), glows);
    EXPECT_EQ(fact("hint"), hint);
  }
}

TEST_F(KiteLevels, LevelFourPutsTheKnifeAwayWhileTheCakeTakesItsSpreadAndTheBowlItsScoop) {
  playTo(4, 11);
  const int before = points();
  app.move(on("cake"));
  app.press(on("cake"));
  EXPECT_EQ(points(), before + 100);
  app.tick();
  EXPECT_EQ(frame(), 12);
  int ticks = 0;
  for (; frame() == 12 && ticks < 100; ++ticks) {
    EXPECT_EQ(fact("carried"), "");
    EXPECT_EQ(fact("pointer"), "shown");
    EXPECT_FALSE(thing("knife").visible);
    app.tick();
  }
  EXPECT_GT(ticks, 4) << "the level stands while the cake is spread";
  // Back in the hand, clean, to scoop more green.
  EXPECT_EQ(frame(), 13);
  EXPECT_EQ(fact("carried"), "dKnife");
  EXPECT_EQ(fact("pointer"), "hidden");
  EXPECT_EQ(dynamic_cast<kitchen::Spatula&>(thing("knife")).load(), 0);
  app.release(on("gBowl"));
  app.move(on("gBowl"));
  app.press(on("gBowl"));
  app.tick();
  EXPECT_EQ(frame(), 14);
  EXPECT_EQ(fact("pointer"), "shown");
  EXPECT_GT(ticksOn(14), 4) << "the level stands while the bowl is scooped";
  EXPECT_EQ(frame(), 15);
  EXPECT_GT(dynamic_cast<kitchen::Spatula&>(thing("knife")).load(), 0);
}

TEST_F(KiteGestures, LevelFourKnifeActsOnlyOnThePressOnItsTarget) {
  expectEach(4,
             {
                 {"pressed away from the cake", 11, "", pressAt, "", {}, 0, 11, "dKnife", "hidden"},
                 {"let go away from the cake", 11, "", pressAndLetGoAt, "", {}, 0, 11, "dKnife", "hidden"},
                 {"pressed away, let go on the cake", 11, "", pressAwayLetGoAt, "cake", {}, 0, 11, "dKnife", "hidden"},
                 {"pressed on the bowl, not the cake", 11, "", pressAt, "gBowl", {}, 0, 11, "dKnife", "hidden"},
                 {"pressed on the cake", 11, "", pressAt, "cake", {}, 100, 12, "", "shown"},
             });
}

TEST_F(KiteLevels, TheDigitsSetTheOvenForNothingAndTheSwitchScores) {
  playTo(2, 24);
  const int before = points();
  for (const auto& [frame, key, shown] :
       {std::tuple{24, "ovenButton.three", "3"}, {25, "ovenButton.five", "35"}, {26, "ovenButton.zero", "350"}}) {
    playTo(2, frame);
    app.tap(on(key));
    settle();
    EXPECT_EQ(display(), shown);
  }
  EXPECT_EQ(points(), before);
  playTo(2, 27);
  app.tap(on("ovenButton.onBtn"));
  EXPECT_EQ(points(), before + 100);
}

TEST_F(KiteLevels, TheDoorThePanAndTheKnifeKeepTheirGlowButTheKeysLoseTheirs) {
  const auto glows = [this](const std::string& path) {
    return level().worktop().lookUp(path, frame())->glow.has_value();
  };
  playTo(2, 16);
  EXPECT_TRUE(glows("oven.outLine"));
  playTo(2, 25);
  EXPECT_FALSE(glows("ovenButton.three"));
  playTo(2, 29);
  EXPECT_TRUE(glows("cakePan"));
  EXPECT_FALSE(glows("ovenButton.onBtn"));
  playTo(2, 60);
  EXPECT_TRUE(glows("knife"));
}

TEST_F(KiteLevels, TheBakeCountsTwentyTwoToNoughtInTwentyThreeTicksOfEightyMilliseconds) {
  playTo(2, 28);
  std::vector<std::string> texts{fact("count")};
  int ticks = 0;
  for (; frame() == 28 && ticks < 400; ++ticks) {
    app.tick();
    if (fact("count") != texts.back()) texts.push_back(fact("count"));
  }
  EXPECT_EQ(texts.front(), "22");
  EXPECT_EQ(texts.back(), "00");
  EXPECT_THAT(texts, testing::Not(testing::Contains("-1")));
  EXPECT_THAT(texts, testing::Contains("09"));
  EXPECT_NEAR(ticks, 23 * 80 * 30 / 1000.0, 1.5);
  EXPECT_EQ(frame(), 29);
}

TEST_F(KiteLevels, ChoosingAColourDisarmsAtOnceSoAQuickSecondPressTakesNothing) {
  playTo(3, 193);
  const int before = points();
  const Point spatula = on("spatula");
  app.tap(on("colours.gColor"));
  app.press(spatula);
  EXPECT_EQ(fact("carried"), "");
  app.release(spatula);
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(level().hand().item(), nullptr);
}

TEST_F(KiteLevels, TheBottleTakenIsTheOneChosenAndCarriesItsOwnCopy) {
  playTo(3, 193);
  app.tap(on("colours.gColor"));
  playTo(3, 194);
  // The colour that was not chosen cannot be taken instead.
  app.press(on("colours.pColor"));
  EXPECT_EQ(fact("carried"), "");
  app.release(on("colours.pColor"));
  app.press(on("colours.gColor"));
  app.tick();
  EXPECT_EQ(fact("carried"), "dgColor");
  EXPECT_EQ(level().hand().item(), &thing("colours.gColor"));
  // Let go far from both bowls, it goes back, and it is offered again.
  app.move(nowhere);
  app.release(nowhere);
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(frame(), 194);
  carry("colours.gColor", on("phit1"));
  settle();
  playTo(3, 202);
  app.tap(on("colours.pColor"));
  playTo(3, 203);
  app.press(on("colours.pColor"));
  app.tick();
  EXPECT_EQ(fact("carried"), "dpColor");
  EXPECT_EQ(level().hand().item(), &thing("colours.pColor"));
}

TEST_F(KiteLevels, EachIcingKeepsTheColourPouredIntoItThroughTheStirring) {
  // Green first, into the second bowl; purple then goes into the first.
  playTo(3, 193);
  app.tap(on("colours.gColor"));
  playTo(3, 194);
  carry("colours.gColor", on("phit2"));
  settle();
  playTo(3, 202);
  app.tap(on("colours.pColor"));
  playTo(3, 203);
  carry("colours.pColor", on("phit1"));
  settle();
  // The purple bowl is stirred first.
  playTo(3, 211);
  carry("spatula", on("phit1"));
  settle();
  playTo(3, 213);
  app.tap(on("phit1"));
  settle();
  // Both are stirred by the last frame, before the level makes way for the map.
  playTo(3, 238);
  // The food colours of the two bottles.
  EXPECT_EQ(colourIn("phit2"), stage::rgb(0x3fae4e));
  EXPECT_EQ(colourIn("phit1"), stage::rgb(0x8a4fd6));
  EXPECT_EQ(points(), 2200);
}

TEST_F(KiteLevels, WhileIcingTheKnifeStaysInTheHandUntilThePressLandsOnTheCake) {
  playTo(4, 11);
  const int before = points();
  app.press(nowhere);
  app.release(nowhere);
  app.tick(5);
  EXPECT_EQ(frame(), 11);
  EXPECT_EQ(level().hand().item(), &thing("knife"));
  EXPECT_EQ(points(), before);
  app.tap(on("cake"));
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(level().hand().item(), nullptr);
}

TEST_F(KiteLevels, TheCakeIsAKiteFromThePanToTheStandAndIsIcedInBothColours) {
  const auto kiteOn = [this](const std::string& path) {
    for (const kitchen::Thing* guest : thing(path).guests()) {
      if (const auto* layer = dynamic_cast<const kitchen::CakeLayer*>(guest)) {
        return layer->shape() == kitchen::CakeLayer::Shape::kite;
      }
    }
    return false;
  };
  const auto iced = [this](const char* colour) {
    return dynamic_cast<stage::Picture&>(*thing("cake").find("icing")).layer(colour).visible;
  };
  playTo(2, 86);
  EXPECT_TRUE(kiteOn("wireRack"));
  playTo(4, 11);
  EXPECT_TRUE(kiteOn("cake"));
  EXPECT_FALSE(iced("green"));
  EXPECT_FALSE(iced("purple"));
  playTo(4, 21);
  EXPECT_TRUE(iced("green"));
  EXPECT_FALSE(iced("purple"));
  playTo(4, 33);
  EXPECT_TRUE(iced("purple"));
}

}  // namespace
