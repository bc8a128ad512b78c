/*
 * Takes the app through its screens by taps, keys and ticks, and compares the state, the sounds
 * and the warnings after each step. The first tests pin down when a screen gives way to the next
 * and which input is ignored meanwhile. Others send the app to the background or ask it to turn.
 * The last ones put page lists of their own in the "data" parameter, which is read when the book
 * opens, so it can be changed while the app runs.
 */
#include "stage/Text.h"
#include "tests/platform/Scratch.h"
#include "tests/shell/Player.h"

using namespace stage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int second = Player::second;

TEST(Screens, SplashTitleBookAndBackAgain) {
  Player app;
  // The back key does nothing during the splash, which still lasts its full four seconds: the
  // checks fall one tick before its end and right on it.
  app.key(Key::back);
  app.tick(4 * second - 1);
  EXPECT_EQ(app.gameState(), "Splash");
  app.tick();
  EXPECT_EQ(app.gameState(), "Welcome");
  EXPECT_EQ(app.state()["sounds"], "title:1");

  // These 38 ticks fall just short of the moment when Play appears, so the tap must go nowhere.
  app.tick(38);
  app.tapOn("welcomeScreen.btnPlay");
  EXPECT_EQ(app.gameState(), "Welcome") << "Play comes after 1.3 seconds";
  app.tick(second);
  app.tapOn("welcomeScreen.btnMoreGames");
  EXPECT_THAT(app.links.opened, ElementsAre(app.links.address("moreGames")));

  app.tapOn("welcomeScreen.btnPlay");
  // Comes after Play was tapped, so it must neither cancel the change nor open the exit popup.
  app.key(Key::back);
  // The title stays for one second while the loading screen comes over it, and the book is ready a
  // second later.
  app.tick(second - 1);
  EXPECT_TRUE(app.find("welcomeScreen"));
  app.tick();
  EXPECT_FALSE(app.find("welcomeScreen"));
  EXPECT_EQ(app.gameState(), "loading");
  app.tick(second);
  EXPECT_EQ(app.gameState(), "Flipbook");
  EXPECT_FALSE(app.find("loadingScreen"));
  EXPECT_EQ(app.state()["sounds"], "book:1");

  app.key(Key::back);
  app.tick(second);
  EXPECT_EQ(app.gameState(), "Welcome");
  EXPECT_FALSE(app.find("book") || app.find("loadingScreen"));
  EXPECT_EQ(app.state()["sounds"], "title:1");
}

TEST(Screens, ExitPopupAsksFirstAndCoversTheTitle) {
  Player app;
  app.toTitle();
  app.key(Key::back);
  // Both buttons lie under the popup: their taps must neither start the book nor open a link.
  app.tapOn("welcomeScreen.btnPlay");
  app.tapOn("welcomeScreen.btnMoreGames");
  EXPECT_EQ(app.gameState(), "ExitPopup");
  EXPECT_THAT(app.links.opened, IsEmpty());
  EXPECT_EQ(app.audio.timesPlayed("popup"), 1);
  app.key(Key::back);
  EXPECT_EQ(app.gameState(), "Welcome");
  // Closing the popup with the key makes no click.
  EXPECT_EQ(app.audio.timesPlayed("click"), 0);

  // No has to come first, since the same app goes on to the second round; only Yes may set exited.
  for (const bool yes : {false, true}) {
    app.key(Key::back);
    app.tick(second);
    app.tapOn(yes ? "exitPopup.popup.btnYes" : "exitPopup.popup.btnNo");
    EXPECT_EQ(app.device.exited, yes);
  }
}

TEST(Screens, LoadingScreenTakesThePointer) {
  Player app;
  app.toBook();
  app.tapButton("homeButton");
  // The loading screen is already up and has to catch this tap. The ticks after it would be enough
  // for a leaf to land, so a spread of 0 shows that none was taken.
  app.tap(Player::bottomRight);
  app.tick(Player::turn);
  EXPECT_EQ(app.spread(), 0);
  app.tick(second);
  EXPECT_EQ(app.gameState(), "Welcome");
}

TEST(Screens, NothingIsHeardInTheBackground) {
  Player app;
  app.toTitle();
  app.tapOn("welcomeScreen.btnPlay");
  // Sent to the background right after the tap, so the whole book is built while the app is
  // inactive. Its tune starts at volume 0 and becomes audible only on activation.
  app.stage().deactivate();
  app.tick(2 * second);
  EXPECT_FALSE(app.shell().GameIsActive);
  EXPECT_EQ(app.state()["sounds"], "book:0") << "although building the book sets the volume";
  app.stage().activate();
  EXPECT_EQ(app.state()["sounds"], "book:1");
  EXPECT_TRUE(app.shell().GameIsActive && app.device.keptAwake);
}

TEST(Screens, OnlyArmDevicesRefuseATurnIntoPortrait) {
  using enum Orientation;
  for (const std::string architecture : {"ARM", "x86"}) {
    Player app({.architecture = architecture});
    // Expects false on ARM and true elsewhere. The two last calls pass on both: one stays in
    // landscape, and the other has false as its last value.
    EXPECT_EQ(app.stage().changeOrientation({rotatedLeft, standard, true}), architecture != "ARM");
    EXPECT_EQ(app.stage().changeOrientation({rotatedRight, upsideDown, true}), architecture != "ARM");
    EXPECT_TRUE(app.stage().changeOrientation({rotatedLeft, rotatedRight, true}));
    EXPECT_TRUE(app.stage().changeOrientation({rotatedLeft, standard, false}));
  }
}

TEST(Screens, ABadPageListIsReportedAndLeadsBackToTheTitle) {
  const Scratch folder;
  // Writes a list of two pages, the margins on the first. Positions in the warnings count to the
  // element's name, after its bracket: with width="337" height="400" the root's tag fills columns
  // 1 to 31, so the first page is reported at 1:33.
  const auto sized = [&](const std::string& name, const std::string& size, const std::string& margins = "") {
    return folder.write(name, "<data " + size + "><page " + margins + "/><page/></data>");
  };
  const std::string tooSmall =
      "cannot be laid out; it must be at least 265 by 380, to hold the recipes, and at most "
      "344 by 480, to stay clear of the buttons";
  std::string manyPages;
  for (int page = 0; page < 201; ++page) manyPages += "\n<page/>";
  // Made sparse, so that it takes no room on the disk: it is refused before a byte of it is read.
  const std::filesystem::path outsized = folder.write("outsized.xml", "<data>");
  // 2147483648 bytes, one more than a 32-bit int can hold, hence the wide type for the shift.
  std::filesystem::resize_file(outsized, std::uintmax_t{2} << 30);
  // Each path with words that its warning has to hold. Sizes and margins of 2147483647 are there
  // for the sums: 337 and that margin together pass the range of a 32-bit int, and the list must
  // still be refused. Other rows lie just outside a limit, such as a width of 345 where 344 is the
  // most.
  const std::pair<std::string, std::string> lists[] = {
      {folder.path() / "missing.xml", "missing.xml cannot be read"},
      {folder.write("empty.xml", ""), "empty.xml:1:1: No document element found"},
      {folder.write("malformed.xml", R"(<data width="337" height="400"><page/>)"
                                     "\n<page"),
       "malformed.xml:2:5: Error parsing start element tag"},
      {folder.write("root.xml", R"(<book width="337" height="400"><page/><page/></book>)"),
       "root.xml:1:1: The root element is not <data>"},
      {folder.write("noPages.xml", R"(<data width="337" height="400"><_page/></data>)"),
       "noPages.xml: it lists no page"},
      {sized("noWidth.xml", R"(height="400")"), "noWidth.xml:1:2: a page of 0 by 400 " + tooSmall},
      {sized("negative.xml", R"(width="337" height="-4")"), "a page of 337 by -4 cannot be laid out"},
      {sized("words.xml", R"(width="3 feet" height="400")"), R"(a page of "3 feet" by 400 cannot be laid out)"},
      {sized("one.xml", R"(width="1" height="400")"), "a page of 1 by 400 cannot be laid out"},
      {sized("million.xml", R"(width="337" height="1e6")"), "a page of 337 by 1e6 cannot be laid out"},
      {sized("most.xml", R"(width="2147483647" height="2147483647")"), "a page of 2147483647 by 2147483647"},
      {sized("wide.xml", R"(width="345" height="400")"), "a page of 345 by 400 cannot be laid out"},
      {sized("nan.xml", R"(width="nan" height="inf")"), R"(a page of "nan" by "inf" cannot be laid out)"},
      {sized("huge.xml", R"(width="1e40" height="400")"), R"(a page of "1e40" by 400 cannot be laid out)"},
      {sized("hex.xml", R"(width="0x151" height="400")"), R"(a page of "0x151" by 400 cannot be laid out)"},
      {sized("margin.xml", R"(width="337" height="400")", R"(marginLeft="2147483647")"),
       "margin.xml:1:33: page 1 with its margins " + tooSmall},
      {folder.write("many.xml", R"(<data width="337" height="400">)" + manyPages + "</data>"),
       "many.xml:202:2: it lists 201 pages, more than the 200 that a book can hold"},
      {outsized, "outsized.xml is 2147483648 bytes, far more than any such file (at most 1048576)"},
      {sized("inward.xml", R"(width="337" height="400")", R"(marginBottom="-2147483647")"),
       "page 1 with its margins cannot be laid out"},
      {sized("over.xml", R"(width="337" height="400")", R"(marginTop="41")"), "page 1 with its margins cannot"},
  };
  for (const auto& [list, why] : lists) {
    SCOPED_TRACE(list);
    Player app({.parameters = {{"data", list}}});
    app.toBook();
    EXPECT_EQ(app.gameState(), "Welcome");
    // Exactly two warnings: the reason, with the list's full path, and then the text of the notice
    // itself.
    EXPECT_THAT(app.device.warnings,
                ElementsAre(testing::AllOf(HasSubstr("The page list " + folder.path().string()), HasSubstr(why)),
                            app.shell().get<Text>("notice.message").text));

    // Without the parameter the app uses its own list, and the same run opens the book: a bad list
    // does no lasting harm.
    app.device.parameters.clear();
    app.toBook();
    EXPECT_EQ(app.gameState(), "Flipbook");
  }
}

TEST(Screens, ABookOfAsManyPagesAsItCanHoldOpens) {
  std::string pages;
  // 200 pages are the most allowed; many.xml above has one more and is refused.
  for (int page = 0; page < 200; ++page) pages += R"(<page resize="1" src="bin/pages/page1.png"/>)";
  const Scratch folder;
  Player app(
      {.parameters = {{"data", folder.write("most.xml", R"(<data width="337" height="400">)" + pages + "</data>")}}});
  app.toBook();
  // So many pages are not all built when the loading screen goes, so time is given for the rest
  // before the warnings are checked.
  app.tick(8 * second);
  EXPECT_EQ(app.gameState(), "Flipbook");
  EXPECT_THAT(app.device.warnings, IsEmpty());
}

TEST(Screens, ASlowBookNeverOverridesAChangeThatWasAskedFor) {
  std::string pages;
  for (int page = 0; page < 100; ++page) pages += "<page/>";
  const Scratch folder;
  Player app;
  app.toGame();
  // Set only once the game is open: the first book uses the app's own list and opens quickly, and
  // the long one is built on the way back.
  app.device.parameters["data"] = folder.write("long.xml", R"(<data width="337" height="400">)" + pages + "</data>");
  app.key(Key::back);
  app.tick(4 * second);
  // Has to stop the test here, because a loading screen still in place would catch the tap that
  // follows.
  ASSERT_FALSE(app.find("loadingScreen")) << "it goes after four seconds, with the last pages still to come";

  // Asks for the game while pages are still being added. The book, finished late, must then
  // neither bring back its own state, its tune nor the rate-us popup.
  app.tap(Player::upperRightRecipe);
  app.tick(second - 1);
  EXPECT_EQ(app.gameState(), "loading");
  app.tick(5 * second);
  EXPECT_EQ(app.gameState(), "Game");
  EXPECT_FALSE(app.find("rateUsPopup"));
  EXPECT_EQ(app.state()["sounds"], "");
}

}  // namespace
