#pragma once

#include <optional>

#include "stage/Clock.h"
#include "stage/Easing.h"
#include "stage/Node.h"

namespace stage {

enum class Property { x, y, scale, rotation, alpha };

struct Tween {
  Property property;
  /// Left out: the value that the property has when the delay ends.
  std::optional<float> from = {};
  float to = 0;
  /// The length, either in seconds (shown at the display's rate, or on the ticks if it goes back and forth without
  /// end) or in frames (moved on the ticks).
  float seconds = 0;
  int frames = 0;
  /// Seconds before it starts. Until then it leaves the property alone.
  float delay = 0;
  ease::Curve easing = ease::linear;
  /// Goes back and forth without end.
  bool yoyo = false;
  std::function<void()> onComplete = {};
};

/// Runs tweens on the simulated clock. Of two on one property, the one that was started later shows.
class Tweens {
 public:
  explicit Tweens(Clock& clock) : clock_(clock) {}

  /// The tween ends with its node.
  Subscription start(Node& node, Tween tween);
  /// Gives every tweened property its value for the present time.
  void update();
  /// Whether one that ends moves between ticks, so that the display wants frames at its own rate.
  bool smoothMotion() const;
  size_t running() const;

 private:
  struct Running {
    Subscription subscription;
    Node* node = nullptr;
    Tween tween;
    Clock::Time start = 0;
    Clock::Time length = 0;
  };

  void apply(Running& running) const;

  Clock& clock_;
  std::vector<Running> running_;
};

}  // namespace stage
