#pragma once

#include <array>

#include "kitchen/shop/ShopLayout.h"

namespace kitchen {

/// One kind of thing on the long shelf: a wanted kind in one or more copies, or a wrong thing that only looks like
/// one. A wanted copy is called "right" + its kind's name + its number from 1; a wrong thing goes by its own name.
struct ShelfKind {
  std::string name;
  std::function<std::unique_ptr<Thing>()> make;
  /// Its name as the label gives it.
  std::string label;
  /// The middle of each copy's foot, on the shelf.
  std::vector<Point> copies;
  bool wanted = true;
  /// Against the layout's item size, for a thing much bigger or smaller than the rest.
  float scale = 1;
};

/// The three ways of looking at the shelf. The centre comes first: the hunt opens on it.
enum class ShelfView { centre, left, right };

/// A picture of which the shelf is made, and where it stands on the shelf.
struct ShelfPart {
  std::string picture;
  Point at;
};

/// A long shelf, wider than the view, seen through a window in three views that slide one into the other; a trolley
/// into which each found kind flies; and a list that ticks each kind off.
struct ShelfHuntLayout {
  /// The pictures that make the shelf, bottom first; the shelf's origin is its top left.
  std::vector<ShelfPart> shelf;
  /// Where the shelf's origin stands on the stage in each view, by `ShelfView`.
  std::array<Point, 3> views;
  /// What of the stage shows the shelf; a view shows a copy whose box lies wholly in it.
  Rect window;
  /// Drawn over the shelf, round its window.
  std::string front;
  std::vector<ShelfKind> kinds;
  /// Things on the shelf are fitted to this size, each way.
  float itemSize = 58;

  /// The trolley's back and front, between which the found kinds show. Their origin is the middle of its wheels.
  std::string trolleyBack;
  std::string trolleyFront;
  Point trolleyAt;
  /// Where each wanted kind shows in the trolley, in the order of the kinds: the middle of its foot.
  std::vector<Point> trolleySpots;
  float trolleyPictureSize = 34;
  /// Where a found copy flies to, on the stage: the middle of its foot arrives there.
  Point trolleyTarget;

  /// The top left of the list's first line, and the height of a line.
  Point listAt;
  float listLine = 22;
  float listPictureSize = 20;

  Point prevAt;
  Point nextAt;
  /// Where the three dots stand that show which view is seen: the middle one.
  Point viewDotsAt;
  Point scoreAt = {104, 72};
  int rightSound = 0;
  int wrongSound = 0;
  int bonusPerSecond = 10;
  /// Ticks from the last kind's landing to the report card; the clock runs on meanwhile.
  int endDelay = 30;
  Links links = {};
  Point linksAt = {772, 453};
};

}  // namespace kitchen
