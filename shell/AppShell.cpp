/*
 * Moves the app between splash, title screen, book and games by adding and dropping child nodes,
 * with GameState recording where it stands. A change of screen stores its target in upcomingScreen
 * and puts up the loading screen, whose first tick builds that target. The loading screen goes
 * once the target reports that it is there, or at the fourth tick at the latest. The book and the
 * games call back into the shell, which alone decides what follows.
 */
#include "shell/AppShell.h"

#include <array>

#include "shell/LoadingScreen.h"
#include "shell/Notice.h"
#include "shell/Popup.h"
#include "shell/WelcomeScreen.h"
#include "stage/Stage.h"

namespace shell {

using namespace stage;

namespace {

constexpr int second = 1000;
constexpr int splashSeconds = 4;
constexpr int longestLoadingSeconds = 4;

template <class T>
void dropIfShown(const Ref<T>& node) {
  if (node) node->drop();
}

// Once sideways, the app stays so while widerThanHigh holds: rotatedLeft to rotatedRight goes
// through, but rotatedLeft to a way that is neither is cancelled.
void onOrientationChanging(OrientationChange& change) {
  const auto sideways = [](Orientation way) {
    return way == Orientation::rotatedLeft || way == Orientation::rotatedRight;
  };
  if (change.widerThanHigh && sideways(change.from) && !sideways(change.to)) change.cancelled = true;
}

}  // namespace

AppShell::AppShell() : Node("shell") {
  scrollRect = view;
  listenToDevice();
  listenToAdverts();
  splashScreen = &add(std::make_unique<Picture>("shell/splash"), screenLayer);
  myTimer = current().clock().after(*this, splashSeconds * second, [this] { createWelcomeScreen(); });
}

void AppShell::report(Report& report) const {
  // Indexed by the value of GameState, so the order must match the State enum; `at` throws for a
  // state without a name here.
  static constexpr std::array stateNames{"Splash",   "loading", "Welcome", "ExitPopup",
                                         "Flipbook", "RateUs",  "Game",    "Reward"};
  report["GameState"] = stateNames.at(static_cast<size_t>(GameState));
  // An open book knows its own page; currentOpenPage is brought up to date only when a book is
  // removed.
  report["spread"] = std::to_string(book_ ? book_->currentPage() : currentOpenPage);
  report["game"] = loadedObject ? selectedGame : "";
}

// The device.

void AppShell::listenToDevice() {
  Stage& stage = current();
  if (stage.services().device.architecture() == "ARM") {
    stage.onOrientationChanging.connect(*this, onOrientationChanging);
  }
  stage.onKey.connect(*this, [this](Key key) {
    if (key == Key::back) onBackPressed();
  });
  stage.onActivate.connect(*this, [this] {
    GameIsActive = true;
    applyVolumes();
    current().services().device.keepAwake();
  });
  stage.onDeactivate.connect(*this, [this] {
    GameIsActive = false;
    snd.setVolumes(0);
  });
}

// Back does nothing during the splash, a load or a rewarded advert, so it cannot break into a
// change that is under way. On a popup it does the same as the "no" button.
void AppShell::onBackPressed() {
  switch (GameState) {
    case State::Welcome:
      return createExitPopup();
    case State::ExitPopup:
    case State::RateUs:
      return removePopup();
    case State::Flipbook:
      return changeTo("WelcomeScreen");
    case State::Game:
      return changeTo("back_BookScreen");
    case State::Splash:
    case State::loading:
    case State::Reward:
      return;
  }
}

// Coming back to the foreground passes through here too, so a player who had switched the music
// off is not met by sound.
void AppShell::applyVolumes() { snd.setVolumes(_musicOff ? 0 : 100); }

void AppShell::setMusicOff(bool off) {
  _musicOff = off;
  applyVolumes();
}

// The loading screen, through which every change of screen passes.

void AppShell::changeTo(const std::string& screen) {
  upcomingScreen = screen;
  createLoadingScreen();
}

void AppShell::createLoadingScreen() {
  // A request made while the loading screen is up keeps the running timer and count, and only
  // replaces the target.
  if (!loadingScreen) {
    dropIfShown(notice_);
    loadingScreen = &add(std::make_unique<LoadingScreen>(), loadingLayer);
    GameState = State::loading;
    leavingBook_ = true;
    cntr = 0;
    myTimer = current().clock().every(*this, second, [this] { onLoadingTick(); });
  }
  if (upcomingScreen == "back_BookScreen") current().services().audio.stopAll();
}

void AppShell::onLoadingTick() {
  // Tick 1 builds the target, ticks 2 and 3 only wait, and tick 4 takes the loading screen down.
  if (++cntr >= longestLoadingSeconds) return removeLoadingScreen();
  if (cntr > 1) return;
  if (upcomingScreen == "WelcomeScreen") {
    createWelcomeScreen();
  } else if (upcomingScreen == "BookScreen") {
    createFlipbook();
  } else if (upcomingScreen == "GameScreen") {
    loadGame();
  } else if (upcomingScreen == "back_BookScreen") {
    removeGame();
  }
}

void AppShell::removeLoadingScreen() {
  dropIfShown(loadingScreen);
  // myTimer also holds the splash's timer, so this stops whichever of the two is running.
  myTimer.cancel();
}

// The title screen and the book.

void AppShell::createWelcomeScreen() {
  // This is reached from the splash, from the book and after a failed page list, so each removal
  // has to cope with finding nothing to remove.
  dropIfShown(splashScreen);
  removeFlipbook();
  removeLoadingScreen();
  interruptions_.hideBanner();
  welcomeScreen = &add(std::make_unique<WelcomeScreen>(snd, [this] { changeTo("BookScreen"); }), screenLayer);
  GameState = State::Welcome;
  snd.playMusic(MUSIC_BG);
}

void AppShell::createFlipbook() {
  dropIfShown(welcomeScreen);
  applyVolumes();
  // Cleared before the new book can report that it is ready, or onBookReady would turn it away.
  leavingBook_ = false;
  // BookHost is a private base, so the conversion has to be made inside this class; make_unique
  // could not do it.
  book::BookHost& host = *this;
  book_ = &add(std::make_unique<book::Book>(host, currentOpenPage), screenLayer);
}

void AppShell::removeFlipbook() {
  if (!book_) return;
  // Read before the drop, so that the next book opens at the spread where this one was left.
  currentOpenPage = book_->currentPage();
  book_->drop();
}

void AppShell::showFlipbook() {
  GameState = State::Flipbook;
  leavingBook_ = false;
  snd.playMusic(MUSIC_BOOK);
  removeLoadingScreen();
}

void AppShell::onBookReady() {
  if (leavingBook_) return;
  showFlipbook();
  if (savedData.takeHint()) book_->showHintF();
  // The first return from a game makes this 1; the step to 2 here, and to 3 at the next return,
  // keeps the popup from coming twice.
  if (comeCntr == 1) {
    ++comeCntr;
    createRateUsPopup();
  }
}

void AppShell::onPageListFailed() {
  createWelcomeScreen();
  showNotice("Cannot load the page list.");
}

// Popups and notices.

void AppShell::createExitPopup() {
  const auto closeGame2 = [] { current().services().device.exit(); };
  popup_ = &add(std::make_unique<Popup>("exitPopup", snd, closeGame2, [this] { removePopup(); }), popupLayer);
  GameState = State::ExitPopup;
}

void AppShell::createRateUsPopup() {
  const auto rate = [this] {
    current().services().links.follow("storeListing");
    removePopup();
  };
  popup_ = &add(std::make_unique<Popup>("rateUsPopup", snd, rate, [this] { removePopup(); }), popupLayer);
  GameState = State::RateUs;
}

void AppShell::removePopup() {
  dropIfShown(popup_);
  // The exit popup opens only over the title screen and the rate-us popup only over the book, so
  // the state tells which one lies beneath.
  GameState = GameState == State::ExitPopup ? State::Welcome : State::Flipbook;
}

void AppShell::showNotice(const std::string& message) {
  notice_ = &add(std::make_unique<Notice>(message), noticeLayer);
}

// Games.

void AppShell::onRecipeClick(const std::string& game) {
  // The name later becomes part of a module's file name, so one that is not on the list goes no
  // further.
  if (!isGame(game)) return;
  selectedGame = game;
  changeTo("GameScreen");
  playClickSound();
}

void AppShell::loadGame() {
  snd.stopAllSoundEffects();
  snd.stopAllMusics();
  current().services().audio.stopAll();
  myloader.loadGameModule(selectedGame, [this](auto game) { completeHandler(std::move(game)); });
}

void AppShell::completeHandler(std::unique_ptr<modules::Game> game) {
  if (!game) {
    // The old book is dropped only after a game has loaded, so on failure it is still there to go
    // back to, and its music is started again.
    showFlipbook();
    return showNotice("Cannot load the specified file.");
  }
  loadedObject = &add(std::move(game), screenLayer);
  loadedObject->Main();
  GameState = State::Game;
  removeFlipbook();
  removeLoadingScreen();
}

void AppShell::removeGame() {
  interruptions_.hideBanner();
  if (loadedObject) {
    loadedObject->clearGraphics();
    loadedObject->resetAll();
    loadedObject->drop();
  }
  // The pointer belongs to the stage and outlives the game, which may have left it hidden.
  current().pointer().endCarry();
  current().pointer().show();
  GameState = State::Flipbook;
  current().services().audio.stopAll();
  // Counted before the new book is made, because onBookReady reads it.
  ++comeCntr;
  createFlipbook();
}

void AppShell::showAd(const std::string& kind) {
  if (loadedObject) interruptions_.showAd(kind);
}

void AppShell::listenToAdverts() {
  // An advert neither starts nor ends the state of a game that is already on its way out.
  interruptions_.onRewardStart.connect(*this, [this] {
    // Needs no check: this is sent from within showAd, which has just found a game. The end comes
    // later, when the game may be gone.
    loadedObject->setSound(0);
    if (GameState == State::Game) GameState = State::Reward;
  });
  interruptions_.onRewardEnd.connect(*this, [this] {
    if (!loadedObject) return;
    loadedObject->setSound(1);
    if (GameState == State::Reward) GameState = State::Game;
  });
}

}  // namespace shell
