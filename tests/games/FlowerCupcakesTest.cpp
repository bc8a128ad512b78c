#include "tests/games/InLevel.h"

#include "stage/Picture.h"

namespace {

using stage::Point;

class FlowerCupcakes : public InLevel {
 protected:
  FlowerCupcakes() : InLevel("FlowerCupcakes") {}

  Point centreOf(const std::string& path) { return level().worktop().lookUp(path, frame())->box().centre(); }
  /// Drags what is under `from` to the middle of the hit area `to`.
  void drag(Point from, const std::string& to) {
    app.press(from);
    app.tick();
    Point target{};
    for (const auto& spot : level().offer().spots) {
      if (spot.name == to) target = spot.area.centre();
    }
    app.move(target);
    app.release(target);
  }
  /// Takes what is under `from` with a tap and puts it down with a tap in the middle of the hit area `to`.
  void tapOnto(Point from, const std::string& to) {
    app.tap(from);
    app.tick();
    const Point target = offered(to);
    app.move(target);
    app.tap(target);
  }
  /// The middle of the hit area that the armed row offers for this target.
  Point offered(const std::string& target) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == target) return spot.area.centre();
    }
    ADD_FAILURE() << target << " is not offered at frame " << frame();
    return {};
  }
  std::vector<std::string> offeredNames() {
    std::vector<std::string> names;
    for (const auto& spot : level().offer().spots) names.push_back(spot.name);
    return names;
  }
  int points() { return std::stoi(fact("points")); }
  const stage::Picture& finalPlate() {
    const stage::Picture* found = nullptr;
    const std::function<void(const stage::Node&)> look = [&](const stage::Node& node) {
      if (const auto* picture = dynamic_cast<const stage::Picture*>(&node); picture && picture->find("candy1")) {
        found = picture;
      }
      for (const auto& child : node.children()) look(*child);
    };
    look(app.root());
    return *found;
  }
};

// The mould's cavities are filled pink, yellow and violet from left to right; the player stands them on the plate
// violet, pink, yellow, and then sets them on the serving plate's middle, right and left cupcakes.
TEST_F(FlowerCupcakes, TheFlowersGoOnInTheOrderThePlayerChoseThemOntoTheFinalPlate) {
  for (const auto& [at, cavity] : {std::pair{152, "3"}, {157, "1"}, {162, "2"}}) {
    playTo(3, at);
    drag(centreOf(std::string("plate.phit") + cavity + ".flower"), "plate1");
    app.tick(20);
    ASSERT_GT(frame(), at) << "the flower went onto its stick";
  }
  for (const auto& [at, cupcake] : {std::pair{134, "sPlate.phit2"}, {136, "sPlate.phit3"}, {138, "sPlate.phit1"}}) {
    playTo(4, at);
    tapOnto(centreOf("plate.candy" + std::to_string(3 - (at - 134) / 2)), cupcake);
    app.tick(40);
    ASSERT_GT(frame(), at + 1) << "the candy went onto its cupcake";
  }
  while (fact("screen") != "final") player.step();
  const stage::Picture& plate = finalPlate();
  // Violet, yellow and pink, as the game paints its candies.
  EXPECT_EQ(plate.layer("candy1").tint, stage::rgb(0xb892f0));
  EXPECT_EQ(plate.layer("candy2").tint, stage::rgb(0xffd84a));
  EXPECT_EQ(plate.layer("candy3").tint, stage::rgb(0xff9cc0));
}

TEST_F(FlowerCupcakes, ABowlThatHadTwoSpoonfulsTakesNoMoreAndTheSpatulaStaysInTheHand) {
  playTo(1, 371);
  const Point first = offered("phit1");
  app.tap(first);
  playTo(1, 372);
  app.tap(offered("mixingBowl"));
  playTo(1, 383);
  app.tap(first);
  playTo(1, 384);
  app.tap(offered("mixingBowl"));
  playTo(1, 395);
  EXPECT_THAT(offeredNames(), testing::ElementsAre("phit2"));
  const int before = points();
  app.tap(first);
  app.tick(10);
  EXPECT_EQ(frame(), 395);
  EXPECT_EQ(points(), before);
  EXPECT_EQ(fact("carried"), "dSpatula");
}

// The player coloured the first bowl first, so the mixer now stands in the second.
TEST_F(FlowerCupcakes, InTheSecondTurnAPressOnTheBowlMixedBeforeStartsTheMixingToo) {
  playTo(1, 439);
  const int before = points();
  app.tap(offered("phit1"));
  // The level goes on when the mixing is over.
  app.tick(50);
  EXPECT_GT(frame(), 439);
  EXPECT_EQ(points(), before + 100);
}

TEST_F(FlowerCupcakes, WhileTheBrushIsCarriedAPressOnTheColourBowlDoesNothing) {
  playTo(3, 20);
  ASSERT_EQ(fact("carried"), "dBrush");
  const int before = points();
  app.tap(centreOf("gBowl"));
  app.tick(10);
  EXPECT_EQ(frame(), 20);
  EXPECT_EQ(points(), before);
}

TEST_F(FlowerCupcakes, TwoPressesOnTheBottlesBeforeATickOpenOnlyOne) {
  playTo(4, 13);
  const Point sauce = offered("sauce");
  const Point colour = offered("color");
  const int before = points();
  app.press(sauce);
  app.release(sauce);
  app.press(colour);
  app.release(colour);
  app.tick(20);
  EXPECT_EQ(points(), before + 100);
  EXPECT_TRUE(thing("color").layer("cap").visible);
  EXPECT_FALSE(thing("sauce").layer("cap").visible);
}

TEST_F(FlowerCupcakes, APressWhereTwoTrayCupcakesOverlapTakesTheFirstOnly) {
  playTo(2, 95);
  stage::Rect first;
  stage::Rect below;
  for (const auto& spot : level().offer().spots) {
    if (spot.name == "plate.phit1") first = spot.area;
    if (spot.name == "plate.phit4") below = spot.area;
  }
  ASSERT_TRUE(first.overlaps(below));
  app.press(first.intersected(below).centre());
  app.tick();
  EXPECT_EQ(fact("carried"), "dCake");
  EXPECT_THAT(offeredNames(), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(thing("plate.phit1").visible && thing("plate.phit4").visible) << "one of them is in the hand";
  EXPECT_TRUE(thing("plate.phit4").visible) << "the first in order is taken";
}

// The player opens the syrup first and pours it into the first bowl, whose frosting fills the first bag.
TEST_F(FlowerCupcakes, EachBagPipesOnlyTheCupcakesOfItsOwnPlate) {
  playTo(4, 77);
  app.press(offered("phit4.bag"));
  app.tick();
  EXPECT_THAT(offeredNames(), testing::ElementsAre("plate2.phit4.top", "plate2.phit5.top", "plate2.phit6.top"));
  app.release(offered("plate2.phit5.top"));
  playTo(4, 91);
  app.press(offered("phit3.bag"));
  app.tick();
  EXPECT_THAT(offeredNames(), testing::ElementsAre("plate1.phit1.top", "plate1.phit2.top", "plate1.phit3.top"));
}

}  // namespace
