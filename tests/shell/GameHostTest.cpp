/*
 * Plays the app from the book into a game module and back, and checks what the host does at each
 * step. Player brings the app to a screen, and time passes only through tick, so a check can fall
 * on the tick before or after a change. RecordingGame.so notes the calls made to it in the store,
 * where gameCalls reads them back as one string in order. The tests cover a visit and a return,
 * modules that are refused, and adverts whose outcome may come after the game has gone.
 */
#include "tests/platform/Scratch.h"
#include "tests/shell/Player.h"

using namespace stage;
using Outcome = harness::FakeAdverts::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int second = Player::second;

TEST(GameHost, AVisitToAGameAndASecondOne) {
  Player app;
  app.toGame();
  EXPECT_EQ(app.gameState(), "Game");
  EXPECT_EQ(app.state()["game"], "BananaCake");
  EXPECT_EQ(app.state()["sounds"], "");
  EXPECT_FALSE(app.find("book") || app.find("loadingScreen"));

  const auto music = app.audio.play({"title"}, 1, 1);
  // Leaves the game as a game itself does: the screen to go to is named first, and then the
  // loading screen is made.
  app.shell().upcomingScreen = "back_BookScreen";
  app.shell().createLoadingScreen();
  EXPECT_FALSE(music->playing());
  EXPECT_EQ(app.gameCalls(), "Main;");
  // The module is told to clear up only when the second is over; until then its calls end with
  // Main.
  app.tick(second);
  EXPECT_EQ(app.gameCalls(), "Main;clearGraphics;resetAll;");
  EXPECT_EQ(app.gameState(), "Flipbook");
  app.key(Key::back);  // Too late to be acted on.
  app.tick(second);
  EXPECT_EQ(app.gameState(), "RateUs");
  EXPECT_EQ(app.spread(), 2);

  // The popup lies over the book, so this tap must not lead home: after the answer the state is
  // Flipbook.
  app.tapButton("homeButton");
  app.tapOn("rateUsPopup.popup.btnYes");
  EXPECT_THAT(app.links.opened, ElementsAre(app.links.address("storeListing")));
  EXPECT_EQ(app.gameState(), "Flipbook");

  app.files.missing.insert("BananaCake.so");
  app.tap(Player::upperRightRecipe);
  app.tick(second);
  EXPECT_EQ(app.gameState(), "Game") << "a module that was loaded before starts at once, without its file";
  app.key(Key::back);
  app.tick(2 * second);
  EXPECT_EQ(app.gameState(), "Flipbook") << "rate us is asked once in a run";
  EXPECT_EQ(app.state()["sounds"], "book:1");
}

TEST(GameHost, AModuleThatCannotBeLoadedLeavesALiveBook) {
  const Scratch folder;
  const std::string whole = platform::readFile(QUILLORA_FIXTURE_DIR "/RecordingGame.so").value();
  // Far larger than any module, and refused before it is read; as a sparse file it takes no room on the disk.
  const std::filesystem::path huge = folder.write("huge.so", "");
  // Shifted in a wide type, as 3 times 2 to the 30th is 3221225472, more than an int holds. The
  // expected warning states the same number.
  std::filesystem::resize_file(huge, std::uintmax_t{3} << 30);
  // The game that is tapped, the file put in place of its module, and words that the first warning
  // has to hold.
  const struct {
    std::string game;
    std::string file;
    std::string why;
  } cases[] = {
      {"BananaCake", folder.path() / "missing.so", "missing.so cannot be read"},
      {"BananaCake", folder.write("text.so", "no module at all"), "text.so has no digest beside it"},
      {"BananaCake", folder.write("cutShort.so", whole.substr(0, 5000)), "cutShort.so has no digest"},
      {"BananaCake", huge, "huge.so is 3221225472 bytes long, far longer than any module"},
      {"BananaCake", QUILLORA_FIXTURE_DIR "/OtherVersion.so", "BananaCake.so is of version 2, not 1"},
      {"BananaCake", QUILLORA_APP_DIR "/libquillora-sound.so", "libquillora-sound.so has no digest"},
      {"CandyCake", QUILLORA_FIXTURE_DIR "/RecordingGame.so", "CandyCake.so holds the game BananaCake"},
  };
  for (const auto& [game, file, why] : cases) {
    SCOPED_TRACE(file);
    Player app;
    // For BananaCake this replaces the module that Player's constructor put there, so it has to
    // follow the constructor.
    app.files.substitutes[game + ".so"] = file;
    app.toBook();
    app.turnForward();
    app.tapOn("book.tapAreas." + game);
    app.expectGameRefused(why);

    // The same app then gets a module that loads: a refusal is not remembered, and the notice goes
    // once the game opens.
    app.files.substitutes["BananaCake.so"] = QUILLORA_FIXTURE_DIR "/RecordingGame.so";
    app.tap(Player::upperRightRecipe);
    app.tick(2 * second);
    EXPECT_EQ(app.gameState(), "Game");
    EXPECT_FALSE(app.find("notice"));
  }
}

TEST(GameHost, TheDropEndsACarryAndShowsThePointer) {
  Player app;
  app.toGame();
  app.key(Key::back);
  // Stops one tick short of the drop, so that the carry and the hidden pointer set up next are
  // still there when it comes.
  app.tick(second - 1);
  app.stage().pointer().carry(app.root().add<Node>("egg"));
  app.stage().pointer().hide();
  app.tick();
  EXPECT_EQ(app.state()["carried"], "");
  EXPECT_EQ(app.state()["pointer"], "shown");
}

TEST(GameHost, AdvertsShowOnlyWhenReadyAndTheBannerLeavesWithTheGame) {
  Player app;
  app.toGame();
  // No kind is ready yet, so the requests change neither the state nor the module's calls.
  for (const char* kind : {"Banner", "Interstitial", "Reward"}) app.shell().showAd(kind);
  EXPECT_THAT(app.adverts.shown, IsEmpty());
  EXPECT_EQ(app.gameState(), "Game");
  EXPECT_EQ(app.gameCalls(), "Main;");

  app.adverts.readyKinds = {Advert::banner, Advert::interstitial, Advert::reward};
  // "Poster" is no kind of advert and is passed over, although others are ready.
  for (const char* kind : {"Banner", "Interstitial", "Poster"}) app.shell().showAd(kind);
  EXPECT_THAT(app.adverts.shown, ElementsAre("Banner", "Interstitial"));
  app.key(Key::back);
  app.tick(second);
  EXPECT_FALSE(app.adverts.bannerShowing);
}

TEST(GameHost, ARewardedAdvertSilencesTheGameUntilAnyOutcome) {
  for (const Outcome outcome : {Outcome::granted, Outcome::declined, Outcome::unavailable}) {
    Player app;
    app.toGame();
    app.adverts.readyKinds = {Advert::reward};
    app.shell().showAd("Reward");
    // Neither the back key nor a trip to the background ends the advert: the state stays Reward
    // and the sound off until an outcome is delivered.
    app.key(Key::back);
    app.stage().deactivate();
    app.stage().activate();
    EXPECT_EQ(app.gameState(), "Reward");
    EXPECT_TRUE(app.audio.silenced());
    app.adverts.deliver(outcome);
    EXPECT_EQ(app.gameState(), "Game");
    // One setSound0 as the advert opens and one setSound1 at its outcome; leaving the app and
    // coming back adds no call.
    EXPECT_EQ(app.gameCalls(), "Main;setSound0;setSound1;");
    EXPECT_FALSE(app.audio.silenced());
  }
}

TEST(GameHost, AnOutcomeAfterTheGameHasGoneChangesNoState) {
  Player app;
  app.toGame();
  app.adverts.readyKinds = {Advert::reward};
  // The order matters: the way back is under way before the advert opens, so the game is gone by
  // the time the outcome arrives.
  app.key(Key::back);
  app.shell().showAd("Reward");
  app.tick(2 * second);
  app.adverts.deliver(Outcome::granted);
  EXPECT_EQ(app.gameState(), "RateUs");
  // No setSound1 follows, as the module has been left by then, yet the app's own sound does come
  // back.
  EXPECT_EQ(app.gameCalls(), "Main;setSound0;clearGraphics;resetAll;");
  EXPECT_FALSE(app.audio.silenced());
}

}  // namespace
