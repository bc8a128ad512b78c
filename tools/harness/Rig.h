#pragma once

#include "stage/Stage.h"
#include "tools/harness/FakeAudio.h"
#include "tools/harness/Fakes.h"

namespace harness {

struct Camera;

/// What is already so when a run starts.
struct Setup {
  /// Give two runs, one after the other, the same store to see what the first leaves for the second.
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  std::string architecture = "x86";
  std::map<std::string, std::string> parameters;
  std::set<stage::Advert> readyAdverts;
  /// The built app's own, unless a tool is run from a copy of the build with files of its own.
  std::filesystem::path appFolder = QUILLORA_APP_DIR;
};

/// An empty stage with no window, on recording services and the real pictures, files and modules of the built app.
/// One exists at a time.
class Rig {
 public:
  explicit Rig(const Setup& setup = {});
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  ~Rig();

  CachedFiles files;
  FakeAudio audio{files};
  const std::shared_ptr<MemoryStore> store;
  FakeLinks links;
  FakeAdverts adverts;
  FakeShareSheet shareSheet;
  FakeDevice device;

  /// Whether the pointer is a finger, which sends no moves while it is lifted.
  bool touch = false;

  stage::Stage& stage() { return stage_; }
  stage::Node& root() { return stage_.root(); }

  void tick(int count = 1) { stage_.tick(count); }
  void move(stage::Point to);
  void press(stage::Point at);
  void release(stage::Point at);
  void tap(stage::Point at);
  /// Presses, moves and releases, with no tick between.
  void drag(stage::Point from, stage::Point to);
  void key(stage::Key key) { stage_.pressKey(key); }

  /// Draws the stage with the real renderer and writes it as a PNG of 800 by 480.
  void shot(const std::filesystem::path& png);

 private:
  stage::Stage stage_;
  std::unique_ptr<Camera> camera_;
};

}  // namespace harness
