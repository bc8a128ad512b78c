/*
 * Plays the CandyCake levels through InLevel and checks what play leaves behind: points, the
 * carried thing, colours, glow and sound. A test names a level and a frame for playTo, makes its
 * own taps from that stop, and then reads the state through fact or straight from the worktop. The
 * colour test goes on from stop to stop in level 3, so what it pours early is judged much later.
 */
#include "tests/games/InLevel.h"

#include "kitchen/props/Vessel.h"
#include "module/GameModule.h"
#include "stage/Picture.h"

namespace {

using stage::Colour;
using stage::Point;

constexpr Colour pink = stage::rgb(0xff7fb3), green = stage::rgb(0x4cb85c), orange = stage::rgb(0xffa23c),
                 blue = stage::rgb(0x5aa9f0);
/// Far from every bowl, bottle and pan.
constexpr Point nowhere{400, 200};

class CandyCakeLevels : public InLevel {
 protected:
  CandyCakeLevels() : InLevel("CandyCake") {}

  // The cast is to a reference, so a path that leads to something other than a Thing throws
  // std::bad_cast instead of giving null.
  kitchen::Thing& thing(const std::string& path) override {
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  Colour colourIn(const std::string& bowl) { return dynamic_cast<kitchen::Vessel&>(thing(bowl)).food().colour; }
  /// The tint of the one layer of a piece of fondant.
  Colour tintOf(const std::string& path, const std::string& layer) {
    return level().worktop().thing(path).layer(layer).tint;
  }
  void waitOn(int held) { ticksOn(held); }
  int points() { return std::stoi(fact("points")); }
};

struct Pour {
  const char* bottle;
  const char* bowl;
};

// A name other than the three compared comes out blue, so a further bottle needs a case of its own
// here.
Colour colourOf(const Pour& pour) {
  const std::string bottle = pour.bottle;
  return bottle == "pColor" ? pink : bottle == "gColor" ? green : bottle == "oColor" ? orange : blue;
}

class CandyColours : public CandyCakeLevels, public testing::WithParamInterface<std::array<Pour, 4>> {};

TEST_P(CandyColours, TheBowlChosenForTheCandyDecidesTheColourOfTheBoardAndThePlate) {
  const std::array<Pour, 4>& pours = GetParam();
  int pass = 0;
  for (const Pour& pour : pours) {
    // The four boxes open at frames 15, 29, 43 and 57, whichever bottle the row puts in that
    // place.
    const int opening = 15 + 14 * pass++;
    playTo(3, opening);
    const int before = points();
    app.tap(on(pour.bottle));
    waitOn(opening);
    for (const Pour& other : pours) {
      if (other.bottle != pour.bottle) app.tap(on(other.bottle));
    }
    EXPECT_EQ(fact("carried"), "") << "only the open box's bottle can be taken";
    // The first tap was on the box; the bottle inside it has a path of its own, such as
    // pColor.bottle.
    app.tap(on(pour.bottle + std::string(".bottle")));
    app.tap(nowhere);
    EXPECT_EQ(frame(), opening + 2) << "a press away from the bowls keeps the bottle in the hand";
    app.tap(on(pour.bowl));
    app.tick();
    EXPECT_EQ(points(), before + 200) << "opening and pouring";
  }
  playTo(3, 116);
  // The four passes bring 800 of these, 200 each; the other 500 come from the stops that playTo
  // plays.
  EXPECT_EQ(points(), 1300) << "four colours and the glue in four bowls";
  for (const Pour& pour : pours) EXPECT_EQ(colourIn(pour.bowl), colourOf(pour)) << pour.bowl;

  // The candy is made from the second bowl, whatever colour it was given.
  const Colour candy = colourOf(*std::ranges::find(pours, std::string("phit2"), &Pour::bowl));
  app.tap(on("phit2"));
  app.tap(on("pad"));
  EXPECT_EQ(tintOf("pad.ball", "ball"), candy);
  playTo(3, 134);
  app.tick(10);
  const auto onThePlate = level().worktop().thing("plate").guests();
  // Ends the test here on failure, since front() on an empty list is undefined.
  ASSERT_EQ(onThePlate.size(), 1);
  EXPECT_EQ(onThePlate.front()->layer("candy").tint, candy) << "the candy on the plate";
  EXPECT_EQ(points(), 1700);
  // A level that never finishes ends at the cap instead of hanging the test.
  for (int moves = 0; fact("screen") == "level" && moves < 5000; ++moves) player.step();
  EXPECT_EQ(fact("resultPoints"), "3300");
}

// Every bowl gets a different colour in the two rows, and phit2 gets orange in one and blue in the
// other, so a candy of one fixed colour cannot pass both.
INSTANTIATE_TEST_SUITE_P(
    InTwoOrders, CandyColours,
    testing::Values(
        std::array<Pour, 4>{{{"oColor", "phit2"}, {"bColor", "phit1"}, {"pColor", "phit4"}, {"gColor", "phit3"}}},
        std::array<Pour, 4>{{{"bColor", "phit2"}, {"gColor", "phit4"}, {"oColor", "phit1"}, {"pColor", "phit3"}}}));

TEST_F(CandyCakeLevels, APanIsTakenToTheOvenByTapsAndTheTakeScores) {
  playTo(2, 56);
  const int before = points();
  app.tap(on("span"));
  app.tick();
  EXPECT_EQ(points(), before + 100) << "taking a pan to the oven scores";
  app.tap(nowhere);
  app.tick();
  EXPECT_EQ(fact("carried"), "dCakePan") << "a press elsewhere leaves it in the hand";
  app.tap(on("oven.place2"));
  app.tick();
  EXPECT_EQ(points(), before + 200);
  EXPECT_EQ(fact("carried"), "");
}

TEST_F(CandyCakeLevels, TheLevelWaitsForItsHintBoxAndTheBakeShowsTwentyTwice) {
  playTo(2, 7);
  app.tap(on("bowl.butter2"));
  EXPECT_EQ(fact("carried"), "") << "nothing can be taken while the hint box plays in";
  EXPECT_EQ(ticksOn(7), 55);
  playTo(2, 70);
  std::vector<std::string> texts{fact("count")};
  int ticks = 0;
  for (; frame() == 70 && ticks < 200; ++ticks) {
    app.tick();
    texts.push_back(fact("count"));
  }
  EXPECT_EQ(texts.front(), "20");
  // 21 periods of 160 ms at 30 ticks a second come to 100.8 ticks, so 100, 101 or 102 may pass.
  EXPECT_NEAR(ticks, 21 * 160 * 30 / 1000.0, 1.5);
  const auto shown = [&texts](const char* text) { return std::ranges::count(texts, std::string(text)); };
  // After the first reading there is one text for each tick, so this compares time on show, not
  // changes of the text.
  EXPECT_EQ(shown("20"), shown("19") * 2) << "the first count is shown for two periods";
}

TEST_F(CandyCakeLevels, TheSoundToggleIgnoresPressesWhileAThingIsHandedOverOrCarriedButAPlainTake) {
  constexpr Point toggle{762, 40};
  const struct {
    int level, frame;
    bool carrying, answers;
  } stops[]{
      {2, 16, true, false}, {2, 23, false, true}, {3, 16, true, true}, {3, 74, true, false}, {3, 116, true, false}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(std::to_string(stop.level) + ", frame " + std::to_string(stop.frame));
    playTo(stop.level, stop.frame);
    // These two stops only offer the thing, so it is tapped first; the other rows are in their
    // state on arrival.
    if (stop.level == 3 && (stop.frame == 16 || stop.frame == 116)) {
      app.tap(on(level().offer().spots.front().name));
      app.tick();
    }
    ASSERT_EQ(fact("carried").empty(), !stop.carrying);
    const std::string before = fact("sounds");
    app.tap(toggle);
    app.tick();
    EXPECT_EQ(fact("sounds") != before, stop.answers);
    // Switches the sound back, so that the next row starts from the same setting.
    if (stop.answers) app.tap(toggle);
  }
}

TEST_F(CandyCakeLevels, ABowlIsKneadedOnlyByAPressOnWhatItDraws) {
  playTo(3, 84);
  kitchen::Thing& bowl = thing("phit1");
  // The touch box is in the bowl's own coordinates and has to be mapped to the stage, where taps
  // are given.
  const stage::Rect box = bowl.toStage()(bowl.touchBox());
  const Point corner{box.x + 2, box.y + 2};
  ASSERT_FALSE(bowl.hitTestShape(corner)) << "a clear corner of the bowl's box";
  app.tap(corner);
  app.tick();
  EXPECT_FALSE(level().offer().spots.empty()) << "nothing was kneaded";
  app.tap(on("phit1"));
  app.tick();
  EXPECT_TRUE(level().offer().spots.empty()) << "the bowl kneads, and the level waits for it";
}

TEST_F(CandyCakeLevels, InLevelFourTheSpatulaKeepsItsGlowAndTheGemsBowlLosesIt) {
  playTo(4, 36);
  EXPECT_TRUE(thing("spatula").glow) << "after the frosting of the first cake";
  EXPECT_FALSE(thing("stand").glow);
  playTo(4, 82);
  EXPECT_TRUE(thing("sbowl99").glow);
  playTo(4, 94);
  EXPECT_FALSE(thing("sbowl99").glow);
  EXPECT_EQ(dynamic_cast<kitchen::Vessel&>(thing("plate2")).level(), 0) << "the candies' bowl went home empty";
}

}  // namespace
