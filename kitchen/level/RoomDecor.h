#pragma once

#include "kitchen/worktop/Worktop.h"
#include "stage/Picture.h"

namespace kitchen {

/// Keeps what hangs on a room's wall from showing behind an appliance. A room's first layer is its wall and worktop;
/// each further layer, such as a window, a shelf or a plant, is hidden while an appliance stands in front of it, so
/// that the appliance stands before clear wall.
class RoomDecor {
 public:
  explicit RoomDecor(stage::Picture& room) : room_(room) {}

  stage::Picture& room() const { return room_; }
  /// Called every tick, as things come and go.
  void giveWayTo(const Worktop& worktop);

 private:
  stage::Picture& room_;
};

}  // namespace kitchen
