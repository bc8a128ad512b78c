#include "platform/SystemServices.h"

#include "platform/Sdl.h"

namespace platform {

void BrowserLinks::open(const std::string& address) {
  // The settings let no other address through; this is the last door before the browser's opener.
  if (isWebAddress(address)) SDL_OpenURL(address.c_str());
}

std::string ThisDevice::architecture() {
#if defined(__arm__) || defined(__aarch64__)
  return "ARM";
#elif defined(__i386__) || defined(__x86_64__)
  return "x86";
#else
  return "other";
#endif
}

void ThisDevice::keepAwake() { SDL_DisableScreenSaver(); }

}  // namespace platform
