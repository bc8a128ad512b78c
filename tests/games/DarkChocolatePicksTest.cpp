#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// Where a release lands, against what the row judges.
enum class At {
  /// The pointer inside the target.
  on,
  /// The pointer just above the target, with the carried copy still over it.
  overlapping,
  /// Clear of everything on the worktop.
  away,
};

struct Pick {
  const char* what;
  int level;
  int frame;
  /// Pressed to take it; empty where the stop has already put it into the hand.
  const char* taken;
  const char* target;
  At at;
  /// What the release gives: the frame once all it plays has ended, the points it earns, what is then in the hand.
  int frameAfter;
  int points;
  const char* carried;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.what; }

class DarkChocolatePicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  DarkChocolatePicks() : InLevel("DarkChocolateCake") {}

  kitchen::Thing& thing(const std::string& path) override {
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  int points() { return std::stoi(fact("points")); }
  const stage::Node* copy() { return app.stage().pointer().carried(); }
  std::string carried() { return copy() ? copy()->name : ""; }
  Rect box(const std::string& path) { return thing(path).toStage()(thing(path).touchBox()); }
  /// Just outside the target's hit area, on a side where the carried copy still reaches over it.
  std::optional<Point> overlapping(const std::string& path) {
    constexpr float finger = 44;
    const Rect target = box(path);
    const Rect area = Rect::around(target.centre(), std::max(target.width, finger), std::max(target.height, finger));
    // A tool that waits at its start follows the pointer once it moves.
    app.move(on(path));
    const Point pointer = app.stage().pointer().position();
    const Rect copyBox = copy()->toStage()(copy()->drawnBox());
    const Point middle = area.centre();
    for (const Point at : {Point{middle.x, area.y - 4}, Point{middle.x, area.y + area.height + 4},
                           Point{area.x - 4, middle.y}, Point{area.x + area.width + 4, middle.y}}) {
      const Rect moved{copyBox.x + at.x - pointer.x, copyBox.y + at.y - pointer.y, copyBox.width, copyBox.height};
      if (moved.overlaps(target) && Rect{0, 0, 800, 480}.contains(at)) return at;
    }
    return {};
  }
  /// Ticks until the level has come to rest on a stop, at most `limit`.
  void settle(int limit = 200) {
    for (int ticks = 0; ticks < limit && level().offer().spots.empty(); ++ticks) app.tick();
  }
};

TEST_P(DarkChocolatePicks, AReleaseIsJudgedAsItsStopSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  const int before = points();
  if (*pick.taken != '\0') {
    app.press(on(pick.taken));
    app.tick();
  }
  ASSERT_NE(copy(), nullptr);
  std::optional<Point> at = pick.at == At::on ? on(pick.target) : Point{400, 110};
  if (pick.at == At::overlapping) {
    at = overlapping(pick.target);
    ASSERT_TRUE(at.has_value()) << "the copy can lie over the target with the pointer off it";
    app.move(*at);
    ASSERT_TRUE(copy()->toStage()(copy()->drawnBox()).overlaps(box(pick.target)));
  }
  app.move(*at);
  app.release(*at);
  app.tick();
  settle();
  EXPECT_EQ(frame(), pick.frameAfter);
  EXPECT_EQ(points() - before, pick.points);
  EXPECT_EQ(carried(), pick.carried);
  EXPECT_EQ(fact("pointer"), *pick.carried == '\0' ? "shown" : "hidden");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DarkChocolatePicks,
    testing::Values(
        // The mixing bowl takes what the copy brings over it.
        Pick{"Level2TheEggOverTheBowl", 2, 26, "b1.egg", "mixingBowl", At::overlapping, 75, 100, ""},
        Pick{"Level2TheEggAwayGoesBack", 2, 26, "b1.egg", "mixingBowl", At::away, 26, 0, ""},
        // A leaf counts only with the pointer itself on the plate, and otherwise goes back onto the board.
        Pick{"Level1ALeafOnThePlate", 1, 394, "board.leaf1", "plate", At::on, 396, 100, ""},
        Pick{"Level1ALeafOnlyOverThePlateGoesBack", 1, 394, "board.leaf1", "plate", At::overlapping, 394, 0, ""},
        // The first cut needs the pointer on a leaf; a miss puts the cutter back. Later misses keep it in the hand.
        Pick{"Level1TheFirstCutOnlyOverALeafPutsTheCutterBack", 1, 379, "cutter", "board.mark1", At::overlapping, 379,
             0, ""},
        Pick{"Level1ALaterCutAwayKeepsTheCutter", 1, 381, "", "board.mark2", At::away, 381, 0, "dCutter"},
        // The spray and the batter go by the pointer on a pan; the first miss puts them back, the second keeps them.
        Pick{"Level3TheSprayOnlyOverAPanGoesBack", 3, 50, "spray", "phit1", At::overlapping, 50, 0, ""},
        Pick{"Level3TheSprayOnAPan", 3, 50, "spray", "phit1", At::on, 52, 100, "dSpray"},
        Pick{"Level3TheSprayOnTheGreasedPanStaysInTheHand", 3, 52, "", "phit1", At::on, 52, 0, "dSpray"},
        Pick{"Level3TheSprayAwayFromTheOtherPanStaysInTheHand", 3, 52, "", "phit2", At::away, 52, 0, "dSpray"},
        Pick{"Level3TheBatterOnlyOverAPanGoesBack", 3, 62, "bowl", "phit2", At::overlapping, 62, 0, ""},
        Pick{"Level3TheBatterOnTheFilledPanStaysInTheHand", 3, 64, "", "phit1", At::on, 64, 0, "dBowl"},
        // The spatula's carry goes by the copy over the cake, and a miss never puts it down.
        Pick{"Level4TheSpatulaOverTheCake", 4, 54, "", "cakeStand", At::overlapping, 64, 100, ""},
        Pick{"Level4TheSpatulaAwayStaysOnThePointer", 4, 54, "", "cakeStand", At::away, 54, 0, "dSpatula"},
        Pick{"Level4TheSpatulaOverTheBowl", 4, 51, "spatula", "bowl", At::overlapping, 54, 100, "dSpatula"},
        Pick{"Level4TheSpatulaAwayFromTheBowlGoesBack", 4, 51, "spatula", "bowl", At::away, 51, 0, ""}),
    [](const testing::TestParamInfo<Pick>& info) { return std::string(info.param.what); });

struct Stop {
  int level;
  int frame;
  /// The number of the card it shows, 0 for none.
  int hint;
  /// What glows there, as `drive` names it.
  const char* glow;
};

class DarkChocolateStops : public InLevel, public testing::WithParamInterface<Stop> {
 protected:
  DarkChocolateStops() : InLevel("DarkChocolateCake") {}
};

TEST_P(DarkChocolateStops, ShowTheirCardAndLightWhatWaits) {
  const Stop& stop = GetParam();
  playTo(stop.level, stop.frame);
  EXPECT_EQ(fact("hint"), std::to_string(stop.hint));
  EXPECT_EQ(fact("glow"), stop.glow);
}

// The cupboards show no card; a drop keeps its take's card unless it has one of its own.
INSTANTIATE_TEST_SUITE_P(
    Levels, DarkChocolateStops,
    testing::Values(Stop{1, 1, 0, ""}, Stop{1, 24, 0, ""}, Stop{1, 42, 1, "b1.seat.butter:level"},
                    Stop{1, 369, 14, "rollingPin:level"},
                    Stop{1, 380, 16,
                         "board.seat.mark1:level;board.seat.mark2:level;board.seat.mark3:level;board.seat.mark4:level;"
                         "board.seat.mark5:level;board.seat.mark6:level"},
                    Stop{1, 381, 16, ""}, Stop{1, 406, 23, ""}, Stop{2, 1, 0, ""}, Stop{2, 26, 1, "b1.seat.egg:level"},
                    Stop{2, 575, 15, ""}, Stop{3, 49, 1, "spray:level"}, Stop{3, 51, 2, "phit1:level;phit2:level"},
                    Stop{3, 52, 2, "phit2:level"}, Stop{3, 62, 3, "bowl:level"}, Stop{3, 98, 4, ""}, Stop{4, 24, 0, ""},
                    Stop{4, 54, 3, ""}, Stop{4, 73, 8, ""}, Stop{4, 152, 22, "plate2.seat.bee:level"}));

}  // namespace
