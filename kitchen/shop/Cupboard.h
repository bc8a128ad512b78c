#pragma once

#include <array>
#include <functional>
#include <optional>

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// The room that a thing has on a shelf.
struct ShelfSpace {
  float width = 0;
  float height = 0;
};

/// A thing on a cupboard's shelf.
struct ShelfThing {
  std::string name;
  std::function<std::unique_ptr<Thing>()> make;
  /// The middle of its foot, on the stage.
  Point at;
  /// Things of one group share one copy, "D" and the group's name, and fill any of the group's places.
  std::string group = {};
  /// Against the cupboard's thing scale, for one much bigger or smaller than the rest.
  float scale = 1;
  /// If it is given, the thing is fitted to this space instead, and `scale` is against that.
  std::optional<ShelfSpace> fits = {};
};

/// What a cupboard shows: four doors in two pairs, the first with the second and the third with the fourth, each
/// closing a compartment of its own, and the things on its shelves.
struct CupboardLayout {
  /// The two cabinets, each of two compartments.
  std::array<Rect, 2> cabinets;
  Colour paint = palette::mint;
  /// The doors' picture: 100 by 92, hinged on its right, with its handle on the left.
  std::string doorLook = "shop/door";
  /// In the order in which a press is tested; a thing with no place on the counter is a wrong one.
  std::vector<ShelfThing> things;
  float thingScale = 0.5F;
  int doorSound = -1;
};

/// The frames of a door: closed at rest, opening, open at rest, closing, and the last step of closing.
namespace doorFrames {
constexpr int closed = 1;
constexpr int open = 12;
constexpr int closing = 13;
constexpr int last = 23;
}  // namespace doorFrames

/// One cupboard door, hinged on its outer side. While it moves it holds the shelf's doors-moving flag set.
class CupboardDoor final : public stage::Clip {
 public:
  struct Hooks {
    std::function<void(bool moving)> setMoving;
    std::function<void(bool sounding)> sound;
  };

  CupboardDoor(std::string name, Rect compartment, bool hingedLeft, Colour paint, const std::string& look, Hooks hooks);

  bool restsClosed() const { return currentFrame() == doorFrames::closed && !playing(); }
  bool restsOpen() const { return currentFrame() == doorFrames::open && !playing(); }
  void open() { gotoAndPlay(doorFrames::closed + 1); }
  void close() { gotoAndPlay(doorFrames::closing); }
  const Rect& compartment() const { return compartment_; }

 private:
  Rect compartment_;
  Hooks hooks_;
};

/// The cupboard of a shelf phase: its cabinets, the things on their shelves, and the four doors over them.
class Cupboard final : public Thing {
 public:
  Cupboard(std::string name, const CupboardLayout& layout, const CupboardDoor::Hooks& hooks);

  CupboardDoor& door(int number) const { return *doors_.at(static_cast<size_t>(number - 1)); }
  /// The door that shares its pair with this one.
  CupboardDoor& partner(int number) const { return door(number % 2 == 1 ? number + 1 : number - 1); }
  /// Null if it holds no such thing.
  Thing* thing(std::string_view thingName) const;
  /// The door whose compartment holds the point, or null.
  CupboardDoor* doorOver(Point onStage) const;
  /// The doors stop taking presses and lose the hand cursor.
  void disableDoors();

 private:
  std::array<CupboardDoor*, 4> doors_{};
  Node& shelves_;
};

}  // namespace kitchen
