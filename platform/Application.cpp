/*
 * Runs the main loop: draw, sleep, bring the stage up to the present, then handle the waiting
 * events. Events thus reach a stage whose clock has already caught up. The mark caughtUpTo_ tells
 * how much real time the stage has been given, and both the catching up and the length of the
 * sleep are reckoned from it.
 */
#include "platform/Application.h"

#include <algorithm>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using StageTime = std::chrono::duration<stage::Clock::Time, std::ratio<1, stage::Clock::perSecond>>;

/// After a longer stall, such as a suspended machine, the app goes on from where it was.
constexpr auto longestCatchUp = 250ms;

}  // namespace

Application::Application(AppFolder folder, std::map<std::string, std::string> parameters)
    : folder_(std::move(folder)), device_(std::move(parameters)) {
  window_.setIcon(folder_.picture(manifest_.picture("shell/icon").layers.front().file));
}

void Application::run() {
  input_.setActive(true);
  caughtUpTo_ = RealTime::now();
  while (!device_.exiting()) {
    draw();
    sleep();
    catchUp();
    for (SDL_Event event; !device_.exiting() && SDL_PollEvent(&event);) handle(event);
  }
}

void Application::catchUp() {
  const RealTime::time_point now = RealTime::now();
  // After a stall of 2 s the mark jumps ahead by 1.75 s, and the stage plays only the last 250 ms.
  caughtUpTo_ = std::max(caughtUpTo_, now - longestCatchUp);
  // Rounded down, and the mark moves by just that much, so the remainder counts in the next round
  // instead of being lost.
  const auto passed = std::chrono::floor<StageTime>(now - caughtUpTo_);
  caughtUpTo_ += std::chrono::round<RealTime::duration>(passed);
  stage_.advance(passed.count());
}

void Application::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) device_.exit();
  if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.forgetTextures();
  if (event.type == SDL_RENDER_TARGETS_RESET) renderer_.invalidate();
  if (event.type == SDL_WINDOWEVENT) {
    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) renderer_.invalidate();
  }
  input_.handle(event, window_.size());
}

void Application::draw() {
  // A little early, so that on a display that paces the frames itself none is missed.
  nextFrame_ = RealTime::now() + 900'000us / window_.refreshRate();
  window_.setCursor(stage_.pointer().cursor());
  if (!window_.minimised()) renderer_.show(stage_);
}

void Application::sleep() {
  if (!stage_.tweens().smoothMotion() && !renderer_.busy()) {
    const auto due = caughtUpTo_ + StageTime(stage_.clock().nextEvent() - stage_.clock().now());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - RealTime::now());
    // With no event to fill in, SDL leaves the one that ends the wait in its queue, where run()
    // then polls it.
    if (wait > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
  }
  std::this_thread::sleep_until(nextFrame_);
}

}  // namespace platform
