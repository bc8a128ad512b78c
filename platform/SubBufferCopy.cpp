#include "platform/SubBufferCopy.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <type_traits>

namespace platform {
namespace {

constexpr std::string_view copyExtension = "GLX_MESA_copy_sub_buffer";

/// What of X11 and GLX is needed, found in their libraries at run time, so that the app starts where they are missing.
/// Their types are left opaque.
struct Glx {
  void* (*openDisplay)(const char* name) = nullptr;
  int (*defaultScreen)(void* display) = nullptr;
  int (*closeDisplay)(void* display) = nullptr;
  int (*hasExtension)(void* display, const char* name, int* opcode, int* firstEvent, int* firstError) = nullptr;
  int (*geometry)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y, unsigned* width,
                  unsigned* height, unsigned* border, unsigned* depth) = nullptr;
  int (*hasGlx)(void* display, int* firstError, int* firstEvent) = nullptr;
  const char* (*queryExtensions)(void* display, int screen) = nullptr;
  void* (*currentContext)() = nullptr;
  void* (*currentDisplay)() = nullptr;
  unsigned long (*currentDrawable)() = nullptr;
  void* (*procAddress)(const unsigned char* name) = nullptr;
  const unsigned char* (*glString)(unsigned name) = nullptr;

  /// Loads the libraries unless `alreadyLoaded`, where only those that the window is drawn with already are wanted.
  static std::optional<Glx> find(bool alreadyLoaded) {
    const int mode = RTLD_NOW | RTLD_LOCAL | (alreadyLoaded ? RTLD_NOLOAD : 0);
    // Never unloaded: the window's drawing goes on using them.
    void* x11 = dlopen("libX11.so.6", mode);
    void* gl = dlopen("libGL.so.1", mode);
    if (!x11 || !gl) return {};
    Glx glx;
    const auto take = [](void* library, auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      return function != nullptr;
    };
    if (!take(x11, glx.openDisplay, "XOpenDisplay") || !take(x11, glx.defaultScreen, "XDefaultScreen") ||
        !take(x11, glx.closeDisplay, "XCloseDisplay") || !take(x11, glx.hasExtension, "XQueryExtension") ||
        !take(x11, glx.geometry, "XGetGeometry") || !take(gl, glx.hasGlx, "glXQueryExtension") ||
        !take(gl, glx.queryExtensions, "glXQueryExtensionsString") ||
        !take(gl, glx.currentContext, "glXGetCurrentContext") ||
        !take(gl, glx.currentDisplay, "glXGetCurrentDisplay") ||
        !take(gl, glx.currentDrawable, "glXGetCurrentDrawable") || !take(gl, glx.procAddress, "glXGetProcAddressARB") ||
        !take(gl, glx.glString, "glGetString")) {
      return {};
    }
    return glx;
  }

  /// None where the display has no GLX, whose extensions cannot then be asked for.
  std::optional<std::string_view> extensions(void* display) const {
    int firstError = 0;
    int firstEvent = 0;
    if (hasGlx(display, &firstError, &firstEvent) == 0) return {};
    const char* names = queryExtensions(display, defaultScreen(display));
    if (!names) return {};
    return names;
  }

  /// Where the display offers no direct rendering on a graphics device, GL draws on the processor.
  bool drawsOnlyInSoftware(void* display) const {
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    return hasExtension(display, "DRI3", &opcode, &firstEvent, &firstError) == 0 &&
           hasExtension(display, "DRI2", &opcode, &firstEvent, &firstError) == 0;
  }

  /// Of the context that is current.
  std::string_view renderer() const {
    constexpr unsigned rendererName = 0x1F01;
    const unsigned char* name = glString(rendererName);
    return name ? reinterpret_cast<const char*>(name) : "";
  }
};

}  // namespace

bool namesExtension(std::string_view extensions, std::string_view name) {
  for (size_t start = 0; start < extensions.size();) {
    const size_t end = std::min(extensions.find(' ', start), extensions.size());
    if (extensions.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

bool namesASoftwareRenderer(std::string_view renderer) {
  return std::ranges::any_of(
      std::array<std::string_view, 4>{"llvmpipe", "softpipe", "Software Rasterizer", "swrast"},
      [renderer](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

bool copiesSubBuffers(std::string_view videoDriver, std::optional<std::string_view> glxExtensions,
                      bool drawsInSoftware) {
  return videoDriver == "x11" && drawsInSoftware && glxExtensions && namesExtension(*glxExtensions, copyExtension);
}

std::vector<SDL_Rect> fromTheBottomLeft(std::span<const SDL_Rect> boxes, int outputHeight) {
  std::vector<SDL_Rect> rectangles;
  rectangles.reserve(boxes.size());
  for (const SDL_Rect& box : boxes) rectangles.push_back({box.x, outputHeight - box.y - box.h, box.w, box.h});
  return rectangles;
}

bool SubBufferCopy::offeredByTheDisplay() {
  // Before the video starts, since SDL must know by then whether to draw through EGL: it starts the driver asked for,
  // or else X11 where a display opens.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view driver = asked && *asked ? asked : "x11";
  if (driver != "x11") return false;
  const std::optional<Glx> glx = Glx::find(false);
  if (!glx) return false;
  void* display = glx->openDisplay(nullptr);
  if (!display) return false;
  const bool offered = copiesSubBuffers(driver, glx->extensions(display), glx->drawsOnlyInSoftware(display));
  glx->closeDisplay(display);
  return offered;
}

std::optional<SubBufferCopy> SubBufferCopy::ofTheCurrentContext() {
  const std::optional<Glx> glx = Glx::find(true);
  if (!glx || !glx->currentContext()) return {};
  void* display = glx->currentDisplay();
  const unsigned long drawable = glx->currentDrawable();
  if (!display || drawable == 0) return {};
  if (!copiesSubBuffers("x11", glx->extensions(display), namesASoftwareRenderer(glx->renderer()))) return {};
  const auto copy =
      reinterpret_cast<Copy>(glx->procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (!copy) return {};
  return SubBufferCopy(copy, glx->geometry, display, drawable);
}

void SubBufferCopy::present(std::span<const SDL_Rect> boxes, SDL_Point output) const {
  for (const SDL_Rect& rectangle : fromTheBottomLeft(boxes, output.y)) {
    copy_(display_, drawable_, rectangle.x, rectangle.y, rectangle.w, rectangle.h);
  }
}

std::optional<SDL_Point> SubBufferCopy::windowSize() const {
  unsigned long root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (geometry_(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth) == 0) return {};
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace platform
