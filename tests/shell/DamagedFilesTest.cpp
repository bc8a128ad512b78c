// Every file that the app reads, cut short, garbled or outsized, gives the behaviour of a file that cannot be read,
// and a warning that names it and says why.

#include "platform/FileStore.h"
#include "platform/Settings.h"
#include "stage/Shapes.h"
#include "tests/platform/Pictures.h"
#include "tests/platform/Scratch.h"
#include "tests/shell/Player.h"

using namespace stage;
using testing::ElementsAre;

namespace {

// value() insists on a file that was read, so a missing original stops the test instead of passing
// for an empty one.
std::string contentsOf(const std::filesystem::path& file) { return platform::readFile(file).value(); }

/// A real file with damage done to it, as a disk, a download or an editor leaves it.
struct Damage {
  // Goes in front of the original's file name, so it may hold only what a file name can.
  std::string name;
  // Takes its text by value, so that a damage can change the bytes in place and hand them back.
  std::function<std::string(std::string whole)> apply;
};

/// Cut short early enough that no file is whole by chance: an image or a module can lack its last bytes.
const std::vector<Damage> damages{
    {"empty", [](const std::string&) { return std::string(); }},
    {"oneByte", [](const std::string& whole) { return whole.substr(0, 1); }},
    {"aQuarter", [](const std::string& whole) { return whole.substr(0, whole.size() / 4); }},
    {"half", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
    {"threeQuarters", [](const std::string& whole) { return whole.substr(0, whole.size() * 3 / 4); }},
    {"garbled",
     [](std::string whole) {
       // An exclusive or with a value other than zero changes each byte it touches, while the size
       // stays. In a text of 30 bytes it alters offsets 3, 14 and 25; the first three bytes stay
       // as they were.
       for (size_t i = 3; i < whole.size(); i += 11) whole[i] = static_cast<char>(whole[i] ^ 0x5a);
       return whole;
     }},
    {"zeroedHead",
     [](std::string whole) {
       // The smaller of the two counts keeps the fill inside a short file: one of 40 bytes is
       // zeroed whole, and none is written past its end.
       std::fill_n(whole.begin(), std::min<size_t>(whole.size(), 64), '\0');
       return whole;
     }},
    // The last two keep the size and the head, where a module's header and its list of segments lie: the system's
    // loader takes such a module for whole.
    {"zeroedTail",
     [](std::string whole) {
       // Of 101 bytes, offsets 0 to 49 stay and 50 to 100 become zero.
       std::fill(whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2), whole.end(), '\0');
       return whole;
     }},
    {"garbledInside",
     [](std::string whole) {
       for (size_t i = whole.size() / 2; i < whole.size(); i += 11) whole[i] = static_cast<char>(whole[i] ^ 0x5a);
       return whole;
     }},
};

// Each test has a fixture of its own, and so a scratch folder of its own that lasts as long as the
// app that reads from it.
struct DamagedFiles : testing::Test {
  Scratch scratch;

  // Leaves the original alone and writes the damaged copy to the scratch folder. The damage "half"
  // done to pages.xml gives halfpages.xml, so one test can hold all the copies side by side, and a
  // warning tells by its file name which damage it is about.
  std::filesystem::path damaged(const Damage& damage, const std::filesystem::path& original) const {
    return scratch.write(damage.name + original.filename().string(), damage.apply(contentsOf(original)));
  }
};

TEST_F(DamagedFiles, APageListLeadsBackToTheTitleWithANotice) {
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // A new app for each damage, because expectNotice wants exactly two warnings and those of an
    // earlier round would add to them.
    Player app({.parameters = {{"data", damaged(damage, QUILLORA_APP_DIR "/pages.xml")}}});
    app.toBook();
    EXPECT_EQ(app.gameState(), "Welcome");
    // The expected reason breaks off after the damage's name, in the middle of the file name: what
    // is wrong differs from damage to damage, but the path has to be there for all.
    app.expectNotice("Cannot load the page list.", "The page list " + scratch.path().string() + "/" + damage.name);
  }
}

// Searches depth first from the given node, itself included, so callers need not know how deep in
// the book a page lies. The result points into the tree and holds only while that node lives; null
// means that no node has the name.
const Node* findPage(const Node& within, size_t index) {
  if (within.name == "page" + std::to_string(index)) return &within;
  for (const auto& child : within.children()) {
    if (const Node* found = findPage(*child, index)) return found;
  }
  return nullptr;
}

// Looks at direct children only. The cast gives null for other kinds of node, so a page without a
// Bitmap right under it counts as blank.
bool showsAPicture(const Node& page) {
  return std::ranges::any_of(page.children(), [](const auto& child) { return dynamic_cast<Bitmap*>(child.get()); });
}

TEST_F(DamagedFiles, APageImageLeavesABlankPageInABookThatStillTurns) {
  // The first pages are damaged, one way each, and the next is outsized; the others are whole.
  Player app;
  std::vector<testing::Matcher<std::string>> warnings;
  // Swaps the file and notes the expected warning in one step, so that the two stay in the same
  // order and number.
  const auto substitute = [&](size_t page, const std::filesystem::path& file) {
    app.files.substitutes["bin/pages/page" + std::to_string(page) + ".png"] = file;
    warnings.push_back(testing::HasSubstr(file.string()));
  };
  for (size_t page = 1; page <= damages.size(); ++page) {
    // Files count from 1, while damages and the nodes' names count from 0: damages[0] goes to
    // page1.png, which the node page0 shows.
    substitute(page, damaged(damages[page - 1], QUILLORA_APP_DIR "/bin/pages/page" + std::to_string(page) + ".png"));
  }
  substitute(damages.size() + 1, scratch.write("outsized.png", clearPng(1, 1, SDL_Point{65535, 65535})));
  app.toBook();
  ASSERT_EQ(app.gameState(), "Flipbook");
  for (size_t index = 0; index < 14; ++index) {
    // With nine damages, the nodes page0 to page8 have damaged files and page9 the outsized one;
    // page10 to page13 have to show pictures, hence the test for an index above 9.
    const Node* page = findPage(app.shell(), index);
    ASSERT_TRUE(page) << index;
    EXPECT_EQ(showsAPicture(*page), index > damages.size()) << index;
  }
  // A turn moves on by two pages, so seven of them lead from 0 to 14, past the blank pages too.
  for (int turn = 0; turn < 7; ++turn) app.turnForward();
  EXPECT_EQ(app.spread(), 14);
  // Compares number and order as well: one warning for each bad picture, none for a whole one, and
  // no repeats from turning the pages.
  EXPECT_THAT(app.device.warnings, testing::ElementsAreArray(warnings));
}

TEST_F(DamagedFiles, APagePictureOutsideTheAppsFolderLeavesItsPageBlank) {
  // The src as the list gives it, and whether its picture is to show. A path may climb as long as
  // it ends inside the folder and is relative; an absolute one is refused even where it names a
  // real page of the app.
  const std::vector<std::pair<std::string, bool>> pictures{
      {"../../../etc/passwd", false},         {"/etc/passwd", false},
      {"bin/../../pages.xml", false},         {QUILLORA_APP_DIR "/bin/pages/page1.png", false},
      {"bin/pages/../pages/page1.png", true}, {"./bin/pages/page2.png", true},
  };
  std::string list = R"(<data width="337" height="400">)";
  for (const auto& [src, shown] : pictures) list += R"(<page resize="1" src=")" + src + R"("/>)";
  Player app({.parameters = {{"data", scratch.write("pages.xml", list + "</data>")}}});
  app.toBook();
  for (size_t index = 0; index < pictures.size(); ++index) {
    SCOPED_TRACE(pictures[index].first);
    EXPECT_EQ(showsAPicture(*findPage(app.shell(), index)), pictures[index].second);
    EXPECT_EQ(std::ranges::count_if(app.device.warnings,
                                    [&](const std::string& warning) {
                                      // The comma and space in front tie the match to the whole
                                      // src. Without them, the warning about ../../../etc/passwd
                                      // would also count for /etc/passwd, which is its tail.
                                      return warning.find(", " + pictures[index].first +
                                                          ", lies outside the app's folder") != std::string::npos;
                                    }),
              pictures[index].second ? 0 : 1);
  }
}

TEST_F(DamagedFiles, ASettingsFileGivesOneWarningWithThePositionAndNoLinks) {
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const std::filesystem::path file = damaged(damage, QUILLORA_APP_DIR "/settings.xml");
    std::vector<std::string> warnings;
    const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
    // The expression has to match the whole warning, hence the open ends; between them come the
    // file name, the line and the column. ElementsAre allows no second warning.
    EXPECT_THAT(warnings, ElementsAre(testing::MatchesRegex(".*" + file.filename().string() + ":[0-9]+:[0-9]+:.*")));
    EXPECT_EQ(settings.address("storeListing"), "");
    EXPECT_TRUE(settings.advertFolder.empty());
  }
}

TEST_F(DamagedFiles, AStoreIsAFirstRunThatKeepsWhatItIsToldNext) {
  // Every call opens the store afresh on the same folder, so a value can pass from one call to the
  // next only by way of the disk. Any message from the store fails the test: damage here is passed
  // over in silence.
  const auto newRun = [&] { return platform::FileStore(scratch.path(), [](auto text) { FAIL() << text; }); };
  const std::filesystem::path file = scratch.path() / "gamedata11.xml";
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Removes what the last round left, so that the file damaged below is made anew; in the first
    // round there is nothing to remove, which is no error.
    std::filesystem::remove(file);
    newRun().write("gamedata11", "showHint1", "false");
    // Written back under its own name rather than through damaged(), since the store finds its
    // file by that name.
    scratch.write(file.filename(), damage.apply(contentsOf(file)));

    EXPECT_EQ(newRun().read("gamedata11", "showHint1"), std::nullopt);
    newRun().write("gamedata11", "showHint1", "false");
    EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "false");
  }
}

TEST_F(DamagedFiles, AModuleLeadsBackToTheBookWithANotice) {
  const std::filesystem::path original = QUILLORA_APP_DIR "/ShamrockCake.so";
  const auto openWith = [&](Player& app, const std::filesystem::path& module) {
    // The digest that was built with the module is still whole beside it.
    scratch.write(module.filename().string() + ".sha256", contentsOf(original.string() + ".sha256"));
    // Comes before the tap, as the app looks the module up by this name when the game is opened.
    app.files.substitutes["ShamrockCake.so"] = module;
    // The tap area is there only while its spread is open, so the pages are turned until it
    // appears; the bound of 14 ends the loop if it never does.
    app.toBook();
    while (!app.find("book.tapAreas.ShamrockCake") && app.spread() < 14) app.turnForward();
    app.tapOn("book.tapAreas.ShamrockCake");
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    Player app;
    openWith(app, damaged(damage, original));
    app.expectGameRefused("its digest differs");
  }
  // The counterpart to the loop: a copy made, named and substituted in the same way does start, so
  // the refusals come from the damage and not from the copying.
  Player app;
  openWith(app, scratch.write("whole" + original.filename().string(), contentsOf(original)));
  app.tick(2 * Player::second);
  EXPECT_EQ(app.gameState(), "Game") << "a whole copy of the module";
}

}  // namespace
