#pragma once

#include <functional>
#include <optional>

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// One thing on the shop's shelves. It is on the shopping list, or it only looks like something that is.
struct ShopItem {
  std::string name;
  std::function<std::unique_ptr<Thing>()> make;
  /// Its name as the tooltip gives it.
  std::string label;
  /// The middle of its foot, on the stage.
  Point at;
  bool wanted = false;
  /// Against the layout's item scale, for a thing much wider than the rest.
  float scale = 1;
};

/// A cupboard door or a fridge door. It is hinged on its right.
struct ShopDoor {
  std::string name;
  /// The cupboard that it closes.
  Rect area;
  bool fridge = false;
  /// A closed cupboard door's picture, 100 by 92 with its handle on the left. Every one opens alike.
  std::string look = "shop/door";
  std::optional<Colour> paint = {};
};

/// What a game's shop holds and where.
struct ShopLayout {
  std::vector<ShopDoor> doors;
  /// The wanted ones in the order of the shopping list.
  std::vector<ShopItem> items;
  /// Where each wanted item goes, in the order of the list: the middle of its foot.
  std::vector<Point> slots;
  /// The top left of the list's first line, and the height of a line.
  Point listAt;
  float listLine = 32;
  /// Of the things on the shelves; in a slot and on the list they are fitted to these heights.
  float itemScale = 0.62F;
  float slotSize = 46;
  float listPictureSize = 28;
  int rightSound = 0;
  int wrongSound = 0;
  /// Where the bonus is simply so much a second left, in place of the usual bonus that the points bound. It is paid on
  /// the seconds that the clock showed when the last tick began.
  std::optional<int> bonusPerSecond = {};
};

}  // namespace kitchen
