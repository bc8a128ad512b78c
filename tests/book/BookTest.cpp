/*
 * Plays the whole app through a simulated player and checks the recipe book from outside: what
 * each spread opens, the order in which pages load, how a page list is laid out, when the hint
 * shows, and what keys and buttons do. A test builds its own Player, goes to the book, then
 * alternates input with ticks, because loading and turning take time on the app's clock. Two
 * players can share one setup, and so one store, which is how a second run on the same device is
 * played.
 */
#include "tests/platform/Scratch.h"
#include "tests/shell/Player.h"

using namespace stage;
using testing::ElementsAre;

namespace {

// Searches depth first with the vector as a stack, so a node's last child is visited first. The
// emptiness check must follow the push of the children and precede the loop condition, which calls
// back().
Node& page(Node& within, int number) {
  std::vector<Node*> nodes{&within};
  while (nodes.back()->name != "page" + std::to_string(number)) {
    const Node* searched = nodes.back();
    nodes.pop_back();
    for (const auto& child : searched->children()) nodes.push_back(child.get());
    if (nodes.empty()) throw std::runtime_error("There is no page " + std::to_string(number));
  }
  return *nodes.back();
}

TEST(Book, EverySpreadOffersItsOwnRecipes) {
  // One row for each spread, from the front cover to the back. The four names come in the order
  // tapped below: upper and lower left, then upper and lower right. A spot without a recipe gives
  // an empty name, so a bare cover reads ",,,,".
  const std::vector<std::string> spreads{
      ",,,,",
      ",,BananaCake,CandyCake,",
      "Cupcakes,DarkChocolateCake,EasterNestCake,LemonCake,",
      "MeatloafCake,ZadezudIzoDireRire,OreoCheeseCake,RedVelvetCupcake,",
      "StrawberryCake,AppleCake,ShamrockCake,FlowerCupcakes,",
      "KiteCake,BlueberryMuffins,Brownies,ChocolatePeanutButterCake,",
      "PizzaCupcakes,VedazadEdizorIrur,,,",
      ",,,,",
  };
  Player app;
  app.toBook();
  for (const std::string& expected : spreads) {
    std::string names;
    for (const Point at : {Point{260, 140}, Point{260, 340}, Point{540, 140}, Point{540, 340}}) {
      const std::string name = app.root().pick(at)->name;
      names += name + ",";
      // With its library missing the recipe cannot open, so the tap stops at "loading" and the
      // book is there again for the next spot.
      app.files.missing.insert(name + ".so");
      app.tap(at);
      EXPECT_EQ(app.gameState(), name.empty() ? "Flipbook" : "loading") << name;
      app.tick(2 * Player::second);
    }
    EXPECT_EQ(names, expected);
    app.turnForward();
  }
}

TEST(Book, PagesLoadInOrderAndAMissingOneStaysBlank) {
  Player app;
  app.files.missing.insert("bin/pages/page2.png");
  app.toTitle();
  app.tapOn("welcomeScreen.btnPlay");
  app.tick(Player::second + 1);
  // The next page's loader must be there as soon as the one before is gone, which shows that pages
  // load one at a time. The missing picture has to end its loader too, or the inner loop would
  // never finish.
  for (int number = 2; number < 14; ++number) {
    while (page(app.shell(), number - 1).find("loader")) app.tick();
    EXPECT_TRUE(page(app.shell(), number).find("loader"));
    EXPECT_EQ(app.gameState(), "loading");
  }
  app.tick();
  EXPECT_EQ(app.gameState(), "Flipbook");
  EXPECT_EQ(page(app.shell(), 0).box(), (Rect{400, 40, 337, 400}));
}

TEST(Book, AnOddListGetsABlankLastPageAndMarginsEnlargeAPage) {
  const Scratch folder;
  const std::string list = folder.write("odd.xml", R"(<data width="300" height="390">
      <page src="bin/pages/page1.png" resize="1" marginTop="10" marginLeft="5" marginRight="15"/>
      <page marginTop="10" marginRight="20"/>
      <page/></data>)");
  Player app({.parameters = {{"data", list}}});
  app.toBook();
  // Margins add to the 300 by 390 sheet. From the spine at x 400 the width is 5 + 300 + 15 = 320,
  // so the right edge is 720. Centred on y 240 the sheet spans 45 to 435, and the top margin lifts
  // 45 to 35.
  const Rect cover = page(app.shell(), 0).box();
  EXPECT_NEAR(cover.y, 35, 0.01);
  EXPECT_NEAR(cover.right(), 720, 0.01);
  EXPECT_NEAR(cover.bottom(), 435, 0.01);
  app.key(Key::end);
  app.tick(Player::second);
  // Three listed pages and the added blank make four, so the last spread is 4.
  EXPECT_EQ(app.spread(), 4);
}

TEST(Book, TheHintShowsOnceOnADeviceAndHoldsTheButtonsUntilACornerIsPressed) {
  // Both players are built from this setup, so the flag that the first one stores is found by the
  // second.
  const harness::Setup device;
  {
    Player app(device);
    EXPECT_EQ(device.store->read("gamedata11", "showHint1"), "true");
    app.toBook();
    app.tapButton("homeButton");
    EXPECT_EQ(app.gameState(), "Flipbook");
    EXPECT_TRUE(app.find("book.hint"));
    app.tap(Player::bottomRight);
    EXPECT_FALSE(app.find("book.hint"));
    app.tick(Player::turn);
    app.tapButton("homeButton");
    EXPECT_EQ(app.gameState(), "loading");
  }
  Player again(device);
  again.toBook();
  EXPECT_FALSE(again.find("book.hint"));
}

TEST(Book, KeysAndRecipesWorkUnderTheHintWhichEndsWithItsBook) {
  Player app(harness::Setup{});
  app.toGame();
  ASSERT_EQ(app.gameState(), "Game");
  app.key(Key::back);
  app.tick(2 * Player::second);
  app.key(Key::back);
  EXPECT_FALSE(app.find("book.hint"));
  app.tapButton("rightButton");
  app.tick(Player::turn);
  // A turn moves the spread by two, so ending at 4 means that the book still stood at 2 after the
  // recipe.
  EXPECT_EQ(app.spread(), 4);
}

TEST(Book, LinkAndShareButtons) {
  Player app;
  app.toBook();
  for (const char* button : {"moreGamesButton", "rateUsButton", "shareButton"}) app.tapButton(button);
  const std::string listing = app.links.address("storeListing");
  // Three buttons open only two links: sharing goes to the share sheet, with the listing's address
  // in its text.
  EXPECT_THAT(app.links.opened, ElementsAre(app.links.address("moreGames"), listing));
  EXPECT_THAT(app.shareSheet.shared, ElementsAre(ElementsAre("Hey! Look at these yummy recipes #Quillora " + listing)));
  EXPECT_EQ(app.audio.timesPlayed("click"), 4) << "one each, after that of Play";
}

TEST(Book, TheMusicButtonMutesByVolumeAndIsRememberedForTheRun) {
  Player app;
  // Frame 1 is music on, 2 the button held down, 3 music off.
  const auto frame = [&app] { return app.shell().get<Clip>("book.buttons.musicButton").currentFrame(); };
  app.toBook();
  app.press({752, 142});
  EXPECT_EQ(frame(), 2);
  // Let go away from the button, the press toggles nothing.
  app.release({400, 20});
  EXPECT_EQ(frame(), 1);

  app.tapButton("musicButton");
  EXPECT_TRUE(app.shell()._musicOff);
  app.key(Key::back);
  app.toBook();
  app.stage().activate();
  EXPECT_EQ(frame(), 3);
  // The track is still listed, at volume 0: muting does not stop it.
  EXPECT_EQ(app.state()["sounds"], "book:0");

  app.tapButton("musicButton");
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(app.audio.channel("book")->heard, 1);
}

}  // namespace
