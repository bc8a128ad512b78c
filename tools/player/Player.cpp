/*
 * Plays a game in small steps, choosing each from the app's own state report. While a level runs,
 * step() hands each tick to a Cook; between levels move() taps through the book and the game's
 * screens. The report in seen_ is shared by nearly all the methods and is not read again during a
 * level, so look() must run as soon as the level is gone, to store its result and find out what
 * comes next.
 */
#include "tools/player/Player.h"

#include "tools/player/Failure.h"
#include "tools/player/Gestures.h"
#include "tools/player/Sight.h"

namespace player {
namespace {

/// Long enough for any screen to come to rest.
constexpr int arrivalTicks = 70;
constexpr int pauseTicks = 15;
constexpr int patienceMoves = 60;
/// On the spine of the book, where a resting pointer lifts no corner and lights no button.
constexpr stage::Point outOfTheWay{400, 4};

}  // namespace

Player::Player(harness::App& app, std::string game, const Manner& manner)
    : app_(app), game_(std::move(game)), album_(app, manner.shots) {
  if (manner.sloppy) blunders_.emplace(app, *manner.sloppy);
  look();
}

void Player::playThrough() {
  while (!finalScreenSeen_ || !seen_["game"].empty() || seen_["GameState"] == "loading") step();
}

void Player::playTo(int level, int frame) {
  const auto inLevel = [&] { return cook_ && cook_->number() == level; };
  // At or past the frame ends the loop, so a level that jumps from frame 10 to 12 does not run on
  // when 11 was asked for; the exact test below then throws.
  const auto reached = [&] { return inLevel() && cook_->level()->currentFrame() >= frame; };
  while (!reached() && !finalScreenSeen_) step();
  const auto there = [&] { return inLevel() && cook_->level()->currentFrame() == frame; };
  // A careful player makes no move until all is still, so these steps only wait.
  while (there() && !cook_->level()->offer().spots.empty() && !cook_->settled()) step();
  if (!there()) throw Failure("level " + std::to_string(level) + " never shows frame " + std::to_string(frame));
}

// Looking again right after the move matters when a tick ends the level: the result is then
// collected with the clock still at that tick. Other exceptions become a Failure that names the
// place, but only a Failure gets a picture.
void Player::step() {
  try {
    // Somebody else may have acted since the last step.
    if (!cook_ || !cook_->level()) look();
    cook_ ? cook_->step() : move();
    if (!cook_ || !cook_->level()) look();
  } catch (const Failure&) {
    album_.shoot("failure");
    throw;
  } catch (const std::exception& error) {
    throw Failure(place() + ": " + error.what());
  }
}

// The order counts: leaveLevel reads the results from the fresh report, and must drop the old cook
// before enterLevel makes a new one.
void Player::look() {
  seen_ = app_.state();
  if (cook_) leaveLevel();
  if (seen_["game"] == game_) enterLevel();
}

// The first call at a new place only waits and takes a picture; the taps start with the next call.
// Two limits stop endless play: the 61st arrival at the same place throws, and so does the 61st
// move without leaving it.
void Player::move() {
  lift(app_);
  const std::string& state = seen_["GameState"];
  if (const std::string here = place(); here != lastPlace_) {
    lastPlace_ = here;
    movesHere_ = 0;
    if (++visits_[here] > patienceMoves) throw Failure(here + ": going round in circles");
    app_.tick(state == "loading" ? 0 : arrivalTicks);
    return album_.shoot(here);
  }
  if (++movesHere_ > patienceMoves) throw Failure(lastPlace_ + ": stuck");

  if (state == "Game") return passScreen();
  if (state == "Flipbook") return leafThroughBook();
  // The app's title screen, a popup, or nothing to do but wait.
  if (!tap(state == "Welcome" ? "btnPlay" : "btnNo")) app_.tick(pauseTicks);
}

void Player::leafThroughBook() {
  if (tap(game_)) return awaitGame();
  // The arrows are off under the first-run hint, which asks for a tap on the corner instead.
  const bool turned =
      leafingBack_ ? tap("leftButton") : tap("rightButton") || (seen_["spread"] == "0" && tap("hotCornerBottom"));
  // With no page left to turn forwards, the old value is false and the search turns round. With
  // none left backwards it is true, so both directions are used up and the search fails.
  if (!turned && std::exchange(leafingBack_, !leafingBack_)) throw Failure("the book has no recipe called " + game_);
  app_.tick(pauseTicks);
}

void Player::awaitGame() {
  app_.tick(arrivalTicks * 2);
  if (app_.state()["game"] != game_) throw Failure("its recipe does not open");
}

void Player::passScreen() {
  if (seen_["game"] != game_) return app_.key(stage::Key::back);
  if (!recipeRead_ && tap(seen_["recipe"])) return readRecipeCard();
  // A screen that names no way forward counts as the final one. Its figures are taken before the
  // tap on "home" leaves it.
  const bool isFinal = seen_["forward"].empty();
  if (isFinal) {
    finalScreenSeen_ = true;
    outcome_.total = number("total");
    outcome_.rating = number("rating");
  }
  if (!tap(seen_[isFinal ? "home" : "forward"])) app_.tick(pauseTicks);
}

void Player::readRecipeCard() {
  recipeRead_ = true;
  do {
    app_.tick(pauseTicks);
    seen_ = app_.state();
    album_.shoot(place() + "-page" + seen_["page"]);
  } while (tap(seen_["nextPage"]));
  // Marks the card as already visited, so that move() sees a new arrival only if the tap below
  // leads elsewhere.
  lastPlace_ = place();
  tap(seen_["forward"]);
}

void Player::enterLevel() {
  auto* level = findFirst<kitchen::Level>(app_.root());
  if (!level) return;
  running_ = {.level = number("level"), .seconds = level->rules().seconds};
  startTick_ = app_.stage().clock().ticks();
  resultsAtStart_ = number("results");
  // Makes the screen after the level count as a new arrival, even if it is the one seen before it.
  lastPlace_.clear();
  cook_.emplace(app_, *level, running_.level, album_, blunders_ ? &*blunders_ : nullptr);
}

void Player::leaveLevel() {
  cook_.reset();
  // The level counts only if the app has stored a further result since it began: with 2 at the
  // start, 3 records it and 2 drops the run.
  if (number("results") <= resultsAtStart_) return;
  running_.ticks = static_cast<int>(app_.stage().clock().ticks() - startTick_);
  running_.left = number("resultLeft");
  running_.points = number("resultPoints");
  running_.bonus = number("resultBonus");
  outcome_.levels.push_back(running_);
}

bool Player::tap(std::string_view name) {
  const auto point = name.empty() ? std::nullopt : reach(app_.root(), name);
  if (!point) return false;
  app_.tap(*point);
  app_.move(outOfTheWay);
  return true;
}

// Empty text gives 0; text that does not start with a number makes std::stoi throw.
int Player::number(const std::string& key) { return seen_[key].empty() ? 0 : std::stoi(seen_[key]); }

std::string Player::place() {
  if (cook_ && cook_->level()) {
    return "level " + std::to_string(cook_->number()) + ", frame " + std::to_string(cook_->level()->currentFrame());
  }
  const std::string& state = seen_["GameState"];
  if (state == "Flipbook") return "book-spread" + seen_["spread"];
  return state == "Game" ? seen_["screen"] : "app-" + state;
}

}  // namespace player
