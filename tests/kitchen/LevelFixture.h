#pragma once

#include <gmock/gmock.h>

#include "kitchen/level/Container.h"
#include "kitchen/motions/Handling.h"
#include "tools/harness/Rig.h"

namespace kitchen {

/// A small level on an empty stage: a `spoon` and an `egg` at the left, a `bowl` and a `pan` at the right.
class LevelFixture : public testing::Test {
 protected:
  using Script = std::function<void(Level&)>;

  static constexpr Point spoon{100, 400}, egg{250, 400}, bowl{450, 400}, pan{650, 400}, nowhere{400, 200};
  static constexpr stage::Glow glow{rgb(0x00ff00), 9, 10, 3}, choiceGlow{rgb(0x00ff00), 12, 12, 3.5};

  /// 60 by 60 around its origin, whatever becomes of the artwork.
  static std::unique_ptr<Thing> block() {
    auto made = std::make_unique<Thing>("", Rect{});
    made->add<stage::Fill>(Rect::around({}, 60, 60), palette::white);
    return made;
  }

  /// Builds the level and shows its frame 1. It ends on frame 100.
  void start(const Script& script) {
    auto built = Level::build([&] {
      auto made = std::make_unique<Level>("Fixture", rules);
      for (const auto& [name, at] : {std::pair{"spoon", spoon}, {"egg", egg}, {"bowl", bowl}, {"pan", pan}}) {
        made->place(name, block(), {at.x, at.y});
      }
      script(*made);
      made->end(100);
      return made;
    });
    level = built.get();
    level->onFinish.connect(*level, [this](const LevelResult& stored) {
      result = stored;
      container->drop();
    });
    container = &rig.root().add<Container>(std::move(built), snd);
  }

  std::string shown(const std::string& key) const {
    stage::Report report;
    level->report(report);
    return report[key];
  }
  int frame() const { return level->currentFrame(); }
  int points() const { return std::stoi(shown("points")); }
  Thing& thing(std::string_view name) const { return level->worktop().thing(name); }
  stage::PointerState& pointer() { return rig.stage().pointer(); }
  std::string carried() { return pointer().carried() ? pointer().carried()->name : ""; }
  void wait(int milliseconds) { rig.stage().advance(milliseconds * stage::Clock::perMillisecond); }

  harness::Rig rig;
  /// Its one effect, 0, is a loop.
  GameSound snd{{.table = {.sounds = {{0, "mixing", 1, loops}}, .volumeReachesAllEffects = false}}};
  LevelRules rules{.room = "ShamrockCake/room", .glow = glow, .choiceGlow = choiceGlow};
  Ref<Level> level;
  Ref<Container> container;
  std::optional<LevelResult> result;
};

}  // namespace kitchen
