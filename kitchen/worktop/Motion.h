#pragma once

#include <deque>
#include <functional>
#include <set>

#include "kitchen/worktop/Worktop.h"

namespace kitchen {

class Motion;

/// Who takes part in a motion.
struct Cast {
  Worktop& worktop;
  /// What was carried; with nothing carried, what was pressed.
  Thing* itemOrNull = nullptr;
  /// What it was brought to, or what was pressed.
  Thing* targetOrNull = nullptr;
  /// The very part of the target that the step named, such as one key of a panel.
  Node* part = nullptr;
  /// Where the pointer let the item go, on the stage, when a press or release chose the target.
  std::optional<Point> letGoAt = {};

  template <class T = Thing>
  T& item() const {
    return as<T>(itemOrNull, "item");
  }
  template <class T = Thing>
  T& target() const {
    return as<T>(targetOrNull, "target");
  }

 private:
  template <class T>
  static T& as(Thing* thing, const std::string& role) {
    auto* found = dynamic_cast<T*>(thing);
    if (!found) throw std::logic_error("This motion cannot have '" + (thing ? thing->name : "") + "' as its " + role);
    return *found;
  }
};

/// A piece of cooking, such as `pour()`, that any fitting cast can perform.
struct Move {
  /// The fewest ticks in which it looks right. A level stretches it over the frames that it has.
  int ticks = 0;
  /// Called when the performance starts, to lay out its beats.
  std::function<void(Motion&, const Cast&)> plan = {};
  /// The paths of the things that it will look up, for the level to check. ".lid" is a part of whatever it gets.
  std::vector<std::string> names = {};

  Move naming(const std::vector<std::string>& more) &&;
};

/// One after the other, sharing the time by their ticks.
Move operator>>(const Move& first, const Move& second);
/// Both at once.
Move operator+(const Move& one, const Move& other);

/// One performance of a move: beats laid out between 0 (its start) and 1 (its end).
/// It only goes forward, and however far it jumps, every beat begins and ends in order; so the food keeps the change.
class Motion {
 public:
  using Poser = std::function<void(float)>;

  Motion(const Move& move, const Cast& cast);

  void seek(float progress);

  void at(float when, std::function<void()> cue);
  /// Calls `pose` with the eased progress of the beat, ending on exactly 1.
  void during(float from, float to, Poser pose, ease::Curve curve = ease::quadInOut);
  /// The same, for a beat that must see how things stand when it begins.
  void beginning(float from, float to, std::function<Poser()> begin, ease::Curve curve = ease::quadInOut);

  /// Takes a number, point or colour from whatever it then is to `goal`.
  template <class Value>
  void change(float from, float to, Value& value, std::type_identity_t<Value> goal,
              ease::Curve curve = ease::quadInOut) {
    const auto begin = [&value, goal]() -> Poser {
      return [&value, start = value, goal](float t) { value = blend(start, goal, t); };
    };
    beginning(from, to, begin, curve);
  }
  /// Carries a node to a pose in its parent's space, turning about its middle and rising by `arc` on the way.
  void glide(float from, float to, Node& node, Pose goal, float arc = 0, ease::Curve curve = ease::quadInOut);
  /// Performs another move within this one.
  void perform(float from, float to, Move move, const Cast& cast);

  /// Adds a stream, a splash or the like, which is gone when the motion ends.
  template <class T>
  T& temporary(Node& parent, std::unique_ptr<T> effect) {
    effect->decoration = true;
    temporaries_.emplace_back(effect.get());
    return parent.add(std::move(effect));
  }

 private:
  struct Beat {
    float from;
    float to;
    std::function<Poser()> begin;
    ease::Curve curve;
    Poser pose = {};
    bool over = false;
  };

  void poseAt(float time);

  std::deque<Beat> beats_;
  /// The beginnings and ends that are still to come.
  std::set<float> turningPoints_;
  float progress_ = 0;
  std::vector<Ref<Node>> temporaries_;
};

}  // namespace kitchen
