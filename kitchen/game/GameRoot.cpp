/*
 * Runs a visit as a series of screens, of which one shows at a time: each new one goes through
 * addNewChild, which drops the one before. A level is such a screen too, wrapped in a container.
 * When it finishes, its result is stored first, and then the game's shape decides what follows.
 */
#include "kitchen/game/GameRoot.h"

#include "kitchen/level/Container.h"
#include "kitchen/screens/GameOver.h"
#include "kitchen/screens/Recipe.h"
#include "kitchen/screens/SoundSymbol.h"
#include "kitchen/screens/Welcome.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

/// By game: the placings that outlive a run, as a game module's statics outlive its visits.
std::map<std::string, decltype(Progress::placings), std::less<>>& lastingPlacings() {
  // One map for the whole process, so it survives each root; the name of the game keeps the
  // entries of different games apart.
  static std::map<std::string, decltype(Progress::placings), std::less<>> placings;
  return placings;
}

}  // namespace

// `rules_` must be declared before `snd_`, which is built from it. The parameter has been moved
// from by then, so the name is read from the member too.
GameRoot::GameRoot(GameRules rules) : rules_(std::move(rules)), snd_(rules_.sound) { name = rules_.name; }

void GameRoot::Main() {
  scrollRect = stage::view;
  stage::current().onActivate.connect(*this, [this] { snd_.setActive(true); });
  stage::current().onDeactivate.connect(*this, [this] { snd_.setActive(false); });
  createWelcome();
}

void GameRoot::clearGraphics() {
  snd_.stopEverything();
  dropScreen();
}

void GameRoot::setSound(int on) {
  // 0 counts as an advert showing and 1 as its end; other values are ignored.
  if (on == 0 || on == 1) snd_.setAdvertShowing(on == 0);
}

void GameRoot::createWelcome() {
  if (hasHost()) snd_.adopt(host()->_musicOff, rules_.sound.readsGameIsActive ? host()->GameIsActive : snd_.isActive());
  showAd("Banner");
  resetScore();
  addNewChild(std::make_unique<Welcome>(*this));
  snd_.playMusic(rules_.sound.titleMusic);
}

void GameRoot::createRecipe() { addNewChild(std::make_unique<Recipe>(*this)); }

void GameRoot::nextLevel(int after) {
  showAd("Reward");
  // Set even when no level is left, so the final screen still finds the last level as the current
  // one. With 5 levels, 4 starts level 5 and 5 goes to the final screen.
  progress_.currentLevel = after;
  if (after >= maxLevel()) return createYouWin();
  startLevel(after + 1);
  snd_.playMusic(MUSIC_INGAME);
}

void GameRoot::startLevel(int number) {
  progress_.currentLevel = number;
  const LevelMaker make = number == 0 ? rules_.shop : rules_.levels.at(static_cast<size_t>(number - 1)).make;
  auto level = Level::build(make);
  level->keepsIn(progress_);
  if (level->rules().soundToggle) level->add<SoundSymbol>(*this);
  // The result must be stored before createLevelUp, whose screens may read the progress. That call
  // also comes last because it can drop the very level that is reporting. Moving the pointer below
  // does not move the level, so the reference to its rules stays good.
  level->onFinish.connect(*this, [this, &levelRules = level->rules()](const LevelResult& result) {
    ++resultsStored_;
    lastResult_ = result;
    store(result, levelRules);
    createLevelUp();
  });
  // Taken before the move, which leaves `level` empty.
  const Ref<Node> started = level.get();
  addNewChild(std::make_unique<Container>(std::move(level), snd_));
  level_ = started;
}

void GameRoot::resetScore() {
  progress_ = {};
  if (rules_.placingsOutliveTheRun) progress_.placings = lastingPlacings()[rules_.name];
}

void GameRoot::store(const LevelResult& result, const LevelRules& levelRules) {
  if (rules_.placingsOutliveTheRun) lastingPlacings()[rules_.name] = progress_.placings;
  // The time is updated before the stars are worked out from it: with 20 seconds kept and 15 left
  // now, a summing game grades 35, and another grades 15.
  progress_.timeLeft = (rules_.sumsTimeLeft ? progress_.timeLeft : 0) + result.secondsLeft;
  progress_.finished[progress_.currentLevel] = {result, levelRules.starsFor(progress_.timeLeft)};
}

void GameRoot::createYouWin() {
  addNewChild(std::make_unique<GameOver>(*this));
  snd_.playMusic(rules_.sound.finalMusic);
}

void GameRoot::addNewChild(std::unique_ptr<Node> screen) {
  dropScreen();
  screen_ = screen.get();
  add(std::move(screen));
}

void GameRoot::dropScreen() {
  if (screen_) screen_->drop();
  // A level hides the pointer while it carries something.
  stage::current().pointer().show();
}

void GameRoot::showAd(const std::string& kind) {
  if (hasHost()) host()->showAd(kind);
}

void GameRoot::backToBook() {
  host()->upcomingScreen = "back_BookScreen";
  host()->createLoadingScreen();
}

void GameRoot::toggleSound(bool off) {
  snd_.toggle(off);
  // Told to the host as well, since the next title screen takes the flag back from there.
  if (hasHost()) host()->_musicOff = off;
}

void GameRoot::report(stage::Report& report) const {
  if (screen_) report["screen"] = level_ ? "level" : screen_->name;
  report["level"] = std::to_string(progress_.currentLevel);
  report["results"] = std::to_string(resultsStored_);
  // Before a first result, the last one holds nothing to report. Neither it nor the count is
  // cleared by a new run.
  if (resultsStored_ == 0) return;
  report["resultPoints"] = std::to_string(lastResult_.points);
  report["resultLeft"] = std::to_string(lastResult_.secondsLeft);
  report["resultBonus"] = std::to_string(lastResult_.bonus);
}

}  // namespace kitchen
