#pragma once

#include <gmock/gmock.h>

#include "kitchen/level/Level.h"
#include "stage/Text.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

/// The whole app with a game that the player has played up to some frame of a level, and what a test reads there.
class InLevel : public testing::Test {
 public:
  enum class Landing {
    /// The middle of the first target's hit area.
    onTarget,
    /// Just off the first target's hit area, and off every other one, where a carried copy still overlaps it.
    beside,
    /// Far from every target.
    away,
  };

 protected:
  explicit InLevel(std::string game) : player{app, std::move(game)} {}

  void playTo(int levelNumber, int frame) { player.playTo(levelNumber, frame); }
  kitchen::Level& level() { return *player::findFirst<kitchen::Level>(app.root()); }
  int frame() { return level().currentFrame(); }
  std::string fact(const std::string& key) { return app.state()[key]; }
  /// A game whose things change under the same names may find them otherwise.
  virtual kitchen::Thing& thing(const std::string& path) { return level().worktop().thing(path); }
  stage::Point on(const std::string& path) { return thing(path).toStage()(thing(path).touchBox().centre()); }
  /// What the oven's button shows.
  std::string display() { return thing("ovenButton").get<stage::Text>("ovenText").text; }
  /// Takes the item and lets it go at `to`, a tick later.
  void carry(const std::string& item, stage::Point to) {
    app.press(on(item));
    app.tick();
    app.move(to);
    app.release(to);
  }
  /// The hit areas of the targets that are armed now, in their order.
  std::vector<stage::Rect> armedAreas() {
    std::vector<stage::Rect> areas;
    for (const auto& spot : level().offer().spots) areas.push_back(spot.area);
    return areas;
  }
  /// Where a gesture lands, among the targets that are armed now.
  stage::Point spotFor(Landing where) {
    const std::vector<stage::Rect> areas = armedAreas();
    if (areas.empty()) {
      ADD_FAILURE() << "nothing is armed at frame " << frame();
      return {};
    }
    const stage::Rect first = areas.front();
    if (where == Landing::onTarget) return first.centre();
    if (where == Landing::away) return {400, 60};
    const stage::Point centre = first.centre();
    for (const stage::Point candidate :
         {stage::Point{first.right() + 4, centre.y}, stage::Point{first.x - 4, centre.y},
          stage::Point{centre.x, first.y - 4}, stage::Point{centre.x, first.bottom() + 4}}) {
      if (std::ranges::none_of(areas, [candidate](const stage::Rect& area) { return area.contains(candidate); })) {
        return candidate;
      }
    }
    ADD_FAILURE() << "no spot beside the first target at frame " << frame();
    return {};
  }
  /// Ticks until the level leaves this frame, at most `limit`.
  int ticksOn(int held, int limit = 500) {
    int ticks = 0;
    for (; frame() == held && ticks < limit; ++ticks) app.tick();
    return ticks;
  }

  harness::App app;
  player::Player player;
};
