#include "kitchen/props/CakeLayer.h"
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
