/*
 * Joins the recording services to a real stage and passes pointer input on to it. tap() and drag()
 * are built from move(), press() and release(), so `touch` affects them all alike.
 */
#include "tools/harness/Rig.h"

#include <SDL_image.h>

#include "tools/harness/Camera.h"

namespace harness {
namespace {

const stage::Manifest& manifestOf(const platform::AppFolder& folder) {
  // Read for the first rig and kept for the process, so the reference outlives each rig.
  static const stage::Manifest manifest = folder.readManifest();
  return manifest;
}

}  // namespace

// Members are built in the order of their declaration: the services, then the stage that takes
// them. `device` comes after `links`, so it cannot yet take warnings while the settings are read.
Rig::Rig(const Setup& setup)
    : files(setup.appFolder, [this](const std::string& problem) { device.warn(problem); }),
      store(setup.store),
      links(platform::Settings::read(files.settings(), platform::printProblem)),
      stage_({audio, files, *store, links, adverts, shareSheet, device}, manifestOf(files)) {
  device.processor = setup.architecture;
  device.parameters = setup.parameters;
  adverts.readyKinds = setup.readyAdverts;
}

// Defined here because unique_ptr needs the complete Camera to delete it.
Rig::~Rig() = default;

void Rig::move(stage::Point to) {
  if (!touch || stage_.pointer().down()) stage_.movePointer(to);
}

void Rig::press(stage::Point at) { stage_.press(at); }

void Rig::release(stage::Point at) {
  stage_.release(at, touch ? stage::PointerKind::finger : stage::PointerKind::mouse);
}

void Rig::tap(stage::Point at) {
  move(at);
  press(at);
  release(at);
}

void Rig::drag(stage::Point from, stage::Point to) {
  move(from);
  press(from);
  move(to);
  release(to);
}

void Rig::shot(const std::filesystem::path& png) {
  // The first shot opens the hidden window, and later shots use it again.
  if (!camera_) camera_ = std::make_unique<Camera>(files);
  const platform::Surface picture = camera_->renderer.capture(stage_);
  if (IMG_SavePNG(picture.get(), png.c_str()) != 0) throw platform::sdlError("Cannot write " + png.string());
}

}  // namespace harness
