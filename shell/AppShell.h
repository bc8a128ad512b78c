#pragma once

#include <string>

#include "book/Book.h"
#include "module/GameModule.h"
#include "shell/Interruptions.h"
#include "shell/ModuleLoader.h"
#include "shell/SavedData.h"
#include "shell/Sounds.h"
#include "stage/Report.h"

namespace shell {

/// The app's root: it decides which screen shows, and is the host of the book and of every game.
class AppShell final : public stage::Node, public modules::Host, public stage::Reporter, private book::BookHost {
 public:
  AppShell();

  void showAd(const std::string& kind) override;
  void createLoadingScreen() override;
  /// `GameState`, `spread` and `game`.
  void report(stage::Report& report) const override;

 private:
  enum class State { Splash, loading, Welcome, ExitPopup, Flipbook, RateUs, Game, Reward };
  /// Depths of the shell's children, lowest first.
  enum Layer { screenLayer, popupLayer, noticeLayer, loadingLayer };

  void listenToDevice();
  void listenToAdverts();
  void onBackPressed();
  void applyVolumes();

  void changeTo(const std::string& screen);
  void onLoadingTick();
  void removeLoadingScreen();

  void createWelcomeScreen();
  void createFlipbook();
  void removeFlipbook();
  void showFlipbook();
  void createExitPopup();
  void createRateUsPopup();
  void removePopup();
  void showNotice(const std::string& message);

  void loadGame();
  void completeHandler(std::unique_ptr<modules::Game> game);
  void removeGame();

  void onBookReady() override;
  void onPageListFailed() override;
  void onRecipeClick(const std::string& game) override;
  void onHomeClick() override { changeTo("WelcomeScreen"); }
  bool isLoading() const override { return GameState == State::loading; }
  bool isMusicOff() const override { return _musicOff; }
  void setMusicOff(bool off) override;
  void playClickSound() override { snd.playSound(SOUND_CLICK111); }
  void playPageSound() override { snd.playSound(SOUND_PAGE); }

  sound::SoundController snd{soundTable()};
  SavedData savedData;
  ModuleLoader myloader;
  Interruptions interruptions_;

  State GameState = State::Splash;
  /// Runs while the splash or the loading screen is up.
  stage::Subscription myTimer;
  /// Seconds for which the loading screen has been up.
  int cntr = 0;
  /// The player has asked to leave the present book, which from then on may not change the state.
  bool leavingBook_ = false;
  /// The spread at which the next book opens.
  int currentOpenPage = 0;
  std::string selectedGame;
  /// Returns from a game in this run; the rate-us popup follows the first, and counts as one more.
  int comeCntr = 0;

  stage::Ref<stage::Node> splashScreen;
  stage::Ref<stage::Node> welcomeScreen;
  stage::Ref<stage::Node> loadingScreen;
  stage::Ref<stage::Node> popup_;
  stage::Ref<stage::Node> notice_;
  stage::Ref<book::Book> book_;
  stage::Ref<modules::Game> loadedObject;
};

}  // namespace shell
