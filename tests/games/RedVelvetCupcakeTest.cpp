/*
 * Plays the RedVelvetCupcake levels up to chosen frames, drags, taps or stirs there as a player
 * would, and checks what the game then offers, holds and shows. The frame number is the main
 * witness: a refused gesture leaves it at its stop, an accepted one moves it on. Targets mostly
 * come from the spots on offer at that moment, so a test has to reach the stop before it can aim.
 * Time passes only through ticks and the play helpers, which is why gestures are followed by a few
 * ticks before anything is checked.
 */
#include "tests/games/InLevel.h"

#include "stage/Picture.h"

namespace {

using stage::Point;

class RedVelvetCupcake : public InLevel {
 protected:
  RedVelvetCupcake() : InLevel("RedVelvetCupcake") {}

  // Keeps the order of the offer, so the ElementsAre checks below fix that order as well as the
  // names.
  std::vector<std::string> offeredNames() {
    std::vector<std::string> names;
    for (const auto& spot : level().offer().spots) names.push_back(spot.name);
    return names;
  }
  // A name that is not on offer fails the test without ending it, and the origin stands in for the
  // point.
  Point offered(const std::string& target) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == target) return spot.area.centre();
    }
    ADD_FAILURE() << target << " is not offered at frame " << frame();
    return {};
  }
  /// Takes what lies under the hit area `from` and lets it go over the hit area `to`.
  void drag(const std::string& from, const std::string& to) {
    app.press(offered(from));
    app.tick();
    // Looked up only after the press and its tick, because a target such as the bowl is not on
    // offer until something has been taken.
    const Point target = offered(to);
    app.move(target);
    app.release(target);
  }
  /// The final screen's dish, which holds the player's cupcakes "p1" to "p4".
  const stage::Picture& finalDish() {
    const stage::Picture* found = nullptr;
    // A std::function, so that the lambda can call itself for the children. The walk does not end
    // at a match: the last picture holding "p1" wins.
    const std::function<void(const stage::Node&)> look = [&](const stage::Node& node) {
      if (const auto* picture = dynamic_cast<const stage::Picture*>(&node); picture && picture->find("p1")) {
        found = picture;
      }
      for (const auto& child : node.children()) look(*child);
    };
    look(app.root());
    return *found;
  }
};

TEST_F(RedVelvetCupcake, AnyTwoOfTheSixEggsGoInAndTheFirstEggsPlaceIsNotOfferedAgain) {
  playTo(1, 336);
  EXPECT_THAT(offeredNames(), testing::ElementsAre("eggtray.egg1", "eggtray.egg2", "eggtray.egg3", "eggtray.egg4",
                                                   "eggtray.egg5", "eggtray.egg6"));
  // Starts with the fourth egg to show that the eggs need not go in by order; the list at 368 then
  // lacks egg4 alone.
  drag("eggtray.egg4", "bowl2");
  playTo(1, 368);
  EXPECT_THAT(offeredNames(),
              testing::ElementsAre("eggtray.egg1", "eggtray.egg2", "eggtray.egg3", "eggtray.egg5", "eggtray.egg6"));
  // An egg let go off the bowl goes back, and the same stop takes it again.
  app.press(offered("eggtray.egg6"));
  app.tick();
  app.move({400, 40});
  app.release({400, 40});
  app.tick(20);
  EXPECT_EQ(frame(), 368);
  EXPECT_TRUE(thing("eggtray.egg6").visible);
  drag("eggtray.egg6", "bowl2");
  app.tick(20);
  EXPECT_GT(frame(), 368);
}

// A stir let go over the bowl halfway silences the stir alone: the egg that cracks later is heard.
TEST_F(RedVelvetCupcake, AStirLetGoHalfwayLeavesTheLaterEffectsAudible) {
  playTo(1, 215);
  const Point bowl = on("bowl1");
  app.press(bowl);
  // Six moves of (7, 5), one per tick, end at (42, 30) from the bowl's middle, where the button is
  // released.
  for (int step = 1; step <= 6; ++step) {
    app.move(bowl + Point{static_cast<float>(step * 7), static_cast<float>(step * 5)});
    app.tick();
  }
  app.release(bowl + Point{42, 30});
  app.tick(5);
  ASSERT_EQ(frame(), 215) << "the stir is not done yet";
  playTo(1, 346);
  // The digit after the colon must be 1 to 9, so an entry reading "eggCrack:0" does not pass.
  EXPECT_THAT(fact("sounds"), testing::ContainsRegex("eggCrack:[1-9]"));
}

TEST_F(RedVelvetCupcake, ACaseLetGoOverATakenWellStaysInTheHandAndTheNextReleaseIsTriedAgain) {
  playTo(2, 8);
  drag("p1", "tray.case3");
  playTo(2, 10);
  app.press(offered("p2"));
  app.tick();
  // Over the well that already has its case.
  const Point taken = on("tray.case3");
  app.move(taken);
  app.release(taken);
  app.tick(5);
  // The take moved the game from 10 to 11, and the refused release keeps it there.
  EXPECT_EQ(frame(), 11);
  EXPECT_EQ(fact("carried"), "Dcup");
  // No new press: the case is still in the hand, so moving and releasing are enough.
  app.move(offered("tray.case5"));
  app.release(offered("tray.case5"));
  app.tick(20);
  EXPECT_GT(frame(), 11);
}

TEST_F(RedVelvetCupcake, AnOvenKeyActsOnlyAtItsOwnStop) {
  playTo(2, 114);
  app.tap(on("ovenButton.offBtn"));
  app.tick(10);
  EXPECT_EQ(frame(), 114) << "the off key does nothing while the oven is to be switched on";
  app.tap(on("ovenButton.onBtn"));
  app.tick(2);
  EXPECT_EQ(frame(), 115);
}

TEST_F(RedVelvetCupcake, TheMixerSwitchIsIgnoredOnceItsBlendIsOver) {
  playTo(3, 89);
  const Point button = level().worktop().lookUp("blender.switch", frame())->box().centre();
  app.press(button);
  // Held for ten ticks and then left for ten more, so that a blend starting late would show too.
  app.tick(10);
  app.release(button);
  app.tick(10);
  EXPECT_EQ(frame(), 89);
  EXPECT_THAT(offeredNames(), testing::ElementsAre("vanilla"));
}

// The player sets the toppers teddy, rose, heart and flower onto the plate's places 3, 1, 4 and 2.
TEST_F(RedVelvetCupcake, TheFinalScreenShowsEachToppingWhereThePlayerPutIt) {
  // Listed in the order of placing, which differs from the order of the places, so a topper shown
  // by its turn instead of its place would be caught.
  const std::vector<std::pair<std::string, std::string>> toppings{{"plate1.teddy", "plate.p3"},
                                                                  {"plate1.rose", "plate.p1"},
                                                                  {"plate1.heart", "plate.p4"},
                                                                  {"plate1.flower", "plate.p2"}};
  int at = 63;
  for (const auto& [topper, place] : toppings) {
    playTo(4, at);
    drag(topper, place);
    app.tick(20);
    ASSERT_GT(frame(), at) << topper << " went onto " << place;
    // Each topper takes two frames, so the four stops are 63, 65, 67 and 69.
    at += 2;
  }
  while (fact("screen") != "final") player.step();
  const stage::Picture& dish = finalDish();
  EXPECT_FALSE(dish.layer("cupcakes").visible) << "the drawn cupcakes make way for the player's";
  // The same pairs, turned round to go by place. The first entry spells out std::pair to give the
  // list its element type.
  for (const auto& [place, topper] : {std::pair{"p1", "rose"}, {"p2", "flower"}, {"p3", "teddy"}, {"p4", "heart"}}) {
    const auto& cake = dish.get<kitchen::Thing>(place);
    EXPECT_TRUE(cake.layer(topper).visible) << place;
    EXPECT_TRUE(cake.layer("frosting").visible) << place;
    // With the right topper visible, a count of 1 proves that the other three are hidden.
    int toppers = 0;
    for (const char* any : {"rose", "heart", "flower", "teddy"}) toppers += cake.layer(any).visible ? 1 : 0;
    EXPECT_EQ(toppers, 1) << place;
  }
}

// A child crowns a cupcake at the top of its swirl, well above its case: there the topper is let go.
TEST_F(RedVelvetCupcake, ATopperLetGoOnTheSwirlOfACupcakeCrownsIt) {
  struct Crowning {
    std::string topper;
    Point swirlTop;
    std::string place;
  };
  const std::vector<Crowning> crownings{{"plate1.rose", {235, 330}, "p3"}, {"plate1.teddy", {487, 330}, "p4"}};
  int at = 63;
  for (const auto& [topper, swirlTop, place] : crownings) {
    playTo(4, at);
    app.press(offered(topper));
    app.tick();
    app.move(swirlTop);
    app.release(swirlTop);
    app.tick(20);
    // Exactly two frames on, as a topper still in the hand or put back would not get there.
    ASSERT_EQ(frame(), at + 2) << topper << " let go at the top of " << place;
    const auto* cake = dynamic_cast<const kitchen::Thing*>(level().worktop().lookUp("plate." + place, frame()));
    ASSERT_NE(cake, nullptr);
    // The layer is named by what follows the dot: "plate1.rose" gives "rose".
    EXPECT_TRUE(cake->guests().back()->layer(topper.substr(topper.find('.') + 1)).visible) << place;
    at += 2;
  }
}

}  // namespace
