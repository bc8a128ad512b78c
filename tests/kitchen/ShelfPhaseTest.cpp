#include "kitchen/shop/ShelfPhase.h"
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

class ShelfPhases : public LevelFixture {
 protected:
  static constexpr Point plate{100, 300}, cup{160, 300}, bowl1{290, 300}, bowl2{480, 300};
  static constexpr Point plateSpot{200, 450}, bowlSpot1{400, 450}, bowlSpot2{600, 450};
  /// Over each door's compartment, clear of the things inside.
  static constexpr Point door1{125, 200}, door2{295, 200}, door3{505, 200};

  void SetUp() override {
    start([](Level& l) {
      CupboardLayout cupboard{.cabinets = {Rect{40, 150, 340, 170}, Rect{420, 150, 340, 170}},
                              .things = {{"plate", block, plate},
                                         {"cup", block, cup},
                                         {"bowl1", block, bowl1, "bowl"},
                                         {"bowl2", block, bowl2, "bowl"}},
                              .thingScale = 0.8F};
      shelfPhase(l, 2, "pick1", cupboard,
                 {.cupboard = "screen",
                  .places = {{"plate", plateSpot}, {"bowl1", bowlSpot1, "bowl"}, {"bowl2", bowlSpot2, "bowl"}},
                  .target = 3});
      l.press(3, "pan");
    });
    rig.tick(16);
  }

  CupboardDoor& door(int number) { return level->worktop().thing<Cupboard>("screen").door(number); }
  void tap(Point at) {
    rig.tap(at);
    rig.tick();
  }
  void open(Point at) {
    tap(at);
    rig.tick(12);
  }
  /// Where the door is drawn: its compartment while it is shut, a narrow edge beside it while it is open.
  Point on(int number) { return door(number).box().centre(); }
  bool filled(const std::string& place) { return thing("R" + place).get<Node>("likeness").alpha >= 1; }
  bool onShelf(const std::string& name) { return level->worktop().thing<Cupboard>("screen").thing(name)->visible; }
};

TEST_F(ShelfPhases, OfAPairOnlyOneDoorOpensAndOpeningAnotherShutsTheOpenOne) {
  EXPECT_EQ(frame(), 2);
  open(door1);
  EXPECT_TRUE(door(1).restsOpen());
  open(door2);
  EXPECT_TRUE(door(2).restsClosed());
  // Open, it stands out beside its cupboard, and a press there shuts it.
  EXPECT_LT(on(1).x, 40);
  open(on(1));
  EXPECT_TRUE(door(1).restsClosed());
  open(door2);
  EXPECT_TRUE(door(2).restsOpen());

  open(door3);
  EXPECT_TRUE(door(3).restsOpen());
  EXPECT_TRUE(door(2).restsClosed());
}

TEST_F(ShelfPhases, ARightThingIsTakenByATapAndPutInItsPlaceByAnotherForAStar) {
  // Behind a shut door it cannot be reached.
  tap(plate);
  EXPECT_EQ(carried(), "");
  open(door1);
  tap(plate);
  EXPECT_EQ(carried(), "Dplate");
  EXPECT_TRUE(pointer().hidden());
  EXPECT_FALSE(onShelf("plate"));

  // It cannot be put back, nor anything else taken, nor a door moved.
  for (Point elsewhere : {plate, cup, door1, bowlSpot1}) tap(elsewhere);
  EXPECT_EQ(carried(), "Dplate");
  EXPECT_TRUE(door(1).restsOpen());
  EXPECT_EQ(points(), 0);

  tap(plateSpot);
  EXPECT_EQ(carried(), "");
  EXPECT_FALSE(pointer().hidden());
  EXPECT_TRUE(filled("plate"));
  EXPECT_EQ(points(), 100);
  EXPECT_NEAR(level->find("animstar")->box().centre().x, plateSpot.x, 20);
}

TEST_F(ShelfPhases, AWrongThingFliesBackAtTheNextPressWhateverItLandsOn) {
  open(door1);
  tap(cup);
  EXPECT_EQ(carried(), "Dcup");
  tap(plate);
  // On its way home every press is ignored.
  tap(door1);
  EXPECT_EQ(carried(), "");
  EXPECT_FALSE(onShelf("cup"));
  rig.tick(14);
  EXPECT_TRUE(onShelf("cup"));
  EXPECT_EQ(level->find("Dcup"), nullptr);
  EXPECT_TRUE(door(1).restsOpen());
  EXPECT_EQ(points(), 0);
  EXPECT_TRUE(onShelf("plate"));
}

TEST_F(ShelfPhases, AfterADoorHasShutNothingIsTakenUntilOneHasOpened) {
  open(door1);
  open(on(1));
  tap(door3);
  // The third door is still opening: the second bowl shows but cannot be taken.
  rig.tick(4);
  tap(bowl2);
  EXPECT_EQ(carried(), "");
  rig.tick(10);
  tap(bowl2);
  EXPECT_EQ(carried(), "Dbowl");
}

TEST_F(ShelfPhases, AGroupFillsAnyFreePlaceAndTheLastRightThingEndsThePhase) {
  open(door3);
  tap(bowl2);
  tap(bowlSpot2);
  EXPECT_TRUE(filled("bowl2"));
  open(door2);
  tap(bowl1);
  tap(bowlSpot2);
  EXPECT_EQ(carried(), "Dbowl");
  tap(bowlSpot1);
  EXPECT_TRUE(filled("bowl1"));
  EXPECT_EQ(points(), 200);
  EXPECT_EQ(frame(), 2);

  // The second door is open, so the first cannot open until it is shut.
  open(door1);
  EXPECT_TRUE(door(1).restsClosed());
  open(on(2));
  open(door1);
  tap(plate);
  tap(plateSpot);
  EXPECT_EQ(points(), 300);
  rig.tick(12);
  EXPECT_EQ(frame(), 3);
  EXPECT_TRUE(door(1).restsClosed());
  EXPECT_FALSE(door(1).pointerEnabled);
}

TEST_F(ShelfPhases, LeavingThePhaseWithAThingInHandOrInFlightEndsTheCarryAndTheFlight) {
  for (const Point thing : {plate, cup}) {
    if (thing == cup) SetUp();
    open(door1);
    tap(thing);
    // The cup is on its way home when the level goes.
    if (thing == cup) tap(nowhere);
    container->drop();
    rig.tick(20);
    // The game shows the pointer again as its next screen comes.
    EXPECT_EQ(carried(), "");
    EXPECT_EQ(rig.stage().tweens().running(), 0U);
    EXPECT_EQ(rig.stage().onTick.size(), 0U);
  }
}

}  // namespace
}  // namespace kitchen
