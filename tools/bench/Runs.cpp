/*
 * Drives the app through whole games, page turns and short visits, timing frames through Screen,
 * and boils the times down to single figures. Progress is read from the app's facts, and the waits
 * for a game to end or close are bounded, so a stuck app throws a Failure instead of hanging.
 * Apart from autoplaySeconds, the runs share the caller's app and start on whatever screen the one
 * before left.
 */
#include "tools/bench/Runs.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "tools/player/Failure.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

namespace bench {
namespace {

constexpr int second = stage::ticksPerSecond;
/// Far more steps than any game takes.
constexpr long longestGame = 200'000;
constexpr long stepsOfAVisit = 150;

/// On the lower corner of the right-hand page, and where a finger that turns it ends its drag, beyond the spine.
constexpr stage::Point rightCorner{720, 425};
constexpr stage::Point farLeft{60, 300};

}  // namespace

double percentile99(std::vector<double> frames) {
  if (frames.empty()) return 0;
  std::ranges::sort(frames);
  // The rank is rounded up and then counted from 0: of 150 frames, 148.5 becomes the 149th, at
  // index 148. A single frame gives index 0; an empty list would wrap below 0, hence the return
  // above.
  const auto index = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(frames.size()))) - 1;
  return frames[index];
}

double median(std::vector<double> frames) {
  if (frames.empty()) return 0;
  // Of an even number of frames this is the upper of the middle two: index 2 of 4.
  const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
  std::ranges::nth_element(frames, middle);
  return *middle;
}

double autoplaySeconds(const std::string& game) {
  harness::App app;
  player::Player player(app, game);
  // Started after the app and the player are made, so their construction is not in the figure.
  const auto start = std::chrono::steady_clock::now();
  player.playThrough();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

PlayedGame playDrawn(harness::App& app, Screen& screen, const std::string& game) {
  PlayedGame played;
  player::Player player(app, game);
  bool finalScreenSeen = false;
  for (long step = 0; step < longestGame; ++step) {
    const double milliseconds = screen.frame([&] { player.step(); });
    // Read after the step, so a frame that changes the screen is counted under the screen it ends
    // on.
    stage::Report facts = app.facts();
    if (milliseconds > played.longestFrame) {
      played.longestFrame = milliseconds;
      played.longestFrameAt = facts["GameState"] + ' ' + facts["screen"] + ' ' + facts["level"];
    }
    if (facts["screen"] == "level") played.levels[facts["level"]].push_back(milliseconds);
    finalScreenSeen = finalScreenSeen || facts["screen"] == "final";
    // An empty game alone does not prove that the play is over, so it counts once the final screen
    // has been seen and loading is done.
    if (finalScreenSeen && facts["game"].empty() && facts["GameState"] != "loading") return played;
  }
  throw player::Failure(game + " never ends");
}

std::vector<double> curlPages(harness::App& app, Screen& screen, int pages) {
  std::vector<double> frames;
  // The check after each turn counts spreads from the book's start, so the turns must begin there.
  app.key(stage::Key::home);
  screen.wait(2 * second);
  constexpr stage::Point from = rightCorner;
  for (int page = 0; page < pages; ++page) {
    frames.push_back(screen.frame([&] {
      app.move(from);
      app.press(from);
    }));
    constexpr int dragTicks = second;
    for (int tick = 1; tick <= dragTicks; ++tick) {
      // Runs up to exactly 1, so the last move lands on farLeft; halfway, the finger is at (390,
      // 362.5).
      const float along = static_cast<float>(tick) / dragTicks;
      frames.push_back(screen.frame([&] {
        app.move({from.x + (farLeft.x - from.x) * along, from.y + (farLeft.y - from.y) * along});
        app.tick();
      }));
    }
    frames.push_back(screen.frame([&] { app.release(farLeft); }));
    // The second after the release is timed too, as the page may still be moving.
    for (int tick = 0; tick < second; ++tick) frames.push_back(screen.frame([&] { app.tick(); }));
    // Each turn moves on by two: 2 after the first, 4 after the second.
    if (app.facts()["spread"] != std::to_string(2 * page + 2)) throw player::Failure("a drag does not turn the page");
  }
  return frames;
}

void closePopup(harness::App& app, Screen& screen) {
  if (const auto no = player::reach(app.root(), "btnNo")) screen.frame([&] { app.tap(*no); });
  screen.wait(second);
}

int framesDrawnAtRest(Screen& screen, int ticks) {
  int drawn = 0;
  for (int tick = 0; tick < ticks; ++tick) {
    // One tick at a time, because lastFrameDrawn tells of the latest frame alone.
    screen.wait(1);
    drawn += screen.lastFrameDrawn() ? 1 : 0;
  }
  return drawn;
}

void visit(harness::App& app, Screen& screen, const std::string& game) {
  player::Player player(app, game);
  // Every few steps drawn is enough to make the textures of all that shows.
  for (long step = 0; step < stepsOfAVisit; ++step) {
    step % 5 == 0 ? void(screen.frame([&] { player.step(); })) : player.step();
  }
  leave(app, screen, game);
}

void leave(harness::App& app, Screen& screen, const std::string& game) {
  app.key(stage::Key::back);
  // These ticks are not drawn. The loop ends either when the game is gone or after ten seconds, so
  // the fact is checked again below.
  for (int tick = 0; tick < 10 * second && !app.facts()["game"].empty(); ++tick) app.tick();
  if (!app.facts()["game"].empty()) throw player::Failure("Back does not leave " + game);
  app.tick(2 * second);
  // Else the memory is read while the book's pictures are still being decoded.
  screen.settle();
}
}  // namespace bench
