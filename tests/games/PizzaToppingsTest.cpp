#include "kitchen/props/Vessel.h"
#include "stage/Stage.h"
#include "tests/games/InLevel.h"

namespace {

class PizzaToppings : public InLevel {
 protected:
  PizzaToppings() : InLevel("PizzaCupcakes") {}

  /// How many of the tray's six cases show that topping.
  int casesShowing(const std::string& topping) {
    int showing = 0;
    for (int index = 1; index <= 6; ++index) {
      const stage::Node& layer = thing("tray.phit" + std::to_string(index)).get(topping);
      if (layer.visible && layer.alpha == 1) ++showing;
    }
    return showing;
  }
  kitchen::Vessel& vessel(const std::string& path) { return dynamic_cast<kitchen::Vessel&>(thing(path)); }
};

TEST_F(PizzaToppings, TheCasesShowTheBatterWithTheFirstLevelsPepperoniAndCheeseUntilTheBake) {
  playTo(2, 10);
  const kitchen::Food mixed = vessel("b1").food();
  EXPECT_TRUE(mixed.hasPieces() && mixed.hasMorePieces()) << "the batter lost what level 1 stirred in";
  const float full = vessel("b1").level();
  playTo(2, 31);
  EXPECT_NEAR(vessel("b1").level(), full * 5 / 6, 0.01F) << "one pour gives one case its share";
  playTo(2, 150);
  for (int index = 1; index <= 6; ++index) {
    const kitchen::Vessel& paperCase = vessel("tray.phit" + std::to_string(index));
    EXPECT_EQ(paperCase.food(), mixed);
    // Lower than this, the batter lies hidden behind the case's front.
    EXPECT_GE(paperCase.level(), 0.75F) << "case " << index;
  }
}

TEST_F(PizzaToppings, OnlyTheOnSwitchIsLitWhileTheOvenBakes) {
  playTo(2, 164);
  EXPECT_TRUE(thing("ovenBtn").get("onBtn.lit").visible);
  EXPECT_FALSE(thing("ovenBtn").get("offBtn.lit").visible);
}

TEST_F(PizzaToppings, TheSpoonStaysInTheHandThatScoopedAndTheTrayOnItsRack) {
  playTo(2, 216);
  const stage::Point pointer = stage::current().pointer().position();
  EXPECT_TRUE(level().hand().copyBox().contains(pointer)) << "the spoon waits away from the hand";
  const stage::Point onTheRack = thing("tray").position();
  playTo(2, 252);
  EXPECT_EQ(thing("tray").position(), onTheRack) << "the tray moved between the cheese and the pepperoni";
  playTo(2, 280);
  EXPECT_EQ(thing("tray").position(), onTheRack);
}

TEST_F(PizzaToppings, ASliceLetGoOverACaseThatHasOneStaysInTheHand) {
  playTo(2, 252);
  const stage::Rect first = thing("tray.phit1").box();
  carry("pBowl", first.centre());
  app.tick(30);
  ASSERT_EQ(frame(), 254);
  // At the first case's outer corner, the copy overlaps that case alone.
  carry("pBowl", {first.x + 2, first.y + 2});
  app.tick();
  EXPECT_EQ(fact("carried"), "dP");
  EXPECT_EQ(frame(), 255);
}

TEST_F(PizzaToppings, ASliceGoesToTheFirstCaseInOrderThatItsCopyOverlapsAndThatHasNone) {
  playTo(2, 252);
  const stage::Rect first = thing("tray.phit1").box();
  const stage::Rect second = thing("tray.phit2").box();
  const auto slicesOn = [this](int index) {
    return thing("tray.phit" + std::to_string(index)).get("pepperoni").visible;
  };
  const int points = std::stoi(fact("points"));
  // Just above the first case: the pointer is on none, the copy over it.
  carry("pBowl", {first.centre().x, first.y - 4});
  app.tick(30);
  EXPECT_TRUE(slicesOn(1));
  EXPECT_EQ(std::stoi(fact("points")), points + 100);
  ASSERT_EQ(frame(), 254);

  // In the gap between the first case, which has its slice, and the second.
  carry("pBowl", {(first.right() + second.x) / 2, first.centre().y});
  app.tick(30);
  EXPECT_TRUE(slicesOn(2));
  ASSERT_EQ(frame(), 256);

  // Clear of every case, the slice goes back for another take.
  carry("pBowl", {first.x - 80, first.y - 80});
  app.tick();
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(frame(), 256);
}

TEST_F(PizzaToppings, EachCaseKeepsItsCheeseAndItsSliceToTheEnd) {
  playTo(2, 216);
  EXPECT_EQ(casesShowing("cheese"), 0);
  playTo(2, 252);
  EXPECT_EQ(casesShowing("cheese"), 6);
  EXPECT_EQ(casesShowing("pepperoni"), 0);
  playTo(2, 280);
  EXPECT_EQ(casesShowing("pepperoni"), 6);
  playTo(2, 330);
  EXPECT_EQ(casesShowing("cheese"), 6);
  EXPECT_EQ(casesShowing("pepperoni"), 6);
}

}  // namespace
