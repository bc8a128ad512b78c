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
    drag(centreOf("plate.candy" + std::to_string(3 - (at - 134) / 2)), cupcake);
    app.tick(20);
    ASSERT_GT(frame(), at) << "the candy went onto its cupcake";
  }
  while (fact("screen") != "final") player.step();
  const stage::Picture& plate = finalPlate();
  // Violet, yellow and pink, as the game paints its candies.
  EXPECT_EQ(plate.layer("candy1").tint, stage::rgb(0xb892f0));
  EXPECT_EQ(plate.layer("candy2").tint, stage::rgb(0xffd84a));
  EXPECT_EQ(plate.layer("candy3").tint, stage::rgb(0xff9cc0));
}

}  // namespace
