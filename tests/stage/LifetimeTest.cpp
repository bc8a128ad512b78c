/*
 * Checks when dropped nodes die and what goes with them. A drop takes a node off the stage at
 * once, but its destructor runs later, so a script or handler may drop the node it belongs to and
 * still finish. The tests write notes from callbacks and destructors and compare their order;
 * heard() gives the notes since it was last asked. After a drop, a reference to the node must not
 * be used once the event or tick has passed.
 */
#include "tests/stage/StageFixture.h"

namespace stage {
namespace {

using Lifetime = StageFixture;

// Calls back from its destructor, which shows the moment of destruction. It cannot be copied, so
// one node speaks its last words once.
class Mortal final : public Clip {
 public:
  explicit Mortal(std::function<void()> lastWords) : Clip("mortal", 5), lastWords_(std::move(lastWords)) {}
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  ~Mortal() override { lastWords_(); }

 private:
  std::function<void()> lastWords_;
};

TEST_F(Lifetime, WhatDropsItselfIsDestroyedOnlyAfterTheEvent) {
  Clip& level = root.add<Mortal>(noting("destroyed"));
  level.script(2, [&] {
    level.drop();
    // The node is still alive here, so the jump is harmless, but the script of frame 3 must not
    // run any more.
    level.gotoAndPlay(3);
    note("dropped");
  });
  level.script(3, noting("ghost"));
  rig.tick();
  EXPECT_EQ(heard(), "dropped destroyed");

  Node& screen = root.add<Mortal>(noting("destroyed"));
  // The drop silences the screen's own release handler and the click that would follow, while the
  // release still bubbles up to the root.
  screen.add<HitArea>("home", view).on(Pointer::release, [&](const auto&) { screen.drop(); });
  screen.on(Pointer::release, noting("ghost"));
  root.on(Pointer::release, noting("bubbled"));
  root.on(Pointer::click, noting("click"));
  rig.tap({10, 10});
  EXPECT_EQ(heard(), "bubbled destroyed");
}

TEST_F(Lifetime, ADropTakesTimersTweensHandlersLoadsAndTheCarryWithIt) {
  Node& level = root.add<Node>();
  Node& spoon = level.add<Node>();
  clock().every(spoon, 10, noting("timer"));
  clock().later(spoon, noting("load"));
  rig.stage().onTick.connect(spoon, noting("tick"));
  // The handler sits on the root but belongs to the spoon, so it has to go although the root
  // stays.
  root.on(Pointer::press, spoon, noting("press"));
  rig.stage().tweens().start(spoon, {.property = Property::x, .to = 9, .seconds = 0.1F, .onComplete = noting("tween")});
  pointer().carry(spoon);

  level.drop();
  EXPECT_EQ(pointer().carried(), nullptr);
  rig.tap({10, 10});
  // Long enough for the tween of a tenth of a second and the repeating timer to have shown
  // themselves.
  rig.tick(30);
  EXPECT_EQ(heard(), "");
}

TEST_F(Lifetime, ADropLeavesTheCensusAsItWas) {
  const Census before = rig.stage().census();
  Node& level = root.add<Node>();
  Node& spoon = level.add<Node>();
  clock().every(spoon, 10, noting("timer"));
  rig.stage().onTick.connect(spoon, noting("tick"));
  root.on(Pointer::press, spoon, noting("press"));
  rig.stage().tweens().start(spoon, {.property = Property::x, .to = 9, .seconds = 0.1F});
  const Census during = rig.stage().census();
  EXPECT_EQ(during.nodes, before.nodes + 2);
  EXPECT_GT(during.timers, before.timers);
  EXPECT_EQ(during.tweens, before.tweens + 1);
  // One for the tick connection and one for the press handler.
  EXPECT_EQ(during.handlers, before.handlers + 2);

  level.drop();
  rig.tick();
  EXPECT_EQ(rig.stage().census(), before);
}

TEST_F(Lifetime, ALiveClipMovesToAnotherParentAndGoesOn) {
  Node& level = root.add<Node>();
  Clip& dish = level.add<Clip>("dish", 20);
  clock().after(dish, 120, noting("timer"));
  rig.tick(2);
  // `saved` now owns the dish, which keeps the reference valid when the level is dropped.
  auto saved = dish.detach();
  level.drop();
  rig.tick();
  root.add(std::move(saved));
  rig.tick(2);
  // Two ticks take it from frame 1 to 3, the tick spent off the stage adds nothing, and two more
  // make 5.
  EXPECT_EQ(dish.currentFrame(), 5);
  EXPECT_EQ(heard(), "timer");
}

TEST_F(Lifetime, ANodeThatWasSavedTooLateCanStillBeRemoved) {
  Node& level = root.add<Node>();
  Node& dish = level.add<Node>();
  level.drop();
  root.add(dish.detach()).drop();
  EXPECT_TRUE(root.children().empty());
}

TEST_F(Lifetime, ADestructorMayDropOtherNodes) {
  Node& overlay = root.add<Node>();
  for (int count = 0; count < 3; ++count) overlay.add<Mortal>(noting("part"));
  // The three parts are dropped from inside a destructor, while dropped nodes are already being
  // destroyed, and must be gone too by the end of the key event.
  root.add<Mortal>([&] { overlay.dropChildren(); }).drop();
  rig.key(Key::back);
  EXPECT_EQ(heard(), "part part part");
}

TEST_F(Lifetime, ANodeAddedByAFirstScriptComesOntoTheStageOnce) {
  struct Greeter : Node {
    int greetings = 0;
    void onAddedToStage() override { ++greetings; }
  };
  auto screen = std::make_unique<Node>();
  Clip& first = screen->add<Clip>();
  Node& second = screen->add<Node>();
  Greeter* greeter = nullptr;
  // Runs while the screen is being put on the stage, perhaps before `second` has had its turn. The
  // greeter could then be told twice: when it is added and when its parent is reached.
  first.script(1, [&] { greeter = &second.add<Greeter>(); });
  root.add(std::move(screen));
  EXPECT_EQ(greeter->greetings, 1);
}

}  // namespace
}  // namespace stage
