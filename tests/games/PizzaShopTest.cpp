/*
 * Plays the pizza shop, where a cook asks for one thing after another in a bubble and the player
 * opens doors, takes the thing and hands it over with a tap on him. The tests check points,
 * flights home, the pointer, the links, the bonus, and the report card and map that come
 * afterwards. Time passes only as the tests tick the app, so the delays can be counted exactly.
 * The order of the cook's wishes comes from a seed shared by all customers, which has to be set
 * before the level starts and cleared when a test is done.
 */
#include <gmock/gmock.h>

#include "kitchen/screens/LevelMap.h"
#include "kitchen/screens/ReportCard.h"
#include "kitchen/shop/Customer.h"
#include "kitchen/shop/ShopLevel.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

namespace {

using stage::Point;

class PizzaShop : public testing::Test {
 protected:
  void SetUp() override {
    // Seeded before playTo, so that the level which then starts draws its orders from this seed.
    kitchen::Customer::seedOrders(7);
    player.playTo(0, 1);
  }
  // The seed is set through the class and not on one customer, so it would outlast this test if it
  // were not cleared.
  void TearDown() override { kitchen::Customer::seedOrders({}); }

  kitchen::ShopLevel& shop() { return *player::findFirst<kitchen::ShopLevel>(app.root()); }
  const kitchen::Customer& bimlo() { return *shop().customer(); }
  // Tries the bare name first and then each prefix, so "rice" is looked up as "rice",
  // "shelves.rice", "doors.rice" and so on, and the first hit wins. An unknown name throws, which
  // ends the test there instead of handing on a null.
  stage::Node& node(const std::string& name) {
    for (const char* layer : {"", "shelves.", "doors.", "slots.", "bimlo."}) {
      if (stage::Node* found = shop().find(layer + name)) return *found;
    }
    throw std::logic_error("the shop has no " + name);
  }
  Point on(const std::string& name) { return node(name).box().centre(); }
  std::string fact(const std::string& key) { return app.state()[key]; }
  void tap(Point at) {
    app.tap(at);
    app.tick();
  }
  // The place is worked out at the moment of the tap, from where the node's box is then.
  void tap(const std::string& name) { tap(on(name)); }
  /// Ticks until the bubble shows the next order.
  void waitForTheOrder() {
    for (int ticks = 0; !bimlo().bubbleOpen() && ticks < 200; ++ticks) app.tick();
    // A failure here ends only this helper, and the calling test goes on.
    ASSERT_TRUE(bimlo().bubbleOpen());
  }
  /// Opens the door in front of the thing, unless it is open.
  void reach(const std::string& item) {
    for (const char* door : {"shelf1", "shelf2", "shelf3", "shelf4"}) {
      // Asks what lies on top at the centre of the thing. A closed door in front is what gets
      // picked and tapped; if something else is on top, no door is touched.
      if (app.root().pick(on(item))->name == door) tap(door);
    }
  }
  Point handOver() { return bimlo().rules().handOver.centre(); }
  // The app is declared before the player, which is built from it: members are constructed in this
  // order and destroyed in reverse.
  harness::App app;
  player::Player player{app, "PizzaCupcakes"};
};

TEST(PizzaShopOrder, AsksForEachThingOnceInAnOrderOfItsSeed) {
  // Each run gets an app and a player of its own, so nothing but the seed is passed from one to
  // the next.
  const auto orderOf = [](unsigned seed) {
    kitchen::Customer::seedOrders(seed);
    harness::App app;
    player::Player player{app, "PizzaCupcakes"};
    player.playTo(0, 1);
    auto& shop = *player::findFirst<kitchen::ShopLevel>(app.root());
    std::vector<std::string> asked;
    for (int taps = 0; app.state()["screen"] == "level" && taps < 3000; ++taps) {
      const kitchen::Offer offer = shop.offer();
      // Nothing may be on offer while something plays; such a pass just ticks.
      if (!offer.spots.empty()) app.tap(offer.spots.front().area.centre());
      const kitchen::Customer* cook = shop.customer();
      // The list of asked things is compared by length, so an order is noted once, in the pass in
      // which it first shows up. The customer is fetched again each time and may be null.
      if (cook && cook->asked().size() > asked.size()) asked.push_back(cook->asked().back()->name);
      app.tick();
    }
    // Tells a shop played to its end from a loop that ran into its limit of 3000 passes.
    EXPECT_EQ(app.state()["screen"], "report");
    return asked;
  };
  const std::vector<std::string> first = orderOf(1);
  const std::vector<std::string> second = orderOf(2);
  // A third run, with the first seed again, must repeat the first list name for name.
  EXPECT_EQ(orderOf(1), first);
  EXPECT_NE(first, second);
  // This test has no fixture whose TearDown would clear the seed.
  kitchen::Customer::seedOrders({});
  for (const auto& order : {first, second}) {
    EXPECT_THAT(order, testing::UnorderedElementsAre("oil", "milk", "cheese", "pepperoni", "salt", "bakingPowder",
                                                     "sugar", "eggTray", "flour", "tomatoSauce", "chilliSauce"));
  }
}

TEST_F(PizzaShop, TheOrderedThingIsHandedOverByATapOnTheCookWhoPutsItAway) {
  // Drawn two ticks in, and shown 19 ticks later.
  int ticks = 0;
  for (; !bimlo().order() && ticks < 5; ++ticks) app.tick();
  ASSERT_NE(bimlo().order(), nullptr);
  EXPECT_FALSE(bimlo().bubbleOpen());
  // A copy of the name, since it is still needed after the order has been filled and the next one
  // drawn.
  const std::string wanted = bimlo().order()->name;
  reach(wanted);
  // Handed over before the bubble opens, it flies home at no cost.
  tap(wanted);
  tap(handOver());
  app.tick(20);
  EXPECT_TRUE(node(wanted).visible);
  EXPECT_EQ(fact("points"), "0");

  waitForTheOrder();
  tap(wanted);
  EXPECT_TRUE(app.stage().pointer().hidden());
  tap(handOver());
  EXPECT_EQ(fact("points"), "100");
  EXPECT_FALSE(app.stage().pointer().hidden());
  EXPECT_FALSE(node(wanted).visible);
  EXPECT_FALSE(bimlo().bubbleOpen());
  // Thanks for 30 ticks, then into the trolley, where it shows from halfway.
  EXPECT_FALSE(node("R" + wanted).visible);
  app.tick(30 + 13);
  EXPECT_TRUE(node("R" + wanted).visible);
  // The next order comes two ticks after it is put away, and its bubble 19 later.
  app.tick(13 + 2);
  // The way into the trolley takes 26 ticks: 13 until the thing shows there and 13 more, followed
  // by the two ticks before the next order.
  ASSERT_NE(bimlo().order(), nullptr);
  EXPECT_NE(bimlo().order()->name, wanted);
}

TEST_F(PizzaShop, AThingNotAskedForCostsFiftyWhileTheBubbleIsOpenAndOneThingIsInHandOrInFlight) {
  waitForTheOrder();
  const std::string wanted = bimlo().order()->name;
  reach("rice");
  // Points never fall below 0.
  tap("rice");
  EXPECT_EQ(fact("points"), "0");
  tap(Point{300, 440});
  EXPECT_EQ(fact("pointer"), "hidden") << "the pointer shows when the rice lands, not as it flies off";
  // While it flies nothing else is taken.
  tap("almond");
  EXPECT_TRUE(node("almond").visible);
  app.tick(20);
  EXPECT_TRUE(node("rice").visible);
  EXPECT_EQ(fact("pointer"), "shown");
  EXPECT_EQ(shop().find("Drice"), nullptr);

  reach(wanted);
  tap(wanted);
  tap(handOver());
  // The bubble closes at the handover, and a wrong thing costs points only while it is open, so
  // the next order has to be waited for.
  waitForTheOrder();
  reach("rice");
  tap("rice");
  // The handover brought the points from 0 to 100, and taking the rice costs 50.
  EXPECT_EQ(fact("points"), "50");
  // A tap on the cook with the wrong thing sends it home too.
  tap(handOver());
  app.tick(20);
  EXPECT_TRUE(node("rice").visible);
  EXPECT_EQ(fact("points"), "50");
}

// At 5 a second, 200 seconds give 1000 and 220 give 1100, which just equals the points and stands.
// 230 seconds would give 1150, more than 1100, and the bonus falls to 1000; with only 100 points,
// 200 seconds give 0.
TEST(PizzaShopBonus, IsFiveASecondButFallsWhenItWouldPassThePoints) {
  const struct {
    int points, left, bonus;
  } cases[]{{1100, 200, 1000}, {1100, 220, 1100}, {1100, 230, 1000}, {100, 200, 0}, {1100, 0, 0}};
  for (const auto& [points, left, bonus] : cases) {
    EXPECT_EQ(kitchen::shopBonus(points, left), bonus) << points << " points, " << left << " seconds";
  }
}

}  // namespace

TEST_F(PizzaShop, TheHandPointsToTheCookOnlyTheFirstTimeTheAskedForThingIsCarried) {
  waitForTheOrder();
  const std::string wanted = bimlo().order()->name;
  const stage::Node& hand = node("handCursor");
  EXPECT_FALSE(hand.visible);
  reach("rice");
  tap("rice");
  // The rice is in the hand, but it is not what the cook asked for, so the hand stays away and its
  // one showing is not used up.
  EXPECT_FALSE(hand.visible);
  tap(Point{300, 440});
  app.tick(20);
  reach(wanted);
  tap(wanted);
  EXPECT_TRUE(hand.visible);
  // Sent home, it takes the hand with it, and the next take shows none.
  tap(Point{300, 440});
  EXPECT_FALSE(hand.visible);
  // The thing has to land before it can be taken again, or the missing hand would prove nothing.
  app.tick(20);
  tap(wanted);
  EXPECT_FALSE(hand.visible);
}

TEST_F(PizzaShop, TheShelvesNameNothingForTheCooksBubbleShowsWhatHeWants) {
  waitForTheOrder();
  const std::string wanted = bimlo().order()->name;
  reach(wanted);
  app.move(on(wanted));
  app.tick(2);
  EXPECT_EQ(fact("tooltip"), "");
}

TEST_F(PizzaShop, TheLinksOpenTheirPagesAndThePressGoesOnToTheShop) {
  waitForTheOrder();
  const std::string wanted = bimlo().order()->name;
  reach(wanted);
  // With the thing in the hand, a press on a link can be seen to reach the shop as well.
  tap(wanted);
  tap("button_FB");
  tap("vennix");
  EXPECT_THAT(app.links.opened, testing::ElementsAre(app.links.address("socialPage"), app.links.address("portal")));
  // The first press sent the thing home.
  app.tick(20);
  EXPECT_TRUE(node(wanted).visible);
  EXPECT_EQ(fact("points"), "0");
}

TEST_F(PizzaShop, TheReportCardsBarRunsToItsEndEvenForOneStar) {
  // With the clock run out there is no bonus: 1100 in all, which earns one star.
  app.tick(31 * 240);
  // Each of the eleven things handed over earns 100, which makes the 1100.
  for (int taps = 0; fact("screen") == "level" && taps < 3000; ++taps) {
    const kitchen::Offer offer = shop().offer();
    if (!offer.spots.empty()) app.tap(offer.spots.front().area.centre());
    app.tick();
  }
  ASSERT_EQ(fact("screen"), "report");
  auto& card = *player::findFirst<kitchen::ReportCard>(app.root());
  auto& panel = card.get<stage::Clip>("levelup");
  auto& bar = card.get<stage::Clip>("levelup.starBar");
  app.tick(20);
  EXPECT_EQ(bar.currentFrame(), 1);
  EXPECT_EQ(panel.currentFrame(), 1);
  // From frame 1 to frame 100 the bar has 99 steps to make, which fit into these 120 ticks at one
  // a tick.
  app.tick(120);
  EXPECT_EQ(bar.currentFrame(), 100);
  EXPECT_EQ(panel.currentFrame(), 2);
}

TEST_F(PizzaShop, TheMapStartsALevelOnAClickAloneAndLeadsNowhereElse) {
  for (int taps = 0; fact("screen") == "level" && taps < 3000; ++taps) {
    const kitchen::Offer offer = shop().offer();
    if (!offer.spots.empty()) app.tap(offer.spots.front().area.centre());
    app.tick();
  }
  // As long as the 20 and 120 ticks of the test above, after which the bar is full and the panel
  // has moved on to its second frame.
  app.tick(140);
  auto& card = *player::findFirst<kitchen::ReportCard>(app.root());
  tap(card.get("btnCooking").box().centre());
  app.tick(20);
  ASSERT_EQ(fact("screen"), "map");
  auto& map = *player::findFirst<kitchen::LevelMap>(app.root());
  EXPECT_EQ(map.find("button_FB"), nullptr);
  EXPECT_EQ(map.find("vennix"), nullptr);
  const Point cook = map.get("cook1").box().centre();
  // The button goes down on the cook but comes up elsewhere, so this is no click; the tap further
  // down does both on the cook.
  app.press(cook);
  app.tick();
  app.move({400, 60});
  app.release({400, 60});
  app.tick(20);
  EXPECT_EQ(fact("screen"), "map") << "a press alone started the level";
  tap(cook);
  app.tick(20);
  EXPECT_EQ(fact("screen"), "level");
}

TEST_F(PizzaShop, TheReportCardGradesTheShopByItsBonusNotItsTotal) {
  // Played after a pause, for 1100 points and a bonus from 300 to 1000: the total would be the best grade, the bonus
  // is the second.
  app.tick(31 * 15);
  for (int taps = 0; fact("screen") == "level" && taps < 3000; ++taps) {
    const kitchen::Offer offer = shop().offer();
    if (!offer.spots.empty()) app.tap(offer.spots.front().area.centre());
    app.tick();
  }
  ASSERT_EQ(fact("screen"), "report");
  ASSERT_EQ(fact("resultPoints"), "1100");
  // The bonus depends on the time the play takes, so a range is checked. With it the total lies
  // between 1400 and 2100.
  ASSERT_THAT(std::stoi(fact("resultBonus")), testing::AllOf(testing::Ge(300), testing::Le(1000)));
  auto& card = *player::findFirst<kitchen::ReportCard>(app.root());
  EXPECT_EQ(card.get<stage::Clip>("levelup.grade").currentFrame(), 2);
}
