#include "platform/SystemServices.h"

#include "platform/Sdl.h"

namespace platform {

void BrowserLinks::open(const std::string& address) {
  if (!address.empty()) SDL_OpenURL(address.c_str());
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
