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
};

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
