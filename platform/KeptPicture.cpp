#include "platform/KeptPicture.h"

#include <EGL/egl.h>

#include <string_view>

#include "platform/Sdl.h"

namespace platform {

bool keepPictureBetweenFrames(bool presentedByCopies) {
  if (presentedByCopies) return true;
  // An offscreen window is drawn into a pbuffer, whose one buffer presenting leaves as it was.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "offscreen") return true;
  // Through EGL a window's buffer is kept where its configuration allows it. Through anything else nothing is known,
  // so nothing is assumed.
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
      behaviour == EGL_BUFFER_PRESERVED) {
    return true;
  }
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

}  // namespace platform
