#pragma once

#include <map>

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// Holds a level's things and knows them by name. What stands on it is drawn back to front; what is lifted, above.
///
/// No thing is destroyed before its level is: one that has left is only hidden, so a motion may keep references.
class Worktop final : public Node {
 public:
  Worktop();

  /// Takes in a thing that stays out of sight until a scene brings it on.
  Thing& stock(std::unique_ptr<Thing> thing);
  /// From this frame on, `thingName` means this thing.
  void call(std::string thingName, Thing& thing, int fromFrame);
  void setFrame(int frame) { frame_ = frame; }

  /// What a path such as "oven", "oven.door" or "eggs.egg" means on a frame, or null. After a dot comes a part of
  /// the thing or a guest in its seat.
  Node* lookUp(std::string_view path, int frame) const;
  /// The same on the present frame; an unknown path or another kind of thing is an error.
  template <class T = Thing>
  T& thing(std::string_view path) const {
    auto* found = dynamic_cast<T*>(lookUp(path, frame_));
    if (!found) throw std::logic_error("Nothing of the right kind is called '" + std::string(path) + "'");
    return *found;
  }
  /// Throws if the path can mean nothing by that frame. Guests come and go, so any part or thing may follow a dot.
  void check(std::string_view path, int frame = Span{}.last) const;
  /// All that is in sight and not in or on something else.
  std::vector<Thing*> thingsInSight() const;

  /// The layer above everything. Its space is the stage's.
  Node& air() const { return air_; }
  // These three move a thing to another layer and leave it where it is seen.
  void lift(Thing& thing);
  void setDown(Thing& thing);
  void setInto(Thing& thing, Thing& holder);

  /// Where a thing was last lifted from.
  struct Home {
    /// Null for the worktop itself.
    Thing* holder = nullptr;
    /// On the stage.
    Pose pose;
  };
  Home homeOf(const Thing& thing) const;

 private:
  Node& standing_;
  Node& air_;
  int frame_ = 1;
  std::map<std::string, std::map<int, Thing*>, std::less<>> names_;
  std::map<const Thing*, Home> homes_;
};

}  // namespace kitchen
