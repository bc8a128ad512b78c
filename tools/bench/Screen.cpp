#include "tools/bench/Screen.h"

#include <chrono>

namespace bench {

double Screen::frame(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  drawn_ = camera_.renderer.show(app_.stage());
  if (drawn_) finishDrawing(*SDL_GetRenderer(&camera_.window.handle()));
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count();
}

void Screen::wait(int ticks) {
  for (int tick = 0; tick < ticks; ++tick) frame([this] { app_.tick(); });
}

}  // namespace bench
