#pragma once

#include <memory>
#include <string>

#include "stage/Node.h"

/// The contract between the host and a game. A game is the file <Game>.so beside the app.
namespace modules {

/// All that a game may use of its host.
class Host {
 public:
  virtual ~Host() = default;

  /// "Banner", "Interstitial" or "Reward". One that is not ready is skipped; the caller never waits.
  virtual void showAd(const std::string& kind) = 0;
  /// Starts the change to `upcomingScreen`. A game leaves with "back_BookScreen".
  virtual void createLoadingScreen() = 0;

  std::string upcomingScreen = "WelcomeScreen";
  /// The one sound-off flag of the app.
  bool _musicOff = false;
  /// Whether the app is in the foreground.
  bool GameIsActive = false;
};

/// A game's root. The host adds it as its own child, which is how the game finds the host.
class Game : public stage::Node {
 public:
  /// Called once, right after it was added: shows the game's title screen.
  virtual void Main() = 0;
  /// Called when the player leaves: removes the screen that shows, then `resetAll()` follows.
  virtual void clearGraphics() = 0;
  virtual void resetAll() = 0;
  /// 0 before a rewarded advert, 1 after it.
  virtual void setSound(int on) = 0;

 protected:
  /// Null while it has no host.
  Host* host() const { return dynamic_cast<Host*>(parent()); }
};

/// Raise this whenever a change here, in the stage or in the kitchen would break a module that was built before.
constexpr int version = 1;

/// What a module's one exported function gives. `version` stays the first member for good.
struct Entry {
  int version;
  const char* className;
  std::unique_ptr<Game> (*create)();
};

using EntryPoint = const Entry* (*)();
constexpr const char* entryPointName = "quilloraGameModule";
constexpr const char* fileExtension = ".so";

}  // namespace modules

/// Makes the enclosing library the module of the game whose root class is `Root`.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro can write a C entry point for a class
#define QUILLORA_GAME_MODULE(Root)                                                                                  \
  extern "C" __attribute__((visibility("default"))) const modules::Entry* quilloraGameModule() {                    \
    static const modules::Entry entry{modules::version, #Root,                                                      \
                                      []() -> std::unique_ptr<modules::Game> { return std::make_unique<Root>(); }}; \
    return &entry;                                                                                                  \
  }
