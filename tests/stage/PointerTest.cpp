/*
 * Checks how the pointer finds its target and which events nodes then receive, along with the box
 * and shape tests used for collisions. The rig moves, presses and releases like a mouse, or like a
 * finger once `touch` is set, and handlers note what reaches them. The order of those notes is
 * what most of the event tests compare. In the Pointing tests a table fills the view behind a tray
 * that holds an egg, so a point that misses the egg still has a target.
 */
#include "stage/Button.h"
#include "stage/Picture.h"
#include "tests/stage/StageFixture.h"

namespace stage {
namespace {

constexpr Rect square{0, 0, 100, 100};
constexpr Point inside{50, 50};
constexpr Point outside{500, 400};

using Boxes = StageFixture;

TEST_F(Boxes, CountHiddenClearAndTurnedClipsButNoGlowOrShadow) {
  Node& level = root.add<Node>();
  level.moveTo({100, 100}).setScale(2);
  Node& tool = level.add<Node>();
  tool.glow = Glow{};
  tool.add<HitArea>("", Rect{0, 0, 10, 10}).visible = false;
  Node& handle = tool.add<Fill>(Rect{0, 0, 30, 5}, palette::sky);
  handle.alpha = 0;
  handle.rotation = 90;
  tool.add<Fill>(view, palette::black).decoration = true;
  // The hidden area gives 100 to 120 on both axes. The handle, turned by 90 degrees and doubled,
  // gives 90 to 100 across and 100 to 160 down. The glow and the decoration, which is as large as
  // the view, add nothing.
  expectBox(tool.box(), {90, 100, 30, 60});

  // Nothing is drawn at this corner of the box; the point test looks at the box alone.
  EXPECT_TRUE(tool.hitTestPoint({118, 158}));
  // Overlaps the lower right corner of the tool's box, at 120, 160, by a single unit. Moving it by
  // 2 parts them.
  Node& bowl = root.add<HitArea>("bowl", Rect{119, 159, 50, 50});
  EXPECT_TRUE(tool.hitTestObject(bowl));
  bowl.x = 2;
  EXPECT_FALSE(tool.hitTestObject(bowl));
}

TEST_F(Boxes, TheShapeTestFollowsTheDrawingEvenOfAHiddenClip) {
  Node& oven = root.add<Node>();
  Node& cake = oven.add<Picture>("dishes/StrawberryCake", Point{400, 400});
  // Just inside the box, where the picture itself has nothing drawn.
  const Point corner = cake.box().at(0.02F, 0.02F);
  for (const bool visible : {true, false}) {
    cake.visible = visible;
    EXPECT_TRUE(cake.hitTestShape(cake.box().centre())) << visible;
    EXPECT_TRUE(cake.hitTestPoint(corner));
    EXPECT_FALSE(cake.hitTestShape(corner));
  }
  cake.visible = true;
  // At scale 0 no point of the stage can be turned back into the cake's own coordinates, and the
  // answer must simply be no.
  oven.setScale(0);
  EXPECT_FALSE(cake.hitTestShape(inside));
}

class Pointing : public StageFixture {
 protected:
  std::string targetAt(Point at) {
    rig.move(at);
    // There has to be a node under the point, which the table ensures within the view.
    return pointer().over()->name;
  }

  void listen(Node& node) {
    const std::map<Pointer, std::string> names{{Pointer::press, "press"}, {Pointer::release, "release"},
                                               {Pointer::click, "click"}, {Pointer::over, "over"},
                                               {Pointer::out, "out"},     {Pointer::rollOut, "rollOut"}};
    for (const auto& [type, name] : names) node.on(type, noting(name));
  }

  Node& table = root.add<HitArea>("table", view);
  Node& tray = root.add<Node>("tray");
  Node& egg = tray.add<Node>("egg");
  Node& artwork = egg.add<Fill>(square, palette::cream);
};

TEST_F(Pointing, TheTargetIsTheInnermostVisibleNodeThatTakesThePointer) {
  struct Case {
    bool trayEnabled, trayChildren, eggEnabled, eggVisible;
    const char* target;
  };
  // A disabled tray still lets its egg be hit, while one that shuts out its children takes the hit
  // itself. A disabled egg does not pass the hit to the tray: it falls through to the table. The
  // tray has no area of its own, so without a visible egg it cannot be hit.
  const Case cases[] = {
      {true, true, true, true, "egg"},     {false, true, true, true, "egg"},   {true, false, true, true, "tray"},
      {false, false, true, true, "table"}, {true, true, false, true, "table"}, {true, true, true, false, "table"},
      {true, false, true, false, "table"},
  };
  // Fully clear for all the cases, as alpha has no say in picking.
  egg.alpha = 0;
  for (const Case& each : cases) {
    tray.pointerEnabled = each.trayEnabled;
    tray.pointerChildren = each.trayChildren;
    egg.pointerEnabled = each.eggEnabled;
    egg.visible = each.eggVisible;
    EXPECT_EQ(targetAt(inside), each.target) << "case " << &each - cases;
  }
}

TEST_F(Pointing, MasksAndScrollRectanglesClipPicking) {
  tray.moveTo({200, 200}).rotation = 45;
  tray.mask = corners({0, 0, 50, 50});
  // Turned back by 45 degrees, this point is 42.4, 42.4 within the tray, inside the mask of 50.
  // The next one is 63.6, 21.2 and falls outside.
  EXPECT_EQ(targetAt({200, 260}), "egg");
  EXPECT_EQ(targetAt({230, 260}), "table");
  egg.scrollRect = Rect{0, 0, 20, 20};
  EXPECT_EQ(targetAt({200, 260}), "table");
  // This is 7.1, 7.1 within the egg, inside the scroll rectangle of 20.
  EXPECT_EQ(targetAt({200, 210}), "egg");
}

TEST_F(Pointing, EventsBubbleAndAClickNeedsPressAndReleaseOnOneTarget) {
  for (Node* node : {&tray, &egg}) {
    node->on(Pointer::click, [this, node](const PointerEvent& event) { note(node->name + ":" + event.target.name); });
  }
  rig.drag(inside, outside);
  rig.drag(outside, inside);
  EXPECT_EQ(heard(), "");
  rig.drag(inside, {90, 90});
  // The click bubbles from the egg to the tray, and the target remains the egg at both.
  EXPECT_EQ(heard(), "egg:egg tray:egg");
}

TEST_F(Pointing, RollOutComesOnlyWhenThePointerLeavesTheWholeNode) {
  tray.add<HitArea>("spoon", square.moved({100, 0}));
  listen(tray);
  rig.move(inside);
  rig.move({150, 50});
  // From the egg to the spoon the pointer never leaves the tray, so there is an out and a new over
  // but no rollOut.
  EXPECT_EQ(heard(), "over out over");
  rig.move(outside);
  EXPECT_EQ(heard(), "out rollOut");
}

TEST_F(Pointing, LiftingAFingerEndsHoverAndIsNoRollOut) {
  rig.touch = true;
  listen(egg);
  rig.tap(inside);
  EXPECT_EQ(pointer().over(), nullptr);
  rig.tap(outside);
  // The second tap, away from the egg, adds nothing: the hover had already ended when the finger
  // was lifted.
  EXPECT_EQ(heard(), "over press release click out");
}

TEST_F(Pointing, MovesCarryTheButtonState) {
  root.on(Pointer::move, [&](const PointerEvent& event) { note(event.buttonDown ? "down" : "up"); });
  rig.drag(inside, outside);
  rig.move(inside);
  EXPECT_EQ(heard(), "up down up");
}

TEST_F(Pointing, TheOneCarriedThingIsUnderTheFingerBeforeAPressOrReleaseIsDelivered) {
  rig.touch = true;
  tray.moveTo({40, 20}).setScale(2);
  Node& spoon = root.add<Node>();
  pointer().carry(spoon);
  // Takes the place of the spoon, which therefore stays at its origin below.
  pointer().carry(egg);
  for (const Pointer type : {Pointer::press, Pointer::release}) {
    root.on(type, [&](const PointerEvent& event) {
      note(event.target.name);
      // The egg must already be at the new position when handlers run, so that whatever it is
      // dropped on can be tested there.
      EXPECT_EQ(egg.toStage()(Point{}), event.position);
    });
  }
  rig.press({300, 200});
  rig.release({400, 100});
  EXPECT_EQ(heard(), "egg egg");
  EXPECT_EQ(spoon.position(), Point{});

  pointer().endCarry();
  rig.stage().movePointer(inside);
  // The last release at 400, 100 in the tray's coordinates: (400 - 40) / 2 and (100 - 20) / 2. The
  // move after endCarry has no effect on it.
  EXPECT_EQ(egg.position(), (Point{180, 40}));
}

TEST_F(Pointing, AButtonShowsItsThreeLooksAndKeepsItsShapeWhenPressed) {
  const auto look = [](const char* name, Rect area) { return std::make_unique<HitArea>(name, area); };
  // The down look is smaller, from 20 to 80, so the rim at 5, 5 lies outside it. If the button
  // were hit by the look it shows, pressing there would lose the pointer and the click with it.
  Node& button = root.add<Button>("play", look("up", square), look("over", square), look("down", square.grown(-20)));
  const auto noteLook = [&] {
    for (const auto& each : button.children()) {
      if (each->visible) note(each->name);
    }
  };
  button.on(Pointer::click, noting("click"));
  constexpr Point rim{5, 5};

  noteLook();
  rig.move(rim);
  noteLook();
  EXPECT_EQ(pointer().cursor(), Cursor::hand);
  rig.press(rim);
  noteLook();
  rig.release(rim);
  noteLook();
  rig.move(outside);
  noteLook();
  EXPECT_EQ(pointer().cursor(), Cursor::arrow);
  EXPECT_EQ(heard(), "up over down click over up");

  rig.touch = true;
  rig.tap(rim);
  noteLook();
  // After a tap the button goes back to its up look, not to over, as no finger is left to hover.
  EXPECT_EQ(heard(), "click up");
}

}  // namespace
}  // namespace stage
