/*
 * Shrinks the wanted size by one factor until it fits inside the frame, then centres it.
 */
#include "platform/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_Rect placeWindow(SDL_Rect usable, Frame frame, SDL_Point wanted) {
  const SDL_Point room{usable.w - frame.left - frame.right, usable.h - frame.top - frame.bottom};
  // Room of 800 by 600 for 1600 by 900 gives min(0.5, 0.667) = 0.5, so 800 by 450.
  const double scale = std::clamp(std::min(1.0 * room.x / wanted.x, 1.0 * room.y / wanted.y), 0.0, 1.0);
  const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  const SDL_Point size{scaled(wanted.x), scaled(wanted.y)};
  return {usable.x + frame.left + (room.x - size.x) / 2, usable.y + frame.top + (room.y - size.y) / 2, size.x, size.y};
}

}  // namespace platform
