#include "tools/bench/Screen.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Of a display that shows sixty frames a second.
constexpr auto displayFrame = 1'000'000us / 60;

}  // namespace

double Screen::frame(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  drawn_ = camera_.renderer.show(app_.stage());
  if (drawn_) finishDrawing(*SDL_GetRenderer(&camera_.window.handle()));
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // While pictures are made on other threads, the app's frames come at the display's pace, as they do here; the
  // rest of the frame is the app's sleep, and no part of its frame.
  if (camera_.renderer.waiting()) std::this_thread::sleep_until(start + displayFrame);
  return spent.count();
}

void Screen::wait(int ticks) {
  for (int tick = 0; tick < ticks; ++tick) frame([this] { app_.tick(); });
}

void Screen::settle() {
  // Ten seconds' worth, which is far more than any screen takes.
  constexpr int mostFrames = 600;
  for (int frames = 0; frames == 0 || camera_.renderer.waiting(); ++frames) {
    if (frames == mostFrames) throw std::runtime_error("The screen's pictures are never all made");
    wait(1);
  }
}

}  // namespace bench
