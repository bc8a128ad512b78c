#pragma once

#include <functional>
#include <optional>

#include "kitchen/screens/ScreenRules.h"
#include "kitchen/shop/FlightHome.h"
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

/// Someone who asks for the wanted things one at a time, in an order drawn afresh each visit, by showing each in a
/// speech bubble. A thing is handed over by a tap on them while it is asked for; they say thank you and put it away.
struct ShopCustomer {
  std::string name = "bimlo";
  std::string picture;
  /// The middle of their feet.
  Point at;
  /// Where a thing is handed over, on the stage.
  Rect handOver;
  /// The middle of the bubble, and the size of the thing shown in it.
  Point bubbleAt;
  float bubbleSize = 56;
  /// Where a thing that is handed over shows while it is put away.
  Point hand;
  /// Ticks before each order is drawn, before its bubble opens, of thanks and of putting it away.
  int drawsAfter = 2;
  int opensAfter = 19;
  int speaks = 30;
  int putsAway = 26;
  /// Where a pointing hand shows the way to them, the first time the thing they ask for is taken; none without one.
  std::optional<Point> handPointsAt = {};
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
  /// In place of the shopping list.
  std::optional<ShopCustomer> customer = {};
  /// When the pointer shows again after a thing not wanted is sent home.
  PointerShows pointerAfterAWrongThing = PointerShows::atTheStart;
  /// Buttons that lead out of the app, in the shop's corner. A press on one goes on to the shop as well.
  Links links = {};
  /// Where the first link stands; the rest follow to its left.
  Point linksAt = {772, 453};
};

}  // namespace kitchen
