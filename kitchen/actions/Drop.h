#pragma once

#include "kitchen/actions/Step.h"
#include "kitchen/actions/Tool.h"

namespace kitchen {

class Take;

/// What takes a drop.
enum class Hit {
  /// The pointer itself inside the target's hit area, wherever the copy lies; of several, the first open one there.
  pointer,
  /// The carried copy's box over the target's hit area; of several, the first open one in their order that it overlaps.
  copy,
};

/// A release that brings what is in the hand to a target. Unless the row says what takes it (`hitBy`), one target
/// is hit when the carried copy overlaps it, and of several the one under the pointer. A miss puts the thing back if
/// it was taken, or else leaves it in the hand.
///
/// Carried tap by tap, it is a second press instead, which by default hits the target under the pointer (or, if the
/// level says so, a lone target that the copy overlaps); a miss changes nothing.
class Drop final : public Row<Drop> {
 public:
  Drop(Level& level, int frame, Choice target, Take* take = nullptr);

  /// With no take before it: the tool follows the pointer from this frame on.
  Drop& holding(std::string thing, std::string copyName, Point start = Tool::usualStart);
  /// The held tool comes into the hand right where the pointer is, rather than waiting at its start for it to move.
  Drop& heldAtThePointer();
  /// The held tool's copy is turned so, in degrees on the stage.
  Drop& turned(float degrees);
  /// A near miss, with the copy over one of these hit areas, leaves the thing in the hand.
  Drop& staysInHandOver(std::vector<std::string> areas);
  /// Any miss leaves the thing in the hand.
  Drop& staysInHand();
  /// A release with the pointer on any of its targets, such as a bowl that has had its turn, leaves the thing in the
  /// hand; only one away from all of them puts it back. A release then has three outcomes: done, kept, put back.
  Drop& staysInHandOverTargets();
  /// A miss sets the held tool down where it was and takes the level back to this earlier frame, which plays what
  /// led here again (a spoon's scraping) before this stop puts the tool into the hand once more.
  Drop& missGoesBackTo(int frame);
  /// What takes it, in place of the default.
  Drop& hitBy(Hit hit);
  /// It is put down by a second press, as in a level carried tap by tap, whichever way its own level carries.
  Drop& byTaps();
  bool tapByTap() const;

  void arm() override;
  void onPress(const stage::PointerEvent& event) override;
  void onRelease(const stage::PointerEvent& event) override;
  HintPicture hintPicture() const override;
  void check() const override;

 private:
  Offer::Gesture gesture() const override { return tapByTap() ? Offer::Gesture::tap : Offer::Gesture::release; }
  bool nearMiss(Point pointer) const;
  /// What takes it on this gesture, by the row's word or else by default.
  Hit hit(bool byPress) const;
  /// The first open target that the gesture takes.
  std::optional<size_t> targetHit(Point pointer, bool byPress) const;

  Take* take_;
  std::optional<Tool> tool_;
  std::vector<std::string> nearAreas_;
  bool staysInHand_ = false;
  bool staysOverTargets_ = false;
  std::optional<int> missFrame_;
  bool byTaps_ = false;
  std::optional<Hit> hit_;
};

}  // namespace kitchen
