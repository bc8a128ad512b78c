/*
 * Checks the card that plays in large at the start of a level and the errors for boxes that cannot
 * work. While the card plays, the level stays on the box's frame and offers nothing to press; the
 * first row is armed when it moves on.
 */
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

using HintBoxes = LevelFixture;

TEST_F(HintBoxes, TheCardPlaysInWithTheFirstInstructionAndOnlyThenIsTheFirstRowArmed) {
  start([](Level& l) {
    l.hintBox(5, 20);
    l.press(6, "bowl").hint(1, "Tap the bowl");
  });
  const HintCard& card = level->hintCard();
  const Point corner{card.x, card.y};
  rig.tick(4);
  ASSERT_EQ(frame(), 5);
  EXPECT_TRUE(card.visible);
  EXPECT_EQ(card.number(), 1) << "it shows what comes first";
  rig.tick(8);
  EXPECT_GT(card.scaleX, 1.5F) << "it is read large";
  EXPECT_GT(card.y, corner.y + 100);
  rig.tap(bowl);
  EXPECT_EQ(points(), 0) << "nothing is armed while it plays in";
  EXPECT_TRUE(level->offer().spots.empty());
  // With the 8 ticks above this makes 19 of the box's 20; the next one ends it.
  rig.tick(11);
  EXPECT_EQ(frame(), 5);
  rig.tick();
  EXPECT_EQ(frame(), 6) << "it goes on one frame when it has played in";
  EXPECT_EQ((Point{card.x, card.y}), corner);
  EXPECT_EQ(card.scaleX, 1);
  EXPECT_EQ(card.number(), 1);
  rig.tap(bowl);
  EXPECT_EQ(points(), 100);
}

TEST_F(HintBoxes, ABoxThatOpensNoRowOrNeverPlaysIsAnError) {
  // The second script does have a row to open, so only its length of 0 is at fault.
  for (const auto& fault : std::vector<std::pair<Script, std::string>>{
           {[](Level& l) { l.hintBox(7, 20); }, "opens no row"},
           {[](Level& l) { l.hintBox(7, 0), l.press(8, "bowl"); }, "never plays in"}}) {
    EXPECT_THAT([&] { start(fault.first); },
                testing::ThrowsMessage<std::exception>(
                    testing::AllOf(testing::StartsWith("Fixture, frame 7: "), testing::HasSubstr(fault.second))));
  }
}

}  // namespace
}  // namespace kitchen
