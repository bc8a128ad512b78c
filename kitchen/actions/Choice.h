#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// The name of the hit area of a step that has only one target.
constexpr const char* hitBowl = "hitBowl";

struct Target {
  /// A thing on the worktop or a part of one: "sugar", "ovenDoor.outLine".
  std::string path;
  /// The name of the hit area that is laid over it.
  std::string area = hitBowl;
  /// For a take: the name of this one's drag copy, where each of several has its own; else the take's.
  std::string copy = {};
};

/// What a step may act on: one target, or several in any order.
///
/// Copies share their memory of what is done, so giving one choice to several steps makes a free-order phase.
class Choice {
 public:
  Choice(const char* path) : Choice(std::string(path)) {}
  Choice(std::string path) : targets_{{std::move(path)}}, done_(nullptr) {}
  /// Each can be chosen once.
  static Choice among(std::vector<Target> targets);
  /// The same targets, each open for as long as `test` says so.
  Choice openWhile(std::function<bool(Thing&)> test) const;

  const std::vector<Target>& targets() const { return targets_; }
  bool several() const { return targets_.size() > 1; }
  bool isOpen(size_t index, Thing* thing) const;
  void setDone(size_t index, bool done) const;
  /// Whether the two are copies of one choice, which share what is done.
  bool sharesDoneWith(const Choice& other) const { return done_ && done_ == other.done_; }

 private:
  Choice() = default;

  std::vector<Target> targets_;
  std::shared_ptr<std::vector<bool>> done_;
  std::function<bool(Thing&)> test_;
};

}  // namespace kitchen
