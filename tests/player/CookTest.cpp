/*
 * Runs player::Cook on small levels scripted within each test, to see that it finishes those a
 * child could finish and throws player::Failure on those a child could not. A test passes its
 * script to start and then calls play, which steps a cook until it has no level left. The outcome
 * is read from result, or from the message of the exception.
 */
#include "tests/kitchen/LevelFixture.h"
#include "tools/player/Cook.h"
#include "tools/player/Failure.h"

namespace kitchen {
namespace {

class Cooks : public LevelFixture {
 protected:
  // With no number the cook gets a null pointer and plays without blunders. The album and the
  // blunders are declared before the cook because it is handed both and must not outlive them.
  void play(std::optional<unsigned> sloppy = {}) {
    player::Album none(rig, {});
    std::optional<player::Blunders> blunders;
    if (sloppy) blunders.emplace(rig, *sloppy);
    for (player::Cook cook(rig, *level, 2, none, blunders ? &*blunders : nullptr); cook.level();) cook.step();
  }
};

TEST_F(Cooks, FailWhereAChildCouldNotGoOn) {
  // The inner lambda copies the pose, as it runs only after pressAt has returned. The press is set
  // for frame 7, which the expected message names.
  const auto pressAt = [](Pose pose) { return [pose](Level& l) { l.place("jug", block(), pose), l.press(7, "jug"); }; };
  const std::vector<std::pair<Script, std::string>> faults{
      {pressAt({790, 400}), "off the view"},
      {pressAt({140, 150}), "under the hint card"},
      {pressAt({660, 80}), "under the hint card or the clock"},
      {[](Level& l) { l.show(2, with("egg", leave())), l.press(7, "egg"); }, "out of sight"},
      {[](Level& l) { l.press(7, "bowl.egg"); }, "none of its targets"},
      {[](Level& l) {
         l.place("spot", std::make_unique<Thing>("", Rect{400, 300, 50, 50}), {});
         l.press(7, "spot").hint(1, "Tap here");
       },
       "hint 1 has no picture"},
      {[](Level& l) { l.stopAt(7); }, "stuck"},
  };
  for (const auto& [script, text] : faults) {
    start(script);
    // ThrowsMessage calls the lambda itself, so play has to be passed unrun. A level that ends
    // without an exception fails the check.
    EXPECT_THAT([this] { play(); }, testing::ThrowsMessage<player::Failure>(testing::AllOf(
                                        testing::StartsWith("level 2, frame 7: "), testing::HasSubstr(text))));
    container->drop();
  }
}

TEST_F(Cooks, RubHoldAndSwipeUntilTheLevelGoesOnCarefullyOrNot) {
  for (const std::optional<unsigned> sloppy : {std::optional<unsigned>{}, {1U}, {2U}, {3U}}) {
    start([](Level& l) {
      auto cake = std::make_unique<Thing>("", Rect{});
      cake->add<stage::Fill>(Rect{-150, -80, 300, 80}, palette::white);
      l.place("cake", std::move(cake), {400, 330});
      l.rub(5, "bowl").lasting(20).hint(1, "Whisk it");
      l.hold(10, "pan").through(30).hint(2, "Hold the button");
      l.swipe(40, "cake")
          .across({{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}, {0.9, 0.5}})
          .gates({44, 48})
          .through(60);
    });
    // Clears the result of the round before, which would otherwise pass for this one if the level
    // never ended.
    result.reset();
    play(sloppy);
    ASSERT_TRUE(result) << "played " << (sloppy ? "sloppily" : "carefully");
    // Holds for the sloppy rounds too: blunders may not cost points in this level.
    EXPECT_EQ(result->points, 0);
  }
}

TEST_F(Cooks, PressAgainWhereTheHandWasDownBeforeTheHoldBegan) {
  start([](Level& l) { l.hold(5, "pan").through(20).hint(1, "Hold the button"); });
  // Pressed beside the pan and slid onto it, which holds nothing.
  rig.press(pan + Point{0, 80});
  // The button is still down over the pan when play begins. A cook that looked only at where the
  // hand is would take the hold as begun and never press anew.
  rig.move(pan);
  play();
  EXPECT_TRUE(result);
}

}  // namespace
}  // namespace kitchen
