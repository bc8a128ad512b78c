#include "platform/BackBufferSize.h"

namespace platform {
namespace {

bool same(std::optional<SDL_Point> a, SDL_Point b) { return a && a->x == b.x && a->y == b.y; }

}  // namespace

BackBufferSize::Present BackBufferSize::choose(SDL_Point output,
                                               const std::function<std::optional<SDL_Point>()>& window) {
  if (swapNext_) return swap();
  if (firstAfterASwap_) {
    firstAfterASwap_ = false;
    // A window whose size the display and the frame disagree on is being resized, and what the frame found as it was
    // drawn is not known.
    std::optional<SDL_Point> found = window();
    if (!same(found, output)) found.reset();
    if (found && same(foundBefore_, output)) known_ = output;
    foundBefore_ = found;
  }
  return same(known_, output) ? Present::copy : swap();
}

BackBufferSize::Present BackBufferSize::swap() {
  swapNext_ = false;
  firstAfterASwap_ = true;
  known_.reset();
  return Present::swap;
}

}  // namespace platform
