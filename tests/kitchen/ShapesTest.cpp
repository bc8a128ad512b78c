/*
 * Plays whole games of four shapes, built from one small set of rules, and checks their screens,
 * scores, adverts, sound and buttons. Playing enters a game and drives it by clicks and ticks, and
 * the tests read the result from facts, texts, clip frames and what the host and the audio
 * recorded. The levels end by themselves after a few ticks, so no test has to cook anything. Tests
 * that need other rules change what threeLevels returns before they build the game.
 */
#include "kitchen/game/Shapes.h"

#include <gmock/gmock.h>

#include "kitchen/level/Level.h"
#include "tests/games/Visit.h"

namespace {

using namespace kitchen;
using testing::ElementsAre;
using testing::HasSubstr;

/// Worth 1000 points and 15 seconds; it ends five ticks after it starts.
class ShortLevel final : public Level {
 public:
  ShortLevel()
      : Level("Short", {.room = "ShamrockCake/room", .seconds = 15, .fixedPoints = 1000, .soundToggle = true}) {
    end(6);
  }
};

// One entry serves as all three levels and the same class as the shop, so the scores expected
// below are sums of its 1000 points and saved seconds. Changing a step or a grade here shifts the
// stars, grade and rating that the tests expect.
GameRules threeLevels() {
  const LevelEntry level{build<ShortLevel>, "Short", "dishes/ShamrockCake"};
  return {.name = "ShamrockCake",
          .theme = {},
          .sound = {.table = {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                                         {MUSIC_INGAME, "shamrock", 1, loops},
                                         {MUSIC_YOUWIN, "win", 1, loops}},
                              .sounds = {{0, "click"}}}},
          .shop = build<ShortLevel>,
          .levels = {level, level, level},
          .rating = {byMeanStars, {4, 2}},
          .recipe = {.pages = {{"One"}, {"Two"}}},
          .report = {.grades = {1501, 1000}, .starSteps = {1701, 1400, 1250, 1150}}};
}

template <class Shape>
struct Playing : Visit {
  explicit Playing(GameRules rules = threeLevels(), HostFlags flags = {}) {
    enter(std::make_unique<Shape>(std::move(rules)), flags);
  }

  // Ten ticks outlast the five that a level needs, so the game has left the level when this
  // returns.
  void cook(const std::string& button) {
    click(button);
    tick(10);
  }
  std::string text(const std::string& path) { return screen().template get<stage::Text>(path).text; }

  /// The screens on the way, each with the first letter of any advert that came before it.
  std::string playThrough() {
    std::string way;
    // The bound ends the walk if a game never reaches its final screen, and the string then shows
    // where it went round.
    for (int screens = 0; screens < 20; ++screens) {
      // Taking the list and leaving an empty one counts each advert once, ahead of the screen it
      // preceded: a Banner before the title gives B:title.
      for (const std::string& advert : std::exchange(host.adverts, {})) way += advert.substr(0, 1) + ":";
      way += fact("screen");
      if (fact("screen") == "final") break;
      way += " ";
      // A level ends with time alone; on other screens the fact names the button that leads on.
      fact("screen") == "level" ? tick(10) : click(fact("forward"));
    }
    return way;
  }
};

TEST(Shapes, EachLeadsFromTheTitleToTheFinalScreenWithItsAdverts) {
  EXPECT_EQ(Playing<LevelMapGame>().playThrough(),
            "B:title instructions map R:level map R:level map R:level map R:final");
  EXPECT_EQ(Playing<ShopLevelGame>().playThrough(),
            "B:title instructions R:level report map R:level map R:level map R:level map R:final");
  EXPECT_EQ(Playing<LinearGame>().playThrough(), "B:title level score R:level score R:level score R:final");
  EXPECT_EQ(Playing<OneRunGame>().playThrough(), "B:title R:level final");
}

TEST(Shapes, TheMapOpensLevelsInOrderAndAReplayAddsItsTimeButNotItsPoints) {
  Playing<LevelMapGame> app;
  app.click("btnPlay");
  app.click("btnPlay");
  for (const char* shut : {"cook2", "cook3", "btnFinish"}) app.click(shut);
  EXPECT_EQ(app.fact("screen"), "map");

  app.press(app.at("cook1"));
  EXPECT_EQ(app.fact("screen"), "level");
  app.release({0, 0});
  app.tick(10);
  // The 15 seconds saved give a bonus of 150, ten points a second, on top of the fixed 1000.
  EXPECT_EQ(app.text("level1.bonusPoint1") + " " + app.text("level1.totalPoint1"), "150 1150");
  EXPECT_EQ(app.frame("level2"), 1);

  // The first level is replayed between the second and the third, so the saved seconds run 15, 30,
  // 45, 60 over the four finishes.
  for (const char* button : {"cook2", "cookagain1", "cook3"}) app.cook(button);
  app.cook("btnFinish");
  // 45, 30 and 60 seconds had been saved when the levels were last finished.
  EXPECT_EQ(app.game().progress().totalStars(), 5 + 3 + 5);
  // Four finishes but three levels: 3 x 1150 = 3450, where a replay that counted would give 4600.
  EXPECT_EQ(app.text("finalPopup.finalScore"), "3450");
  EXPECT_EQ(app.frame("finalPopup.rating"), 1);
  EXPECT_THAT(app.audio.channels(), testing::Contains(testing::Field(&harness::FakeAudio::Play::file, "win")));

  for (const char* button : {"btnPlayAgain", "btnPlay", "btnPlay"}) app.click(button);
  EXPECT_EQ(app.fact("forward"), "cook1");
}

TEST(Shapes, TheReportCardFillsTheStarsEarnedAndTheShopSavesNoTime) {
  Playing<ShopLevelGame> app;
  app.click("btnPlay");
  app.click("btnPlay");
  while (app.fact("screen") == "level") app.tick();
  // With no time saved the score is the fixed 1000, short of the 1501 for the first grade but just
  // enough for the second.
  EXPECT_EQ(app.frame("levelup.grade"), 2);
  app.tick(20);
  EXPECT_EQ(app.frame("levelup.starBar"), 1);
  app.tick(120);
  EXPECT_EQ(app.frame("levelup.starBar"), 40);
  EXPECT_EQ(app.frame("levelup"), 2);
  EXPECT_EQ(app.game().progress().timeLeft, 0);
}

TEST(Shapes, VolumesFollowTheToggleTheAdvertAndTheBackground) {
  using App = Playing<LinearGame>;
  const auto toggle = [](App& app) { app.click("soundBn"); };
  const auto away = [](App& app) { app.stage().deactivate(); };
  const auto back = [](App& app) { app.stage().activate(); };
  const auto advert = [](App& app) { app.game().setSound(0); };
  const auto outcome = [](App& app) { app.game().setSound(1); };
  const struct {
    Visit::HostFlags flags;
    std::vector<std::function<void(App&)>> events;
    // Holds one entry more than the events, as the volume on entering comes first. The music
    // enters at 70 but comes back at 80, and while the toggle is off neither a return to the game
    // nor an advert's outcome makes it sound.
    std::vector<int> volumes;
  } cases[] = {
      {{}, {away, back, advert, outcome}, {70, 0, 80, 0, 80}},
      {{}, {toggle, back, outcome, toggle}, {70, 0, 0, 0, 80}},
      {{.musicOff = true}, {outcome, toggle}, {0, 0, 80}},
      {{.active = false}, {back}, {0, 80}},
  };
  for (const auto& [flags, events, expected] : cases) {
    App app(threeLevels(), flags);
    std::vector<int> volumes{app.volume("welcome")};
    for (const auto& event : events) {
      event(app);
      volumes.push_back(app.volume("welcome"));
    }
    EXPECT_EQ(volumes, expected);
  }
}

TEST(Shapes, ARunStartsAt80ButStaysSilentUnderItsAdvert) {
  for (const bool advertReady : {false, true}) {
    Playing<OneRunGame> app;
    app.host.rewardReady = advertReady;
    app.click("btnPlay");
    // With an advert ready the music starts silent and waits for setSound(1); with none it is at
    // 80 at once.
    EXPECT_EQ(app.volume("shamrock"), advertReady ? 0 : 80);
    app.game().setSound(1);
    EXPECT_EQ(app.volume("shamrock"), 80);
  }
}

TEST(Shapes, TheToggleInALevelTellsTheHostUnlessTheGameForbidsItWhileCarrying) {
  for (const bool works : {true, false}) {
    GameRules rules = threeLevels();
    rules.sound.toggleWorksWhileCarrying = works;
    Playing<LinearGame> app(rules);
    app.click("btnPlay");
    app.stage().pointer().carry(app.screen().add<Node>());
    app.tap({762, 40});
    EXPECT_EQ(app.host._musicOff, works);
    // Ten ticks outlast the level, so the button read next is the one on the score screen, which
    // must show the state left by the tap.
    app.tick(10);
    EXPECT_EQ(app.frame("soundBn"), works ? 2 : 1);
  }
}

TEST(Shapes, HomeAsksOnceAndLeavingStopsTheSoundAndShowsThePointer) {
  Playing<LevelMapGame> app;
  // The first click on Home settles it: the second brings no further loading screen, and Play no
  // longer leaves the title.
  for (const char* button : {"btnHome", "btnHome", "btnPlay"}) app.click(button);
  EXPECT_EQ(app.host.upcomingScreen, "back_BookScreen");
  EXPECT_EQ(app.host.loadingScreens, 1);
  EXPECT_EQ(app.fact("screen"), "title");

  app.stage().pointer().hide();
  app.game().clearGraphics();
  EXPECT_TRUE(app.game().children().empty());
  EXPECT_TRUE(app.audio.channels().empty());
  EXPECT_FALSE(app.stage().pointer().hidden());
}

TEST(Shapes, TheRecipeStopsAtBothEndsAndTheTitleMusicRunsOn) {
  Playing<LevelMapGame> app;
  app.click("btnRecipe");
  std::vector<int> pages;
  for (const char* arrow : {"prev", "next", "next", "prev"}) {
    app.click(arrow);
    app.tick(3);
    pages.push_back(dynamic_cast<stage::Clip&>(app.screen()).currentFrame());
  }
  app.click("btnBack");
  EXPECT_THAT(pages, ElementsAre(1, 2, 2, 1));
  // The recipe button, four arrows and the back button make six, so an arrow that turns no page
  // still clicks.
  EXPECT_EQ(app.audio.timesPlayed("click"), 6);
  EXPECT_EQ(app.audio.timesPlayed("welcome"), 1);
  EXPECT_THAT(app.host.adverts, ElementsAre("Banner", "Banner"));
}

TEST(Shapes, ButtonsShowTheGamesLook) {
  // The frame of Play when pointed at, pressed, dragged off, and released.
  const std::map<ButtonLook, std::string> cases{
      {ButtonLook::none, "1111"}, {ButtonLook::pressed, "1221"}, {ButtonLook::hover, "2211"}};
  for (const auto& [look, expected] : cases) {
    GameRules rules = threeLevels();
    rules.buttonLook = look;
    Playing<LinearGame> app(rules);
    std::string frames;
    const auto note = [&] {
      app.tick();
      frames += std::to_string(app.frame("btnPlay"));
    };
    // With the pressed look, frame 2 stays until the release, even when the pointer has left the
    // button. With the hover look it comes before any press and goes as soon as the pointer
    // leaves.
    app.move(app.at("btnPlay")), note();
    app.press(app.at("btnPlay")), note();
    app.move({5, 5}), note();
    app.release({5, 5}), note();
    EXPECT_EQ(frames, expected);
  }
}

TEST(Shapes, AFaultWhileBuildingALevelNamesTheLevel) {
  GameRules rules = threeLevels();
  rules.levels[0].make = [] {
    auto level = build<ShortLevel>();
    level->add<stage::Picture>("noSuchProp");
    return level;
  };
  Playing<LinearGame> app(rules);
  // Only the click is expected to throw, because a level is built as it is entered. The title must
  // come up even with a broken level in the rules.
  EXPECT_THAT([&] { app.click("btnPlay"); },
              testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("Short"), HasSubstr("noSuchProp"))));
}

}  // namespace
