/*
 * Builds a cupboard from cabinets, fitted things and four hinged doors, each door driven by its
 * own timeline. Cabinets lie at depth 0, shelves at 1 and doors at 2, so a shut door covers what
 * stands behind it. Each door gets a copy of the same hooks, through which it tells its owner when
 * it starts and stops moving.
 */
#include "kitchen/shop/Cupboard.h"

#include <algorithm>
#include <cmath>

#include "stage/Picture.h"

namespace kitchen {
namespace {

/// The size that the door pictures are drawn at.
constexpr float drawnWidth = 100;
constexpr float drawnHeight = 92;
/// How far an open door stands out past its hinge, against its width: it is seen nearly edge-on.
constexpr float openWidth = 0.18F;
/// The cabinet picture's size.
constexpr float cabinetWidth = 340;
constexpr float cabinetHeight = 170;

}  // namespace

CupboardDoor::CupboardDoor(std::string name, Rect compartment, bool hingedLeft, Colour paint, const std::string& look,
                           Hooks hooks)
    : Clip(std::move(name), doorFrames::last), compartment_(compartment), hooks_(std::move(hooks)) {
  // Swung about its hinge, which is its origin.
  moveTo({hingedLeft ? compartment.x : compartment.right(), compartment.y});
  auto& face = add<stage::Picture>(look);
  face.colour("paint", paint);
  // The picture's hinge is its right edge. For a compartment 170 wide, the left door draws it from
  // 170 back to 0 and the right door from -170 up to 0, so either way the hinge falls on the
  // origin that the swing scales about.
  face.scaleX = compartment.width / drawnWidth * (hingedLeft ? -1.0F : 1.0F);
  face.scaleY = compartment.height / drawnHeight;
  // Mirrored, the left-hinged one has its knob on the right.
  face.moveTo({hingedLeft ? compartment.width : -compartment.width, 0});
  handCursor = true;
  pointerChildren = false;

  const auto swing = [this](float open) {
    // Past edge-on it shows its back, narrowly, outside its cupboard.
    const float across = 1 - open * (1 + openWidth);
    // `across` runs from 1 when shut to -0.18 when open and passes zero at about 0.85 of the way.
    // Near zero the width is held at 0.02, so the door does not vanish or get a scale of nothing.
    constexpr float edgeOn = 0.02F;
    scaleX = std::abs(across) < edgeOn ? edgeOn : across;
  };
  animate({doorFrames::closed + 1, doorFrames::open}, swing);
  // Closing is the same swing run backwards, so it starts from the pose in which opening ended.
  animate({doorFrames::closing, doorFrames::last}, [swing](float shut) { swing(1 - shut); });
  stopAt(doorFrames::closed);
  stopAt(doorFrames::open);
  script(doorFrames::closed + 1, [this] {
    hooks_.setMoving(true);
    hooks_.sound(true);
  });
  script(doorFrames::open, [this] {
    hooks_.setMoving(false);
    hooks_.sound(false);
  });
  script(doorFrames::closing, [this] {
    hooks_.setMoving(true);
    hooks_.sound(true);
  });
  // Leaves the flag set: after a door has shut, nothing is taken until one has opened.
  script(doorFrames::last, [this] {
    // The door is already at full width here, so the jump to the rest frame does not show;
    // restsClosed() is true from then on.
    gotoAndStop(doorFrames::closed);
    hooks_.sound(false);
  });
}

Cupboard::Cupboard(std::string name, const CupboardLayout& layout, const CupboardDoor::Hooks& hooks)
    : Thing(std::move(name), Rect{0, 0, stage::view.width, stage::view.height}), shelves_(add<Node>("shelves")) {
  shelves_.setDepth(1);
  for (const Rect& cabinet : layout.cabinets) {
    auto& body = add<stage::Picture>("shop/cabinet");
    body.colour("paint", layout.paint);
    body.moveTo({cabinet.x, cabinet.y});
    body.scaleX = cabinet.width / cabinetWidth;
    body.scaleY = cabinet.height / cabinetHeight;
    body.setDepth(0);
  }
  for (const ShelfThing& rules : layout.things) {
    std::unique_ptr<Thing> made = rules.make();
    made->name = rules.name;
    float scale = layout.thingScale;
    // The smaller ratio wins so that both sides fit: a drawn box of 50 by 80 in a space of 40 by
    // 40 gets 0.5, not 0.8.
    if (rules.fits) {
      const Rect box = made->drawnBox();
      scale = std::min(rules.fits->width / box.width, rules.fits->height / box.height);
    }
    made->setScale(scale * rules.scale).moveTo(rules.at);
    made->handCursor = true;
    made->pointerChildren = false;
    shelves_.add(std::move(made));
  }
  Node& doors = add<Node>("doors");
  doors.setDepth(2);
  // Cabinet 0 gets doors 1 and 2, cabinet 1 doors 3 and 4. partner() relies on this pairing of odd
  // with even, and door() on each number standing at its index plus one. The node owns the doors;
  // `doors_` just points to them.
  for (size_t cabinet = 0; cabinet < layout.cabinets.size(); ++cabinet) {
    const Rect& box = layout.cabinets[cabinet];
    const float half = box.width / 2;
    const Rect left{box.x, box.y, half, box.height};
    const Rect right{box.x + half, box.y, half, box.height};
    const std::string first = "door" + std::to_string(cabinet * 2 + 1);
    const std::string second = "door" + std::to_string(cabinet * 2 + 2);
    doors_[cabinet * 2] =
        &doors.add(std::make_unique<CupboardDoor>(first, left, true, layout.paint, layout.doorLook, hooks));
    doors_[cabinet * 2 + 1] =
        &doors.add(std::make_unique<CupboardDoor>(second, right, false, layout.paint, layout.doorLook, hooks));
  }
}

Thing* Cupboard::thing(std::string_view thingName) const {
  for (const auto& child : shelves_.children()) {
    // The first match ends the search, so two things on the shelves must not share a name.
    if (child->name == thingName) return dynamic_cast<Thing*>(child.get());
  }
  return nullptr;
}

CupboardDoor* Cupboard::doorOver(Point onStage) const {
  for (CupboardDoor* door : doors_) {
    // Tests the compartment and not the door's picture, so an open door is still found over its
    // opening.
    if (door->compartment().contains(onStage)) return door;
  }
  return nullptr;
}

void Cupboard::disableDoors() {
  for (CupboardDoor* door : doors_) {
    door->pointerEnabled = false;
    door->handCursor = false;
  }
}

}  // namespace kitchen
