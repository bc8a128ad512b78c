#include "tools/monkey/Monkey.h"

#include <array>
#include <set>

#include "tools/harness/Games.h"
#include "tools/player/Failure.h"
#include "tools/player/Player.h"

namespace monkey {
namespace {

constexpr int second = stage::ticksPerSecond;
/// Longer than any screen takes to come and any leaf to land.
constexpr int restTicks = 3 * second;
/// Leaving goes through the loading screen, which is up for four seconds at the most.
constexpr int leavingTicks = 8 * second;
/// A whole game, played carefully, takes far fewer steps.
constexpr long longestGame = 200'000;
constexpr size_t remembered = 12;
/// What the shell itself plays; anything else in the book was left by a game.
const std::set<std::string> bookSounds{"book", "title", "click", "page", "popup"};

harness::FakeAdverts::Outcome anyOutcome(std::mt19937& random) {
  return std::array{harness::FakeAdverts::Outcome::granted, harness::FakeAdverts::Outcome::declined,
                    harness::FakeAdverts::Outcome::unavailable}[random() % 3];
}

std::string describe(const stage::Census& census) {
  return std::to_string(census.nodes) + " nodes, " + std::to_string(census.timers) + " timers, " +
         std::to_string(census.tweens) + " tweens, " + std::to_string(census.handlers) + " handlers";
}

}  // namespace

Monkey::Monkey(unsigned seed, long events) : random_(seed), wanted_(events), games_(harness::builtGames()) {
  if (games_.empty()) throw std::runtime_error("the app has no game built");
}

void Monkey::run() {
  startApp();
  while (tally_.events < wanted_) {
    playOn(10 + static_cast<long>(random_() % 400));
    // Deep into the game, at any level, and now and then far into it.
    if (inGame_ && chance(50)) {
      playToALevel(1 + static_cast<int>(random_() % 8));
      if (chance(50)) playIntoTheLevel();
    }
    burst();
    afterBurst();
  }
}

void Monkey::startApp() {
  app_.reset();
  harness::Setup setup{.store = store_, .architecture = chance(50) ? "ARM" : "x86"};
  for (const auto kind : {stage::Advert::banner, stage::Advert::interstitial, stage::Advert::reward}) {
    if (chance(50)) setup.readyAdverts.insert(kind);
  }
  app_.emplace(setup);
  app_->touch = chance(50);
  inGame_ = false;
  ++tally_.runs;
}

void Monkey::burst() {
  for (long count = 1 + static_cast<long>(random_() % 40); count > 0 && tally_.events < wanted_; --count) {
    if (stage::Report facts = app_->facts(); facts["screen"] == "level") {
      LevelTally& level = levelShown(facts);
      ++level.events;
      level.noised.insert(std::stoi(facts["frame"]));
    }
    remember(noise_.act(*app_));
    ++tally_.events;
    watch();
  }
}

void Monkey::afterBurst() {
  // Out of a game, the next stretch of good play shows that one can still be reached.
  if (!inGame_) return;
  const unsigned choice = random_() % 100;
  if (choice < 20) return leave();
  if (choice < 40) return playToTheEnd();
  if (choice < 70) return playIntoTheLevel();
  const std::string level = app_->facts()["level"];
  playToALevel((level.empty() ? 0 : std::stoi(level)) + 1);
}

void Monkey::playOn(long steps, const Goal& goal) {
  wake();
  const std::string game = inGame_ ? game_ : games_[random_() % games_.size()];
  remember("play " + game + (goal ? " to " + goal.name : " for " + std::to_string(steps) + " steps"));
  // Now and then a sloppy player, who also misses and taps twice.
  const auto sloppy = chance(30) ? std::optional<unsigned>(random_()) : std::nullopt;
  player::Player player(*app_, game, {.sloppy = sloppy});
  const long run = tally_.runs;
  for (long step = 0; step < steps; ++step) {
    if (app_->adverts.rewardShowing()) app_->adverts.deliver(anyOutcome(random_));
    try {
      player.step();
    } catch (const player::Failure& failure) {
      fail(std::string("good play is stuck at ") + failure.what());
    }
    ++tally_.goodSteps;
    watch();
    // The player knows only the app that it started on.
    if (tally_.runs != run) return;
    if (goal && goal.reached(app_->facts())) return;
  }
  if (goal) fail(game + " never comes to " + goal.name);
}

void Monkey::playToALevel(int number) {
  // A level further than the game has is reached at its final screen, and so is one that it has passed.
  const std::string level = std::to_string(number);
  playOn(longestGame, {"level " + level, [level](stage::Report facts) {
                         return facts["screen"] == "final" || (facts["screen"] == "level" && facts["level"] == level);
                       }});
}

void Monkey::playIntoTheLevel() {
  // A level's later part is reached only by playing its earlier one well; the noise is sent there too.
  stage::Report facts = app_->facts();
  if (facts["screen"] != "level") return;
  const std::string level = facts["level"];
  const std::set<int>& passed = levelShown(facts).played;
  const std::vector<int> ahead(passed.upper_bound(std::stoi(facts["frame"])), passed.end());
  if (ahead.empty()) return;
  const int frame = ahead[random_() % ahead.size()];
  playOn(longestGame, {"frame " + std::to_string(frame) + " of level " + level, [level, frame](stage::Report facts) {
                         return facts["screen"] != "level" || facts["level"] != level ||
                                std::stoi(facts["frame"]) >= frame;
                       }});
}

void Monkey::playToTheEnd() {
  playOn(longestGame, {"the end", [this, finalScreenSeen = false](stage::Report facts) mutable {
                         finalScreenSeen = finalScreenSeen || facts["screen"] == "final";
                         return finalScreenSeen && !inGame_;
                       }});
}

void Monkey::leave() {
  wake();
  remember("check that Back leaves the game");
  if (app_->adverts.rewardShowing()) app_->adverts.deliver(anyOutcome(random_));
  app_->key(stage::Key::back);
  for (int tick = 0; tick < leavingTicks && inGame_; ++tick) {
    app_->tick();
    watch();
  }
  if (inGame_) fail("Back does not leave " + game_);
}

void Monkey::watch() {
  ++beats_;
  if (app_->device.exited) {
    remember("the app exits, and starts again");
    return startApp();
  }
  stage::Report facts = app_->facts();
  const std::string game = facts["game"];
  if (facts["screen"] == "level") levelShown(facts).played.insert(std::stoi(facts["frame"]));
  if (!game.empty() && !inGame_) {
    ++tally_.visits;
    game_ = game;
  }

  const bool left = game.empty() && inGame_;
  inGame_ = !game.empty();
  if (!left) return;
  checkBook();
  // The app is started again now and then, on the same store; which also keeps the fakes' records short.
  if (tally_.visits >= restartAt_) {
    remember("the app starts again");
    restartAt_ = tally_.visits + 2 + static_cast<long>(random_() % 10);
    startApp();
  }
}

void Monkey::checkBook() {
  ++tally_.returns;
  stage::Report state = app_->state();
  if (state["pointer"] != "shown") fail("the pointer is hidden after " + game_);
  if (!state["carried"].empty()) fail("the book carries " + state["carried"] + " of " + game_);
  const auto playsOn = [&] {
    for (const auto& play : app_->audio.channels()) {
      if (!bookSounds.contains(play.file)) return play.file;
    }
    return std::string();
  };
  if (const std::string sound = playsOn(); !sound.empty()) fail(sound + " of " + game_ + " plays on in the book");
  if (app_->adverts.bannerShowing) fail("the banner of " + game_ + " stays over the book");

  app_->tick(restTicks);
  state = app_->state();
  if (const std::string sound = playsOn(); !sound.empty()) fail(sound + " of " + game_ + " starts in the book");
  if (state["GameState"] != "Flipbook" && state["GameState"] != "RateUs") {
    fail("the book is not up " + std::to_string(restTicks) + " ticks after " + game_ + ": " + state["GameState"]);
  }
  if (!app_->audio.channel("book")) fail("the book's tune does not play after " + game_);
  // A rewarded advert that the game asked for may still show; it silences the app until it ends.
  if (app_->shell().GameIsActive && !app_->adverts.rewardShowing() && app_->audio.silenced()) {
    fail("the book is silent after " + game_);
  }
  // A book at rest after a game holds the same, whichever game it was and however it went.
  const stage::Census census = app_->stage().census();
  const auto [known, isNew] = restingBooks_.try_emplace(
      // A device that turns listens for that.
      app_->device.processor + ' ' + state["GameState"] + " at " + state["spread"], census);
  if (!isNew && known->second != census) {
    fail("the book holds " + describe(census) + " after " + game_ + ", and " + describe(known->second) +
         " after the first game");
  }
}

LevelTally& Monkey::levelShown(stage::Report& facts) {
  return tally_.levels[facts["game"] + " level " + facts["level"]];
}

void Monkey::wake() {
  // A child comes back to the app before playing on.
  if (!app_->shell().GameIsActive) app_->stage().activate();
}

void Monkey::remember(std::string what) {
  recent_.push_back(std::move(what));
  if (recent_.size() > remembered) recent_.pop_front();
}

void Monkey::fail(const std::string& what) {
  std::string text = what + "\n  after event " + std::to_string(tally_.events) + ", having just done:";
  for (const std::string& done : recent_) text += "\n    " + done;
  text += "\n  and the app then told:";
  for (const auto& [key, value] : app_->facts()) text.append(" ").append(key).append("=").append(value);
  throw Fault(text);
}

}  // namespace monkey
