/*
 * Plays an app to the shop of EasterNestCake and checks it from outside, by taps and pointer
 * moves. The fixture finds nodes by name, aims at the centres of their boxes and reads the outcome
 * from the nodes or from the app's state, which holds strings. A thing has to be uncovered by its
 * door before a tap can reach it, so the tests open doors first and rely on one being open at a
 * time. The bonus sum is tested alone, without an app.
 */
#include <gmock/gmock.h>

#include <functional>

#include "kitchen/shop/ShopDoor.h"
#include "kitchen/shop/ShopLevel.h"
#include "stage/Text.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

namespace {

using stage::Point;
using testing::ElementsAreArray;

class EasterShop : public testing::Test {
 protected:
  void SetUp() override { player.playTo(0, 1); }

  kitchen::ShopLevel& shop() { return *player::findFirst<kitchen::ShopLevel>(app.root()); }
  stage::Node& node(const std::string& name) {
    // The bare name is tried first and the first layer that has it wins, so a name found in two
    // layers gives the earlier one.
    for (const char* layer : {"", "shelves.", "doors.", "slots.", "list."}) {
      if (stage::Node* found = shop().find(layer + name)) return *found;
    }
    throw std::logic_error("the shop has no " + name);
  }
  Point on(const std::string& name) { return node(name).box().centre(); }
  std::string fact(const std::string& key) { return app.state()[key]; }
  void tap(const std::string& name) {
    // The tick lets the shop act on the tap; tests that look at the moment in between call app.tap
    // themselves.
    app.tap(on(name));
    app.tick();
  }
  // The open door is last in this order, which is how the tests tell which one is open.
  std::vector<std::string> doorOrder() {
    std::vector<std::string> names;
    for (const auto& door : node("doors").children()) names.push_back(door->name);
    return names;
  }
  /// The door whose cupboard holds the item.
  std::string doorOf(const std::string& item) {
    for (const auto& door : node("doors").children()) {
      if (dynamic_cast<kitchen::ShopDoorNode&>(*door).covers(node(item).position())) return door->name;
    }
    return "";
  }

  // Has to stand before the player, whose initializer takes it: members are built in the order
  // they are declared.
  harness::App app;
  player::Player player{app, "EasterNestCake"};
};

TEST_F(EasterShop, ADoorOpensOverItsNeighbourAndClosesBackOverItsOwnThings) {
  const std::vector<std::string> closed = doorOrder();
  EXPECT_EQ(app.root().pick(on("sugar"))->name, "shelf1");

  // Each opening closes the one before; however many there are, a closed door keeps its own place.
  for (const char* door : {"shelf1", "shelf2", "FridgeDoor", "shelf11", "shelf11", "shelf5", "FridgeDoor1", "shelf6"}) {
    // The second tap on shelf11 closes it, so shelf5 opens with no other door to close.
    tap(door);
  }
  EXPECT_EQ(doorOrder().back(), "shelf6");
  tap("shelf6");
  EXPECT_THAT(doorOrder(), ElementsAreArray(closed));
  EXPECT_EQ(app.root().pick(on("sugar"))->name, "shelf1");
  EXPECT_EQ(app.root().pick(on("OliveOil"))->name, "shelf2");

  tap("shelf1");
  EXPECT_EQ(app.root().pick(on("sugar"))->name, "sugar");
  // Open, it stands out over the cupboard beside it.
  EXPECT_TRUE(node("shelf1").box().overlaps(node("shelf2").box()));
  EXPECT_EQ(doorOrder().back(), "shelf1");
}

TEST_F(EasterShop, AWantedThingIsTakenByATapAndPutInItsPlaceByAnother) {
  tap("shelf1");
  tap("sugar");
  EXPECT_TRUE(app.stage().pointer().hidden());
  EXPECT_FLOAT_EQ(node("Rsugar").alpha, 0.4F);
  EXPECT_FALSE(node("sugar").visible);

  // While it is carried no door moves and nothing else is taken.
  tap("shelf2");
  tap("WhiteSugar");
  EXPECT_THAT(doorOrder().back(), "shelf1");
  EXPECT_TRUE(node("WhiteSugar").visible);
  // Taking a wanted thing pays nothing; the 100 comes when it is put in its place.
  EXPECT_EQ(fact("points"), "0");

  tap("Rsugar");
  EXPECT_EQ(fact("points"), "100");
  EXPECT_FLOAT_EQ(node("Rsugar").alpha, 1);
  EXPECT_EQ(dynamic_cast<stage::Clip&>(node("Tsugar")).currentFrame(), 2);
  EXPECT_FALSE(app.stage().pointer().hidden());
}

TEST_F(EasterShop, AThingNotOnTheListCostsFiftyAndFliesBackAtTheNextTap) {
  tap("shelf1");
  // Taken at once after the shop opened, it still lands.
  tap("WhiteSugar");
  // The fifty is taken from 0 points here, and the count stops at 0.
  EXPECT_EQ(fact("points"), "0");
  // No tick follows, so the thing is seen still on its way, before the 20 ticks bring it back to
  // its shelf.
  app.tap({300, 440});
  EXPECT_FALSE(node("WhiteSugar").visible);
  app.tick(20);
  EXPECT_TRUE(node("WhiteSugar").visible);
  EXPECT_EQ(shop().find("DWhiteSugar"), nullptr);

  tap("sugar");
  tap("Rsugar");
  // The sugar brought 100, so three wrong picks leave 50, 0 and again 0. The tap on shelf3 only
  // sends the thing home; shelf1 stays open for the next round.
  for (const char* expected : {"50", "0", "0"}) {
    tap("WhiteSugar");
    EXPECT_EQ(fact("points"), expected);
    tap("shelf3");
    app.tick(20);
  }
}

TEST_F(EasterShop, EachTapIsJudgedAsTheShopSays) {
  // The second tap puts a wanted thing in its place while its copy overlaps the place, wherever the pointer is.
  const auto aboveTheSlot = [this] {
    const stage::Rect slot = node("Rsugar").box();
    // With the copy centred on the pointer, its lower edge reaches 6 into the slot. For a slot at
    // y 200 and a copy 40 high the pointer is at 186 and the copy spans 166 to 206.
    return Point{slot.centre().x, slot.y - node("Dsugar").box().height / 2 + 6};
  };
  const struct {
    const char* what;
    // Worked out only when its row is reached, since Dsugar does not exist until the sugar has
    // been taken.
    std::function<Point()> at;
    std::string points, carried, pointer;
  } taps[]{
      {"the powdered sugar is taken", [this] { return on("sugar"); }, "0", "Dsugar", "hidden"},
      {"a tap with the copy away from its place",
       [] {
         return Point{300, 300};
       },
       "0", "Dsugar", "hidden"},
      {"a tap on a closed door", [this] { return on("shelf2"); }, "0", "Dsugar", "hidden"},
      {"its copy over its place, the pointer above it", aboveTheSlot, "100", "", "shown"},
      {"the white sugar is taken, for 50", [this] { return on("WhiteSugar"); }, "50", "DWhiteSugar", "hidden"},
      // The tap that sends it home shows the pointer as it starts to fly.
      {"any tap sends it home",
       [] {
         return Point{300, 300};
       },
       "50", "", "shown"},
      {"a tap on a door while it flies", [this] { return on("shelf2"); }, "50", "", "shown"},
  };
  tap("shelf1");
  // The rows share one app and run in order, each starting from what the last one left. Nothing
  // ticks between them, so the flight begun by one row is still under way in the next.
  for (const auto& gesture : taps) {
    SCOPED_TRACE(gesture.what);
    const Point at = gesture.at();
    app.move(at);
    app.tap(at);
    EXPECT_EQ(fact("points"), gesture.points);
    EXPECT_EQ(fact("carried"), gesture.carried);
    EXPECT_EQ(fact("pointer"), gesture.pointer);
    EXPECT_EQ(doorOrder().back(), "shelf1");
  }
  app.tick(20);
  EXPECT_TRUE(node("WhiteSugar").visible);
}

TEST_F(EasterShop, EveryThingIsNamedBesideItWhileNothingIsCarried) {
  for (const char* item : {"sugar", "butter", "eggs", "creamCheese", "oil", "lemon", "vanilla", "cakeMix", "cone",
                           "foodColorBox", "decoration", "StrawberryExtract", "OliveOil", "WhiteSugar", "FlourPacket",
                           "IcingColorBox", "Chocolate", "Cheese"}) {
    SCOPED_TRACE(item);
    const std::string door = doorOf(item);
    ASSERT_NE(door, "");
    // A tap on a door that is already open would close it over the item.
    if (doorOrder().back() != door) tap(door);
    app.move(on(item));
    ASSERT_NE(fact("tooltip"), "");
    const stage::Rect label = node("tool").box();
    const stage::Rect box = node(item).box();
    EXPECT_TRUE(stage::view.contains(label));
    // The label may be shifted sideways by less than 60, which leaves room to keep it inside the
    // view.
    EXPECT_LT(std::abs(label.centre().x - box.centre().x), 60);
    EXPECT_LT(std::abs(label.bottom() - box.y), 30);
  }
  app.move(on("Rsugar"));
  EXPECT_EQ(fact("tooltip"), "");
  tap("shelf1");
  tap("sugar");
  app.move(on("WhiteSugar"));
  EXPECT_EQ(fact("tooltip"), "");
}

TEST_F(EasterShop, AnOpenFridgeDoorLeavesTheShoppingListInSight) {
  for (const char* door : {"FridgeDoor", "FridgeDoor1"}) {
    tap(door);
    for (const auto& line : node("list").children()) {
      EXPECT_FALSE(node(door).box().overlaps(line->box())) << door << " hides " << line->name;
    }
  }
}

TEST_F(EasterShop, TheReportCardComesThirtyTicksAfterTheLastThingIsPlaced) {
  // The offer is read again after each tap, because every step changes what can be tapped next.
  for (kitchen::Offer offer = shop().offer(); !offer.spots.empty(); offer = shop().offer()) {
    app.tap(offer.spots.front().area.centre());
    app.tick();
  }
  // Eleven things at 100 each, with no fifty lost on the way.
  EXPECT_EQ(fact("points"), "1100");
  int ticked = 0;
  for (const auto& line : node("list").children()) {
    if (auto* tick = dynamic_cast<stage::Clip*>(line.get())) ticked += tick->currentFrame() == 2 ? 1 : 0;
  }
  EXPECT_EQ(ticked, 11);
  EXPECT_EQ(doorOrder().back(), "FridgeDoor1");
  tap("shelf1");
  // The door is still what is picked, so it stayed shut: once the last thing is placed, doors no
  // longer open.
  EXPECT_EQ(app.root().pick(on("WhiteSugar"))->name, "shelf1");
  // One tick after the last placement, and one after the tap on the door.
  int ticks = 2;
  // The limit of 60 ends the loop if the report never comes, and the check on 30 then fails.
  for (; fact("screen") == "level" && ticks < 60; ++ticks) app.tick();
  EXPECT_EQ(ticks, 30);
  EXPECT_EQ(fact("screen"), "report");
}

TEST(ShopBonus, IsFiveASecondButNeverMoreThanThePointsLessAHundred) {
  const struct {
    // In these rows the bonus is cut to the points less 100 where five a second exceeds the
    // points: 100 seconds make 500, over 150 points, so 50. For 300 points, 50 seconds make 250,
    // which is kept whole.
    int points, left, bonus;
  } cases[]{{100, 150, 0}, {150, 100, 50}, {300, 50, 250}, {1100, 120, 600}, {700, 0, 0}, {1100, 178, 890}};
  for (const auto& [points, left, bonus] : cases) {
    EXPECT_EQ(kitchen::shopBonus(points, left), bonus) << points << " points, " << left << " seconds";
  }
}

}  // namespace
