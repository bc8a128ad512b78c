#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

/// How a level goes on from a stop.
struct Onward {
  enum class Kind { play, step, playFrom, stopOn };

  Kind kind = Kind::play;
  std::string label = {};

  void move(stage::Clip& level) const;
  /// Throws if the level has no such label.
  void check(const stage::Clip& level) const;
};

inline Onward playOn() { return {Onward::Kind::play}; }
inline Onward stepOn() { return {Onward::Kind::step}; }
inline Onward playFrom(std::string label) { return {Onward::Kind::playFrom, std::move(label)}; }
inline Onward stopOn(std::string label) { return {Onward::Kind::stopOn, std::move(label)}; }

/// A clip that plays some frames of its own while the level stands, and then hands back.
struct HandBack {
  std::string symbol;
  Span frames;

  int ticks() const { return frames.last - frames.first; }
  /// Starts the clip as a child of `level`. It calls `done` from its last frame, and is then gone.
  void start(Node& level, std::function<void()> done) const;
};

}  // namespace kitchen
