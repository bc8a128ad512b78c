/*
 * Plays the part of the app's own loop while nobody touches it, and compares the processor time
 * used with the real time gone by. Each round draws, sleeps, and then advances the stage by the
 * time that passed. A level must first be brought up and settled, or the making of its pictures
 * would count as rest.
 */
#include "tools/bench/Rest.h"

#include <ctime>
#include <iostream>
#include <thread>

#include "tools/player/Failure.h"
#include "tools/player/Player.h"

namespace bench {
namespace {

using RealTime = std::chrono::steady_clock;
using StageTime = std::chrono::duration<stage::Clock::Time, std::ratio<1, stage::Clock::perSecond>>;
using namespace std::chrono_literals;

/// A little under a display frame of sixty a second, as the app waits for one.
constexpr auto displayFrame = 900'000us / 60;
/// Far more steps than any game takes to reach its first level.
constexpr long mostStepsToALevel = 20'000;

std::chrono::duration<double> timeOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The processor time of all of this process's threads, the renderer's among them.
std::chrono::duration<double> processTime() { return timeOf(CLOCK_PROCESS_CPUTIME_ID); }
// Counts the calling thread alone, so both readings must be taken on the thread that runs the app.
std::chrono::duration<double> threadTime() { return timeOf(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace

double coreShareAtRest(harness::App& app, Screen& screen, std::chrono::milliseconds length) {
  stage::Stage& stage = app.stage();
  const RealTime::time_point start = RealTime::now();
  const RealTime::time_point end = start + length;
  const std::chrono::duration<double> usedBefore = processTime();
  const std::chrono::duration<double> threadBefore = threadTime();
  int drawn = 0;
  RealTime::time_point caughtUpTo = start;
  while (RealTime::now() < end) {
    const RealTime::time_point nextFrame = RealTime::now() + displayFrame;
    screen.frame([] {});
    drawn += screen.lastFrameDrawn() ? 1 : 0;
    // Smooth motion or pictures in the making need the next display frame, so the long sleep is
    // skipped for them.
    if (!stage.tweens().smoothMotion() && !screen.busy()) {
      // Rounded up, since waking a hair early would find the event not yet due and cost an extra
      // round.
      const auto due = caughtUpTo + std::chrono::ceil<RealTime::duration>(
                                        StageTime(stage.clock().nextEvent() - stage.clock().now()));
      std::this_thread::sleep_until(std::min(due, end));
    }
    // Returns at once after a longer sleep, and otherwise holds the loop to the display's pace
    // when an event is due sooner.
    std::this_thread::sleep_until(nextFrame);
    // The part of a clock unit left over is kept for the next round. If a unit were 10 ms, 25 ms
    // would advance the stage by 2 and leave 5 ms.
    const auto passed = std::chrono::floor<StageTime>(RealTime::now() - caughtUpTo);
    caughtUpTo += std::chrono::round<RealTime::duration>(passed);
    stage.advance(passed.count());
  }
  const std::chrono::duration<double> spent = RealTime::now() - start;
  // Several busy threads can take this above 100; 0.25 s of processor time in 5 s gives 5.
  const double share = 100 * (processTime() - usedBefore) / spent;
  std::cerr << "bench: at rest, " << drawn << " frames drawn in " << spent.count() << " s, " << share
            << "% of a core, of which the app's thread " << 100 * (threadTime() - threadBefore) / spent << "%\n";
  return share;
}

void waitInTheFirstLevel(harness::App& app, Screen& screen, const std::string& game) {
  player::Player player(app, game);
  for (long step = 0; app.facts()["screen"] != "level"; ++step) {
    if (step == mostStepsToALevel) throw player::Failure(game + " never reaches a level");
    step % 5 == 0 ? void(screen.frame([&] { player.step(); })) : player.step();
  }
  screen.settle();
}

}  // namespace bench
