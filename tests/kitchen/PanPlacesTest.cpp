/*
 * Plays levels in which two cake pans go into an oven with two places, and checks which pan a
 * place takes, what the hint card rings and how places and pans look. startWith() sets out the
 * oven and pans, adds the test's rows and closes with a press on frame 10. Most tests drag a pan
 * to the middle of a place; the ticks that follow move the level on and let the pan's motion
 * finish before its holder is read.
 */
#include "kitchen/actions/Pairing.h"
#include "kitchen/motions/Greasing.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/PanPlace.h"
#include "kitchen/props/Spoons.h"
#include "stage/Picture.h"
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

/// Two pans on the counter and an oven of two places above them, at the right.
class PanPlaces : public LevelFixture {
 protected:
  static constexpr Point pan1{90, 450}, pan2{250, 450};

  void startWith(const std::function<void(Level&, const Choice& pans)>& rows) {
    start([&](Level& l) {
      // Gives the oven its two places, which rows then name "oven.place1" and "oven.place2".
      addPanPlaces(l.place("oven", props::oven(), {560, 420}), 2);
      l.place("pan1", props::cakePan(), {pan1.x, pan1.y + 20, 0.7});
      l.place("pan2", props::cakePan(), {pan2.x, pan2.y + 20, 0.7});
      rows(l, Choice::among({{"pan1", "pan1"}, {"pan2", "pan2"}}));
      // So that the last motion takes its usual time.
      l.press(10, "egg");
    });
    rig.tick(1);
  }
  Point middleOf(std::string_view place) const {
    // The touch box is in the place's own space, so it is turned into stage space before a drag
    // can aim at its centre.
    Thing& spot = thing(place);
    return spot.toStage()(spot.touchBox()).centre();
  }
  Thing* holderOf(std::string_view pan) const { return thing(pan).holder(); }
};

TEST_F(PanPlaces, EachPanGoesIntoTheFreePlaceThatItIsBroughtToInEitherOrder) {
  startWith([](Level& l, const Choice& pans) {
    const Choice places = Choice::among({{"oven.place1", "place1"}, {"oven.place2", "place2"}});
    // Both rows offer the same two places; the one that the first row fills is refused by the
    // second.
    for (const int frame : {1, 3}) l.take(frame, pans, "dPan").to(places);
  });
  ASSERT_LT(middleOf("oven.place1").x, middleOf("oven.place2").x);
  rig.drag(pan2, middleOf("oven.place2"));
  rig.tick(1);
  EXPECT_EQ(frame(), 3);
  rig.tick(15);
  EXPECT_EQ(holderOf("pan2"), &thing("oven.place2")) << "the right-hand place, though it was filled first";

  // The miss undoes the take: the level waits on frame 3 again, the hand is empty and pan 1 is
  // back in sight, so it can be dragged anew.
  rig.drag(pan1, middleOf("oven.place2"));
  EXPECT_EQ(frame(), 3) << "a taken place puts the pan back";
  EXPECT_EQ(carried(), "");
  EXPECT_TRUE(thing("pan1").visible);
  rig.drag(pan1, middleOf("oven.place1"));
  rig.tick(15);
  EXPECT_EQ(holderOf("pan1"), &thing("oven.place1"));
  EXPECT_EQ(points(), 200);
}

TEST_F(PanPlaces, APairedPlaceTakesOnlyItsOwnPan) {
  startWith([](Level& l, const Choice& pans) {
    // Places and pans are paired by their order in the two lists: place 1 with pan 1, place 2 with
    // pan 2.
    const Choice own = pairedPlaces(l, {{"oven.place1", "place1"}, {"oven.place2", "place2"}}, {"pan1", "pan2"});
    for (const int frame : {1, 3}) l.take(frame, pans, "dPan").to(own);
  });
  rig.drag(pan1, middleOf("oven.place2"));
  EXPECT_EQ(frame(), 1) << "the other pan's place";
  rig.drag(pan1, middleOf("oven.place1"));
  rig.tick(1);
  EXPECT_EQ(frame(), 3);
  rig.drag(pan2, middleOf("oven.place1"));
  EXPECT_EQ(frame(), 3) << "the pan is back on the counter";
  EXPECT_TRUE(thing("pan2").visible);
  rig.drag(pan2, middleOf("oven.place2"));
  rig.tick(15);
  EXPECT_EQ(holderOf("pan2"), &thing("oven.place2"));
}

/// Where the card rings a place, in the card's own space, or none.
std::optional<Point> ringOn(const Node& card, const Node& node) {
  // Goes depth first and returns the first visible ring; any other node passes the search on to
  // its children. The centre is turned from stage space into the card's, so that two rings can be
  // compared wherever the card lies.
  const auto* picture = dynamic_cast<const stage::Picture*>(&node);
  if (picture && picture->info().name == "hud/ring" && node.visible) {
    return card.toStage().inverse()(node.box().centre());
  }
  for (const auto& child : node.children()) {
    if (auto ring = ringOn(card, *child)) return ring;
  }
  return std::nullopt;
}

TEST_F(PanPlaces, WithNothingInHandTheCardRingsThePlaceThatIsStillFree) {
  startWith([](Level& l, const Choice& pans) {
    const Choice own = pairedPlaces(l, {{"oven.place1", "place1"}, {"oven.place2", "place2"}}, {"pan1", "pan2"});
    // Both rows carry the same hint, so the ring has to move to the other place although the
    // sentence doesn't change.
    for (const int frame : {1, 3}) l.take(frame, pans, "dPan").to(own).hint(1, "Put a pan in the oven");
  });
  const std::optional<Point> first = ringOn(level->hintCard(), level->hintCard());
  ASSERT_TRUE(first) << "either place is free: the card rings one";
  rig.drag(pan1, middleOf("oven.place1"));
  rig.tick(15);
  ASSERT_EQ(frame(), 3);
  const std::optional<Point> second = ringOn(level->hintCard(), level->hintCard());
  ASSERT_TRUE(second) << "the card goes on showing where the other pan goes";
  EXPECT_GT(second->x, first->x + 10) << "pan 1 stands on the left: the card rings the right-hand place";
}

TEST_F(PanPlaces, AFreePlaceShowsThePansDashedOutlineThatTheSetPanCovers) {
  startWith([](Level& l, const Choice& pans) { l.take(1, pans, "dPan").to(Choice("oven.place1")); });
  auto& place = level->worktop().thing<PanPlace>("oven.place1");
  EXPECT_TRUE(place.isFree());
  EXPECT_FLOAT_EQ(place.ghost().alpha, PanPlace::ghostAlpha);
  rig.drag(pan1, middleOf("oven.place1"));
  rig.tick(15);
  EXPECT_FALSE(place.isFree());
  const Point ghost = place.ghost().toStage()(Point{});
  const Point pan = thing("pan1").toStage()(Point{});
  EXPECT_NEAR(pan.x, ghost.x, 0.1);
  EXPECT_NEAR(pan.y, ghost.y, 0.1);
  // With the origins matched, a point 100 units along tells whether the horizontal scales match
  // too.
  EXPECT_FLOAT_EQ(thing("pan1").toStage()(Point{100, 0}).x - pan.x, place.ghost().toStage()(Point{100, 0}).x - ghost.x);
}

TEST_F(PanPlaces, AnOvensFreePlacesShowOnlyWhileItsDoorIsOpen) {
  startWith([](Level& l, const Choice& pans) { l.take(1, pans, "dPan").to(Choice("oven.place1")); });
  auto& oven = level->worktop().thing<Appliance>("oven");
  auto& place = level->worktop().thing<PanPlace>("oven.place1");
  EXPECT_FALSE(place.ghost().visible) << "shut";
  // Half open is enough to show the outline.
  oven.setOpenness(0.5F);
  EXPECT_TRUE(place.ghost().visible);
  oven.setOpenness(0);
  EXPECT_FALSE(place.ghost().visible);
}

TEST_F(PanPlaces, GreasingAndDustingStayOnThePan) {
  startWith([](Level& l, const Choice& pans) {
    l.place("butter", block(), {400, 300});
    // Named "spoon2" because the fixture has already placed a plain block as "spoon".
    l.place("spoon2", props::spoon(), {400, 200});
    l.take(1, "butter", "dButter").to(pans).then(grease());
    l.press(3, Choice::among({{"pan1", "pan1"}, {"pan2", "pan2"}})).holding("spoon2", "dSpoon").then(dust());
  });
  rig.drag({400, 270}, pan2);
  // Time for the greasing to play out and for the level to go from the drop on frame 2 to the
  // press on frame 3, which needs the spoon in the hand.
  rig.tick(30);
  EXPECT_TRUE(thing("pan2").get("grease").visible);
  EXPECT_FLOAT_EQ(thing("pan2").get("grease").alpha, 1);
  EXPECT_FALSE(thing("pan1").get("grease").visible);
  EXPECT_FALSE(thing("butter").visible) << "used up";
  rig.tap(pan2);
  rig.tick(30);
  EXPECT_FLOAT_EQ(thing("pan2").get("dusting").alpha, 1);
  EXPECT_FALSE(thing("pan1").get("dusting").visible);
}

}  // namespace
}  // namespace kitchen
