/*
 * Plays a one-level game through whole visits and checks how long the placings of a decorated
 * plate are remembered. The level files them under "dish" in the game's progress, where kept()
 * reads them back as "spot:what". Each round finishes the level, starts a new run from the title
 * and then opens a second visit, once with the placings going with the run and once with them
 * outliving it.
 */
#include <gmock/gmock.h>

#include "kitchen/game/Shapes.h"
#include "kitchen/level/Level.h"
#include "kitchen/props/MarkedSpot.h"
#include "tests/games/Visit.h"

namespace {

using namespace kitchen;

/// A plate with one spot, on which stands a decoration called "p1"; it ends five ticks after it starts.
class Decorating final : public Level {
 public:
  Decorating() : Level("Decorating", {.room = "ShamrockCake/room", .seconds = 15, .fixedPoints = 100}) {
    Thing& plate = place("plate", std::make_unique<Thing>("props/plate"), {400, 400});
    // hold() gives back what it now holds, so the second call puts the egg on the spot and not on
    // the plate itself.
    plate.hold("spot", std::make_unique<MarkedSpot>("spot", Rect{-20, -20, 40, 40}, "ShamrockCake/cloverGuide"))
        .hold("p1", std::make_unique<Thing>("props/egg"));
    keepPlacings("plate", "dish");
    end(6);
  }
};

GameRules oneLevel(bool outliveTheRun) {
  return {.name = "ShamrockCake",
          .theme = {},
          .sound = {.table = {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                                         {MUSIC_INGAME, "shamrock", 1, loops},
                                         {MUSIC_YOUWIN, "win", 1, loops}},
                              .sounds = {{0, "click"}}}},
          .levels = {{build<Decorating>, "Decorating", "dishes/ShamrockCake"}},
          .placingsOutliveTheRun = outliveTheRun,
          .rating = {byMeanStars, {4, 2}}};
}

std::vector<std::string> kept(const Visit& visit) {
  std::vector<std::string> names;
  const auto dish = visit.game().progress().placings.find("dish");
  if (dish == visit.game().progress().placings.end()) return names;
  for (const Placing& placing : dish->second) names.push_back(placing.spot + ":" + placing.what);
  return names;
}

TEST(Placings, KeepWhatStandsOnEachSpotAndOutliveANewRunAndTheVisitOnlyWhereTheGameSaysSo) {
  // The round that forgets comes first, so it can't find placings that the other round has left
  // for later visits.
  for (const bool outlive : {false, true}) {
    SCOPED_TRACE(outlive ? "outliving the run" : "going with the run");
    {
      Visit visit;
      visit.enter(std::make_unique<LevelMapGame>(oneLevel(outlive)));
      for (const char* button : {"btnPlay", "btnPlay", "cook1"}) visit.click(button);
      // The end comes after five ticks, so ten are enough to finish the level and store its
      // placings.
      visit.tick(10);
      EXPECT_THAT(kept(visit), testing::ElementsAre("spot:p1"));

      visit.click("btnFinish");
      visit.click("btnPlayAgain");
      ASSERT_EQ(visit.fact("screen"), "title");
      EXPECT_EQ(kept(visit).size(), outlive ? 1U : 0U);
    }
    // The next visit of the same run of the app.
    Visit next;
    next.enter(std::make_unique<LevelMapGame>(oneLevel(outlive)));
    EXPECT_EQ(kept(next).size(), outlive ? 1U : 0U);
  }
}

}  // namespace
