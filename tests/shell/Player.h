#pragma once

#include <gmock/gmock.h>

#include "stage/Text.h"
#include "tools/harness/App.h"

/// The app with the steps that bring a player to each of its screens. Its Banana Cake is a stand-in module.
class Player : public harness::App {
 public:
  static constexpr int second = stage::ticksPerSecond;
  /// Enough for a leaf to land or fall back.
  static constexpr int turn = 10;
  static constexpr stage::Point bottomRight{720, 425};
  static constexpr stage::Point upperRightRecipe{540, 140};

  /// A device on which the hint has been seen.
  static harness::Setup returning() {
    harness::Setup setup;
    setup.store->write("gamedata11", "showHint1", "false");
    return setup;
  }

  explicit Player(const harness::Setup& setup = returning()) : App(setup) {
    files.substitutes["BananaCake.so"] = QUILLORA_FIXTURE_DIR "/RecordingGame.so";
  }

  std::string gameState() { return state()["GameState"]; }
  int spread() { return std::stoi(state()["spread"]); }
  std::string gameCalls() { return store->read("fixture", "calls").value_or(""); }
  stage::Node* find(std::string_view path) { return shell().find(path); }
  void tapOn(std::string_view path) { tap(shell().get(path).box().centre()); }
  void tapButton(const std::string& name) { tapOn("book.buttons." + name); }

  /// The notice on show says `message`, and the device was given two warnings: first why, in words that hold `why`,
  /// and then the notice's own.
  void expectNotice(const std::string& message, const std::string& why) {
    EXPECT_EQ(shell().get<stage::Text>("notice.message").text, message);
    EXPECT_THAT(device.warnings, testing::ElementsAre(testing::HasSubstr(why), message));
  }
  /// A game that was tapped but could not be loaded leaves the book open, with its tune and a notice.
  void expectGameRefused(const std::string& why) {
    tick(2 * second);
    EXPECT_EQ(gameState(), "Flipbook");
    EXPECT_EQ(state()["sounds"], "book:1");
    expectNotice("Cannot load the specified file.", why);
  }

  void toTitle() { tick(6 * second); }
  void toBook() {
    toTitle();
    tapOn("welcomeScreen.btnPlay");
    tick(2 * second);
  }
  void turnForward() {
    key(stage::Key::left);
    tick(turn);
  }
  void toGame() {
    toBook();
    turnForward();
    tap(upperRightRecipe);
    tick(second + 2);
  }
};
