#include "tests/kitchen/LevelFixture.h"
#include "tools/player/Cook.h"
#include "tools/player/Failure.h"

namespace kitchen {
namespace {

class Cooks : public LevelFixture {
 protected:
  void play() {
    player::Album none(rig, {});
    for (player::Cook cook(rig, *level, 2, none); cook.level();) cook.step();
  }
};

TEST_F(Cooks, FailWhereAChildCouldNotGoOn) {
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
    EXPECT_THAT([this] { play(); }, testing::ThrowsMessage<player::Failure>(testing::AllOf(
                                        testing::StartsWith("level 2, frame 7: "), testing::HasSubstr(text))));
    container->drop();
  }
}

}  // namespace
}  // namespace kitchen
