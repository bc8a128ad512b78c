#pragma once

#include "stage/Clock.h"
#include "stage/DrawList.h"
#include "stage/Manifest.h"
#include "stage/Node.h"
#include "stage/PointerState.h"
#include "stage/Tweens.h"
#include "stage/services/Canvas.h"
#include "stage/services/Services.h"

namespace stage {

class Clip;

/// How much lives and runs. Whatever was dropped with all that it owned leaves it as it was before.
struct Census {
  size_t nodes = 0;
  size_t timers = 0;
  size_t tweens = 0;
  /// Those of the stage's signals and of the nodes on it.
  size_t handlers = 0;

  bool operator==(const Census&) const = default;
};

/// The display tree with its clock, its pointer and the services around it. One exists at a time: `current()`.
class Stage {
 public:
  Stage(Services services, const Manifest& manifest);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  Node& root() { return *root_; }
  Clock& clock() { return clock_; }
  Tweens& tweens() { return tweens_; }
  PointerState& pointer() { return pointer_; }
  const Services& services() const { return services_; }
  const Manifest& manifest() const { return manifest_; }

  /// Sent 30 times a second, before the timelines advance.
  Signal<> onTick;
  Signal<Key> onKey;
  Signal<> onActivate;
  Signal<> onDeactivate;
  Signal<OrientationChange&> onOrientationChanging;

  // What the platform, or a test, feeds in. Each is one event; what it dropped is destroyed when it returns.

  void advance(Clock::Time time);
  void tick(int count = 1) { advance(count * Clock::perTick); }
  void movePointer(Point to);
  void press(Point at);
  void release(Point at, PointerKind kind = PointerKind::mouse);
  /// The pointer has left the view.
  void leave();
  void pressKey(Key key);
  void activate();
  void deactivate();
  /// Whether the change may happen.
  bool changeOrientation(OrientationChange change);

  /// The present picture. An equal list means an equal picture, which need not be drawn again.
  DrawList paint(Canvas& canvas) const;
  /// What the nodes marked to come soon would draw, so that their pictures can be made before they show.
  DrawList paintAhead(Canvas& canvas) const;

  Census census() const;

 private:
  friend class Node;
  friend class Clip;

  void enlist(Clip& clip);
  void discard(std::unique_ptr<Node> node) { dropped_.push_back(std::move(node)); }
  void runTick();
  void endEvent();

  Services services_;
  const Manifest& manifest_;
  Clock clock_;
  Tweens tweens_{clock_};
  std::vector<Ref<Clip>> clips_;
  std::vector<std::unique_ptr<Node>> dropped_;
  std::unique_ptr<Node> root_ = std::make_unique<Node>();
  PointerState pointer_{*root_};
};

Stage& current();

}  // namespace stage
