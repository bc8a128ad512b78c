#pragma once

#include <chrono>

#include "platform/ClipboardShare.h"
#include "platform/FileStore.h"
#include "platform/Input.h"
#include "platform/LocalAdverts.h"
#include "platform/Renderer.h"
#include "platform/Speaker.h"
#include "platform/SystemServices.h"
#include "platform/Window.h"

namespace platform {

/// A stage on the real machine: its window, its services and the loop that runs it.
class Application {
 public:
  /// Throws if there is no display, or a font or the pictures are missing.
  Application(AppFolder folder, std::map<std::string, std::string> parameters);

  stage::Stage& stage() { return stage_; }
  /// Activates the stage and runs it until the window is closed or the app exits.
  void run();

 private:
  using RealTime = std::chrono::steady_clock;

  void catchUp();
  void handle(const SDL_Event& event);
  void draw();
  void sleep();

  AppFolder folder_;
  const stage::Manifest manifest_ = folder_.readManifest();
  Window window_;
  Renderer renderer_{window_.handle(), folder_};
  const Settings settings_ = Settings::read(folder_.settings(), printProblem);
  Mixer mixer_{folder_};
  Speaker speaker_{mixer_, printProblem};
  FileStore store_ = FileStore::forThisUser(printProblem);
  BrowserLinks links_{settings_};
  LocalAdverts adverts_{settings_.advertFolder, folder_};
  ClipboardShare share_;
  ThisDevice device_;
  stage::Stage stage_{{mixer_, folder_, store_, links_, adverts_, share_, device_}, manifest_};
  Input input_{stage_};

  /// The real time that the stage's clock stands at.
  RealTime::time_point caughtUpTo_;
  /// No frame is drawn before this, so that a quick mouse does not outrun the display.
  RealTime::time_point nextFrame_;
};

}  // namespace platform
