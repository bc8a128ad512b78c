#include <gmock/gmock.h>

#include "tools/player/Player.h"

namespace player {
namespace {

struct LevelFigures {
  int level;
  int seconds;
  int points;
  /// Where a level's clock runs at a rate of its own, and its time earns at a rate of its own.
  std::optional<int> ticksToASecond = {};
  std::optional<int> bonusFactor = {};
  /// Where a careless player can lose points, the least that it may end with.
  std::optional<int> sloppyFloor = {};
  /// A shop whose bonus never passes its points: over them it is the points less 100, and none for 100 points.
  bool bonusCappedByPoints = false;
};

struct GameFigures {
  std::string name;
  int ticksToASecond;
  int bonusFactor;
  /// Of a player who is as quick as these are.
  int rating;
  std::vector<LevelFigures> levels;
  /// Whether a level's result is stored on its end frame, with no delay, after that tick's clock has counted.
  bool storedOnTheEndFrame = false;
  /// The last ticks before a result is stored in which the clock no longer counts, the storing tick among them.
  int ticksUncountedAtTheEnd = 1;
};

/// A new game adds its row here.
const std::vector<GameFigures> games{
    {"ShamrockCake", 31, 10, 1, {{1, 120, 3300}, {2, 130, 3400}, {3, 90, 2100}, {4, 90, 1800}}},
    {"BananaCake", 25, 10, 1, {{1, 120, 1500}, {2, 90, 1500}, {3, 50, 1500}, {4, 55, 1500}}},
    {"StrawberryCake", 25, 50, 1, {{1, 200, 5500}}},
    {"BlueberryMuffins", 25, 1, 1, {{1, 210, 6000}}},
    // Its clock stands through the end delay, from the second of its 61 ticks.
    {"LemonCake", 25, 50, 1, {{1, 165, 6000}}, false, 60},
    {"Cupcakes", 31, 10, 1, {{1, 85, 1500}, {2, 85, 1500}, {3, 85, 1500}, {4, 70, 1500}}},
    {"Brownies", 31, 10, 1, {{1, 160, 1500}, {2, 70, 1500}, {3, 80, 1500}, {4, 100, 1500}}},
    {"RedVelvetCupcake", 31, 10, 1, {{1, 130, 1500}, {2, 100, 1500}, {3, 75, 1500}, {4, 100, 1500}}},
    {"EasterNestCake",
     31,
     0,
     1,
     {{.level = 0, .seconds = 180, .points = 1100, .bonusFactor = 5, .sloppyFloor = 100},
      {.level = 1, .seconds = 120, .points = 2400, .bonusFactor = 20},
      {.level = 2, .seconds = 100, .points = 5600, .bonusFactor = 15},
      {.level = 3, .seconds = 110, .points = 1500, .bonusFactor = 10}},
     // Each level ends on the tick that reaches its last frame, after that tick's second has been counted.
     true},
    {"ZadezudIzoDireRire",
     31,
     0,
     1,
     {{.level = 0, .seconds = 150, .points = 1500, .ticksToASecond = 25, .bonusFactor = 10, .sloppyFloor = 0},
      {.level = 1, .seconds = 100, .points = 2400, .bonusFactor = 15},
      {.level = 2, .seconds = 120, .points = 4700, .bonusFactor = 20},
      {.level = 3, .seconds = 100, .points = 2200, .bonusFactor = 15}}},
    {"ChocolatePeanutButterCake",
     31,
     0,
     1,
     {{.level = 1, .seconds = 130, .points = 2000, .bonusFactor = 15},
      {.level = 2, .seconds = 130, .points = 2300, .bonusFactor = 15},
      {.level = 3, .seconds = 130, .points = 1000, .bonusFactor = 5},
      {.level = 4, .seconds = 130, .points = 1100, .bonusFactor = 8}}},
    {"OreoCheeseCake",
     31,
     0,
     1,
     {{.level = 1, .seconds = 90, .points = 5100, .ticksToASecond = 25, .bonusFactor = 22},
      {.level = 2, .seconds = 80, .points = 4000, .ticksToASecond = 25, .bonusFactor = 21},
      {.level = 3, .seconds = 90, .points = 4400, .bonusFactor = 15},
      {.level = 4, .seconds = 90, .points = 1300, .bonusFactor = 29}}},
    {"DarkChocolateCake",
     31,
     0,
     1,
     {{.level = 1, .seconds = 140, .points = 4100, .bonusFactor = 15},
      {.level = 2, .seconds = 140, .points = 2600, .bonusFactor = 10},
      {.level = 3, .seconds = 80, .points = 3200, .bonusFactor = 18},
      {.level = 4, .seconds = 70, .points = 3100, .bonusFactor = 20}},
     true},
    {"VedazadEdizorIrur",
     0,
     0,
     1,
     {{.level = 1, .seconds = 100, .points = 2000, .ticksToASecond = 25, .bonusFactor = 18},
      {.level = 2, .seconds = 120, .points = 2700, .ticksToASecond = 25, .bonusFactor = 18},
      {.level = 3, .seconds = 90, .points = 1900, .ticksToASecond = 31, .bonusFactor = 18},
      {.level = 4, .seconds = 150, .points = 4900, .ticksToASecond = 31, .bonusFactor = 35}}},
    {"AppleCake",
     0,
     0,
     1,
     {{1, 180, 1600, 19, 6}, {2, 180, 5000, 41, 18}, {3, 180, 1500, 22, 6}, {4, 180, 1300, 17, 5}}},
    {"FlowerCupcakes",
     31,
     10,
     1,
     {{1, 90, 3100}, {2, 100, 4700}, {3, 100, 5100}, {.level = 4, .seconds = 60, .points = 3300, .bonusFactor = 5}}},
    {"KiteCake",
     31,
     0,
     1,
     {{.level = 1, .seconds = 80, .points = 1800, .bonusFactor = 15},
      {.level = 2, .seconds = 80, .points = 1200, .bonusFactor = 10},
      {.level = 3, .seconds = 80, .points = 2200, .bonusFactor = 18},
      {.level = 4, .seconds = 70, .points = 2000, .bonusFactor = 20}}},
    {"MeatloafCake",
     31,
     15,
     1,
     {{1, 80, 2500}, {2, 100, 2400}, {3, 130, 3600}, {.level = 4, .seconds = 90, .points = 2000, .bonusFactor = 8}}},
    {"CandyCake",
     31,
     10,
     1,
     {{1, 90, 2100}, {.level = 2, .seconds = 90, .points = 1800, .bonusFactor = 15}, {3, 110, 3300}, {4, 60, 1400}},
     true},
    {"PizzaCupcakes",
     31,
     10,
     1,
     {{.level = 0, .seconds = 240, .points = 1100, .bonusFactor = 5, .sloppyFloor = 100, .bonusCappedByPoints = true},
      {1, 80, 1500},
      {.level = 2, .seconds = 90, .points = 4000, .bonusFactor = 15},
      {3, 90, 1000}}},
};

struct Way {
  std::string name;
  bool touch;
  std::optional<unsigned> sloppy;
};

const std::vector<Way> ways{
    {"Plainly", false, {}}, {"ByTouch", true, {}}, {"Sloppily", false, 1}, {"SloppilyByTouch", true, 2}};

void PrintTo(const GameFigures& game, std::ostream* out) { *out << game.name; }
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

using Games = testing::TestWithParam<std::tuple<GameFigures, Way>>;

TEST_P(Games, ArePlayedToTheEndWithTheirScores) {
  const auto& [game, way] = GetParam();
  harness::App app;
  app.touch = way.touch;
  Player player(app, game.name, {.sloppy = way.sloppy});
  player.playThrough();

  const Outcome& outcome = player.outcome();
  ASSERT_EQ(outcome.levels.size(), game.levels.size());
  int total = 0;
  for (size_t i = 0; i < game.levels.size(); ++i) {
    const LevelOutcome& played = outcome.levels[i];
    const LevelFigures& expected = game.levels[i];
    SCOPED_TRACE("level " + std::to_string(expected.level));
    // The result is stored before the clock counts that tick, unless it is stored on the end frame itself.
    const int counted = game.storedOnTheEndFrame ? played.ticks : played.ticks - game.ticksUncountedAtTheEnd;
    const int left = expected.seconds - counted / expected.ticksToASecond.value_or(game.ticksToASecond);
    const int bonusFactor = expected.bonusFactor.value_or(game.bonusFactor);
    EXPECT_EQ(played.level, expected.level);
    EXPECT_EQ(played.seconds, expected.seconds);
    if (way.sloppy && expected.sloppyFloor) {
      EXPECT_LE(played.points, expected.points);
      EXPECT_GE(played.points, *expected.sloppyFloor);
    } else {
      EXPECT_EQ(played.points, expected.points);
    }
    EXPECT_EQ(played.left, left);
    int bonus = left * bonusFactor;
    if (expected.bonusCappedByPoints && played.points == 100) bonus = 0;
    if (expected.bonusCappedByPoints && bonus > played.points) bonus = played.points - 100;
    EXPECT_EQ(played.bonus, bonus);
    total += played.points + bonus;
  }
  EXPECT_EQ(outcome.total, total);
  EXPECT_EQ(outcome.rating, game.rating);
  EXPECT_EQ(app.state()["pointer"], "shown");
  EXPECT_THAT(app.device.warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, Games, testing::Combine(testing::ValuesIn(games), testing::ValuesIn(ways)),
                         [](const auto& run) { return std::get<0>(run.param).name + std::get<1>(run.param).name; });

TEST(GamesTable, HasARowForEveryBuiltGame) {
  for (const auto& entry : std::filesystem::directory_iterator(QUILLORA_APP_DIR)) {
    const std::string name = entry.path().stem();
    if (entry.path().extension() != ".so" || name.starts_with("lib")) continue;
    EXPECT_THAT(games, testing::Contains(testing::Field(&GameFigures::name, name)));
  }
}

}  // namespace
}  // namespace player
