#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/shop/Cupboard.h"

namespace kitchen {

/// A marked place on the counter for a right thing, or for any one of a group: "R" and its name.
struct ShelfPlace {
  /// The thing's name, or a name of the place's own within its group.
  std::string name;
  /// The middle of its foot, on the stage.
  Point at;
  std::string group = {};

  bool takes(const ShelfThing& thing) const { return group.empty() ? thing.name == name : thing.group == group; }
};

struct ShelfPhaseRules {
  /// The cupboard's name on the worktop.
  std::string cupboard;
  /// What shows on the counter, in the order of its places.
  std::vector<ShelfPlace> places;
  /// Right things placed before the level plays on.
  int target = 0;
  /// Of the likeness that a place shows: it is fitted to this height.
  float placeSize = 58;
  int rightSound = -1;
  int wrongSound = -1;
};

/// The stop at which the player fetches what the recipe needs from a cupboard of four doors. A tap opens a door (of
/// a pair only one, and an opening shuts any other that stands open); a tap takes a thing and a tap on its marked
/// place puts it there, for points and a star. A thing that has no place flies back to its shelf at the next tap.
/// When the target is reached the doors shut for good and the level plays on.
class ShelfPhase final : public Row<ShelfPhase> {
 public:
  ShelfPhase(Level& level, int frame, CupboardLayout cupboard, ShelfPhaseRules rules);

  void arm() override;
  void disarm() override;
  void onPress(const stage::PointerEvent& event) override;
  Offer offer() const override;
  HintPicture hintPicture() const override;
  void check() const override;

  /// Placed so far in this phase.
  int placed() const { return placed_; }
  bool doorsMoving() const { return doorAni_; }
  /// Set by the doors: true as one starts to move, false as one has opened.
  void setDoorsMoving(bool moving) { doorAni_ = moving; }

 private:
  struct Carry {
    const ShelfThing* rules;
    Thing* onShelf;
    Ref<Node> copy;
    /// Null for a wrong one.
    const ShelfThing* group = nullptr;
    bool right = false;
    bool flying = false;
  };

  Offer::Gesture gesture() const override { return Offer::Gesture::tap; }

  void setOut();
  Cupboard& cupboard() const;
  Thing* placeCalled(const std::string& placeName) const;
  /// Whether the door hides a right thing that is not in its place yet.
  bool wantedBehind(const CupboardDoor& door) const;
  /// On the stage: the middle of the first wanted thing, behind the first door that hides one.
  Point firstWanted() const;
  /// The names of the places that take this thing.
  std::vector<Thing*> placesFor(const ShelfThing& thing) const;
  /// What a press there lands on: a door, a thing on a shelf, or nothing.
  std::string pressedAt(Point point) const;
  void openShelf(Point point);
  void closeShelf();
  void pickObject(const std::string& pressed, Point point);
  void take(const ShelfThing& thing, Point point);
  void place(Thing& place);
  void setTweenValue();
  void onMotionFinish();
  void playStar(Point at);
  void endPhase();

  CupboardLayout layout_;
  ShelfPhaseRules rules_;
  std::optional<Carry> carry_;
  int rthings = 0;
  int placed_ = 0;
  bool openDoor = true;
  /// A door has started to move and none has finished opening since.
  bool doorAni_ = false;
};

/// Sets out a shelf phase on its frame: a scene of the cupboard and the marked places, its label and its row.
ShelfPhase& shelfPhase(Level& level, int frame, std::string label, CupboardLayout cupboard, ShelfPhaseRules rules);

}  // namespace kitchen
