#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }  // NOLINT(cppcoreguidelines-no-malloc): this is the RAII
};

/// Owns a resource of a C library, which `release` frees.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// What went wrong, with SDL's reason for it.
inline std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

}  // namespace platform
