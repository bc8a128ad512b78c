#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "stage/Node.h"

namespace stage {

/// A stretch of frames, both ends included.
struct Span {
  int first = 1;
  int last = std::numeric_limits<int>::max();

  bool holds(int frame) const { return frame >= first && frame <= last; }
};

/// A node with a timeline of numbered frames; docs/stage.md gives its rules.
///
/// Define the timeline before the clip comes onto the stage or is first moved: that is when it arrives on frame 1.
class Clip : public Node {
 public:
  using Script = std::function<void()>;
  using Factory = std::function<std::unique_ptr<Node>()>;

  explicit Clip(std::string name = {}, int totalFrames = 1) : Node(std::move(name)), totalFrames_(totalFrames) {}

  // Defining the timeline. It grows to hold every frame that is named.

  void extendTo(int frame);
  void label(int frame, std::string label);
  /// Runs on every arrival. A frame's scripts run in order, until one of them moves the clip elsewhere.
  void script(int frame, Script script);
  void stopAt(int frame);
  /// A child that exists during these frames. Placed children lie in the order given, beneath all that is added.
  void place(Span frames, std::string name, Factory make);
  /// Keyed motion: on every arrival within the span, before the scripts, `pose` gets 0 (first frame) to 1 (last).
  void animate(Span frames, std::function<void(float)> pose);

  // Moving along it.

  void play();
  void stop();
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
  void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
  void nextFrame();
  void prevFrame();

  int currentFrame() const { return frame_; }
  int totalFrames() const { return totalFrames_; }
  bool playing() const { return playing_; }
  /// The nearest label at or before the frame; empty if there is none.
  std::string_view currentLabel() const { return labelAt(frame_); }
  std::string_view labelAt(int frame) const;
  bool hasLabel(std::string_view label) const;
  /// The first frame with this label. An unknown label is an error.
  int frameOf(std::string_view label) const;

 protected:
  void onAddedToStage() override;
  /// Called on every arrival, when the frame's children exist and before its scripts run.
  virtual void onArrival() {}

 private:
  friend class Stage;

  struct Placement {
    Span frames;
    std::string name;
    Factory make;
    bool made = false;
    Ref<Node> node = {};
  };
  struct Animation {
    Span frames;
    std::function<void(float)> pose;
  };

  /// Every move starts with this: the clip first arrives fully on the frame that it is to leave.
  void begin();
  void advance();
  void go(int frame, bool playing);
  void arrive(int frame);
  void finishArrival();
  void updatePlacements();
  void startPlacements();

  int totalFrames_;
  int frame_ = 1;
  bool playing_ = true;
  bool begun_ = false;
  bool registered_ = false;
  /// The frame's children exist, but its scripts have yet to run.
  bool arriving_ = false;
  std::uint64_t arrivals_ = 0;
  /// What is started or moved during a tick goes on from the tick after it.
  std::int64_t heldOnTick_ = -1;
  std::map<int, std::string> labels_;
  std::map<int, std::vector<Script>> scripts_;
  std::vector<Placement> placements_;
  std::vector<Animation> animations_;
};

}  // namespace stage
