#pragma once

#include <list>

#include "kitchen/worktop/MotionQueue.h"
#include "kitchen/worktop/Scene.h"

namespace kitchen {

/// The picture side of a level: which scenes and motions belong to which frames.
///
/// It only goes forward. Each happens once, when the level first reaches or jumps past its frame.
class Staging {
 public:
  explicit Staging(Worktop& worktop) : worktop_(worktop), last_{worktop} {}

  void scene(int frame, int ticks);
  void place(std::string thingName, std::unique_ptr<Thing> thing, Pose pose);
  void keep(std::string_view thingName, std::optional<Pose> pose);
  void show(int frame, Move move);
  void showDuring(Span frames, Move move);
  void markStop(int frame) { marks_.insert(frame); }
  /// The frames from this one to the next stop, scene or shown motion.
  int framesAfter(int frame) const;

  bool midwayAt(int frame) const;

  void reach(int frame);
  void perform(Move move, const Cast& cast, int ticks, std::function<void()> ended = {});
  Thing* lastItem() const { return last_.itemOrNull; }
  MotionQueue& motions() { return motions_; }

 private:
  struct Shown {
    Move move;
    bool stretches;
  };
  struct Following {
    Span frames;
    Move move;
    std::unique_ptr<Motion> motion = {};
  };

  Scene& lastScene();

  Worktop& worktop_;
  MotionQueue motions_;
  Cast last_;
  std::list<Scene> scenes_;
  int sceneFrame_ = 1;
  std::multimap<int, Shown> toShow_;
  std::list<Following> toFollow_;
  std::set<int> marks_;
};

}  // namespace kitchen
