#include <functional>
#include <set>

#include "tests/games/InLevel.h"

namespace {

class CakePops : public InLevel {
 protected:
  CakePops() : InLevel("ZadezudIzoDireRire") {}

  /// Carries the thing onto the middle of the target and lets the level move on. A pop still in the hand over the
  /// glass is set in by a press.
  void put(int at, const std::string& item, const std::string& target) {
    playTo(3, at);
    carry(item, on(target));
    app.tick();
    if (level().hand().item()) {
      app.press(on(target));
      app.tick();
      app.release(on(target));
    }
    app.tick(30);
    ASSERT_GT(frame(), at + 1) << item << " onto " << target;
  }

  /// Sprinkles and a flower on every pop but the face pop, the face on that one, and then the pops into the glass in
  /// the order given.
  void decorate(int facePop, const std::vector<int>& intoTheGlass) {
    int turn = 0;
    for (int pop = 1; pop <= 6; ++pop) {
      if (pop == facePop) continue;
      put(10 + 4 * turn++, "sprinkles", "phit" + std::to_string(pop));
    }
    turn = 0;
    for (int pop = 1; pop <= 6; ++pop) {
      if (pop == facePop) continue;
      put(40 + 4 * turn, "phit" + std::to_string(11 * (turn + 1)), "phit" + std::to_string(pop));
      ++turn;
    }
    turn = 0;
    for (const char* part : {"phit66", "phit77", "phit99", "phit88"})
      put(80 + 4 * turn++, part, "phit" + std::to_string(facePop));
    put(110, "candy", "servingGlass");
    turn = 0;
    for (const int pop : intoTheGlass) put(120 + 4 * turn++, "phit" + std::to_string(pop), "servingGlass");
    put(160, "mom", "servingGlass");
    while (fact("screen") != "final") player.step();
  }

  /// The pops in the final screen's glass, slot by slot: "face" or "flower".
  std::vector<std::string> glass() {
    std::vector<std::string> looks;
    const std::function<void(const stage::Node&)> look = [&](const stage::Node& node) {
      if (const auto* pop = dynamic_cast<const kitchen::Thing*>(&node); pop && pop->find("specs")) {
        const bool face = pop->layer("hat").visible && pop->layer("eyes").visible && pop->layer("hairs").visible &&
                          pop->layer("specs").visible && !pop->layer("sprinkles").visible;
        const bool flower =
            pop->layer("sprinkles").visible && pop->layer("flower").visible && !pop->layer("hat").visible;
        looks.emplace_back(face ? "face" : flower ? "flower" : "plain");
        return;
      }
      for (const auto& child : node.children()) look(*child);
    };
    look(app.root());
    return looks;
  }
};

TEST_F(CakePops, TheFacePopGoesInFirstAndTheGlassShowsItFirst) {
  decorate(6, {6, 1, 2, 3, 4, 5});
  EXPECT_EQ(glass(), (std::vector<std::string>{"face", "flower", "flower", "flower", "flower", "flower"}));
}

TEST_F(CakePops, TheFacePopGoesInThirdAndTheGlassShowsItThird) {
  decorate(1, {2, 3, 1, 6, 5, 4});
  EXPECT_EQ(glass(), (std::vector<std::string>{"flower", "flower", "face", "flower", "flower", "flower"}));
}

// Each pop's stick is taken from the glass and shows in the hand; a stick that was taken is never offered again,
// though a press on its place takes a neighbour that still stands there.
TEST_F(CakePops, EachStickIsTakenOnceAndShowsInTheHand) {
  playTo(2, 150);
  std::vector<stage::Point> places;
  for (int stick = 1; stick <= 6; ++stick) places.push_back(on("gPlate.p" + std::to_string(stick)));
  std::set<const kitchen::Thing*> taken;
  for (int pop = 1; pop <= 6; ++pop) {
    playTo(2, 150 + 16 * (pop - 1));
    // The first stick's place first, as a child would.
    for (const stage::Point place : places) {
      app.press(place);
      app.tick();
      if (level().hand().item()) break;
      app.release(place);
      app.tick();
    }
    const kitchen::Thing* stick = level().hand().item();
    ASSERT_NE(stick, nullptr) << "no stick left for pop " << pop;
    EXPECT_TRUE(taken.insert(stick).second) << "a stick was taken twice, for pop " << pop;
    EXPECT_GT(level().hand().copyBox().height, 40) << "the copy of the stick shows in the hand";
    app.release(on("yBowl"));
    app.tick();
    app.press(on("yBowl"));
    app.tick();
    EXPECT_EQ(fact("points"), std::to_string(100 * (24 + 4 * (pop - 1)))) << "the dip of stick " << pop;
    EXPECT_FALSE(stick->visible);
  }
}

// A pop goes into the glass only by a press while it overlaps the glass: letting it go there, or a press away from
// the glass, keeps it in the hand.
TEST_F(CakePops, APopGoesIntoTheGlassByAPressOverIt) {
  playTo(3, 120);
  app.press(on("phit1"));
  app.tick();
  app.move(on("servingGlass"));
  app.release(on("servingGlass"));
  app.tick(10);
  ASSERT_NE(level().hand().item(), nullptr) << "let go over the glass";
  const stage::Point away{400, 200};
  app.move(away);
  app.press(away);
  app.release(away);
  app.tick(10);
  ASSERT_NE(level().hand().item(), nullptr) << "pressed away from the glass";
  EXPECT_EQ(fact("points"), "1500");
  app.move(on("servingGlass"));
  app.press(on("servingGlass"));
  app.release(on("servingGlass"));
  app.tick(10);
  EXPECT_EQ(level().hand().item(), nullptr);
  EXPECT_EQ(fact("points"), "1600");
}

// The dipped stick goes into a ball, and the pop into a hole of the stand, on a press on a free one: a release there
// does nothing, nor does a press elsewhere.
TEST_F(CakePops, TheStickGoesIntoABallAndThePopIntoTheStandOnThePress) {
  const stage::Point away{400, 150};
  for (const auto& [stop, target, carried] :
       std::vector<std::tuple<int, std::string, std::string>>{{152, "plate.phit2", "dPipe"}, {156, "pop3", "dL2"}}) {
    playTo(2, stop);
    const int points = std::stoi(fact("points"));
    app.press(away);
    app.move(on(target));
    app.release(on(target));
    app.tick(2);
    EXPECT_EQ(fact("carried"), carried) << "let go on " << target;
    app.move(away);
    app.press(away);
    app.release(away);
    app.tick(2);
    EXPECT_EQ(fact("carried"), carried) << "pressed away from " << target;
    EXPECT_EQ(frame(), stop);
    app.move(on(target));
    app.press(on(target));
    EXPECT_EQ(std::stoi(fact("points")), points + 100) << "pressed on " << target;
    EXPECT_EQ(fact("carried"), "");
    app.release(on(target));
  }
}

// Sprinkles let go over a pop that has them already stay in the hand; let go away from every pop, they go back.
TEST_F(CakePops, SprinklesOverASprinkledPopStayInTheHand) {
  playTo(3, 14);
  ASSERT_TRUE(thing("phit1").layer("sprinkles").visible);
  carry("sprinkles", on("phit1"));
  app.tick(10);
  EXPECT_NE(level().hand().item(), nullptr);
  EXPECT_EQ(fact("points"), "100");
  app.move({400, 120});
  app.press({400, 120});
  app.release({400, 120});
  app.tick(20);
  EXPECT_EQ(level().hand().item(), nullptr);
  EXPECT_EQ(frame(), 14) << "back at the take";
  EXPECT_EQ(fact("points"), "100");
}

// Each level's result is stored a fixed number of ticks after its last frame, the clock running on meanwhile.
TEST_F(CakePops, EachLevelEndsItsEndDelayAfterItsLastFrame) {
  struct Ending {
    int level;
    int lastFrame;
    int delay;
  };
  for (const Ending ending : {Ending{1, 470, 21}, Ending{2, 260, 31}, Ending{3, 200, 31}}) {
    playTo(ending.level, ending.lastFrame);
    const std::string stored = fact("results");
    int ticks = 0;
    for (; fact("results") == stored && ticks < 100; ++ticks) app.tick();
    EXPECT_EQ(ticks, ending.delay) << "level " << ending.level;
  }
}

// Leaving for the book with a flower in the hand ends the carry: the pointer shows again, and no copy is left on it.
TEST_F(CakePops, LeavingWithAFlowerInTheHandShowsThePointer) {
  playTo(3, 40);
  app.press(on("phit11"));
  app.tick();
  ASSERT_NE(level().hand().item(), nullptr);
  ASSERT_TRUE(app.stage().pointer().hidden());
  app.key(stage::Key::back);
  for (int ticks = 0; ticks < 400 && fact("screen") == "level"; ++ticks) app.tick();
  EXPECT_NE(fact("screen"), "level");
  EXPECT_FALSE(app.stage().pointer().hidden());
  EXPECT_EQ(app.stage().pointer().carried(), nullptr);
}

// The refrigerating clock ticks from its second frame, rings alone on its 116th, is silent on its 127th, and the
// level then goes on. Muting while it ticks silences the ticking at once.
TEST_F(CakePops, TheRefrigeratingClockTicksThenRingsAloneAndMutingReachesIt) {
  playTo(2, 137);
  app.tick(10);
  ASSERT_TRUE(app.audio.channel("clockTick").has_value());
  EXPECT_GT(app.audio.channel("clockTick")->volume, 0);
  app.tap({762, 40});
  EXPECT_EQ(app.audio.channel("clockTick")->volume, 0);
  app.tap({762, 40});
  int ticks = 10;
  for (; app.audio.timesPlayed("clockRing") == 0 && ticks < 400; ++ticks) app.tick();
  EXPECT_NEAR(ticks, 115, 2);
  EXPECT_FALSE(app.audio.channel("clockTick").has_value()) << "the ring stops the ticking";
  for (; frame() == 137 && ticks < 400; ++ticks) app.tick();
  EXPECT_NEAR(ticks, 126, 3);
  EXPECT_FALSE(app.audio.channel("clockRing").has_value()) << "the clock falls silent as it stops";
}

}  // namespace
