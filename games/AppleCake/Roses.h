#pragma once

#include "kitchen/game/Progress.h"
#include "kitchen/worktop/Motion.h"

/// The apple roses: slices are laid on a board, rolled into a bud and wrapped into a rose, five times.
namespace apple {

constexpr const char* rosePicture = "AppleCake/rose";
constexpr int roseCount = 5;
constexpr int slicesPerRose = 4;
/// Under these names the game keeps where the roses were set on the serving plate and in the batter.
constexpr const char* plateOfFiveRoses = "plateOfRoses";
constexpr const char* roseCake = "appleCake";

/// A chopping board. Slices lie on it side by side; a rose that is rolled on it is called "rose1".
class CuttingBoard final : public kitchen::Thing {
 public:
  CuttingBoard();

  kitchen::Pose seatFor(const kitchen::Thing& guest) const override;
  /// The slices that lie on it now, first laid first.
  std::vector<kitchen::Thing*> slices() const;
  /// The rose that is being rolled: the first that is not yet shown.
  kitchen::Thing* nextRose() const;
  /// The one that has been begun, or null.
  kitchen::Thing* rolledRose() const;
};

/// A plate with a paper towel on which 20 slices, each called "apple", are laid out in three portions.
std::unique_ptr<kitchen::Thing> towelPlate();
/// A plate with the free spots `phit1` to `phit5`.
std::unique_ptr<kitchen::Thing> servingPlate();
/// A plate on which the five roses, `phit1` to `phit5`, stand.
std::unique_ptr<kitchen::Thing> plateOfRoses();
/// Stands the roses of that plate where they were set on the serving plate.
void standRosesAsPlaced(kitchen::Thing& plate, const std::vector<kitchen::Placing>& placings);
/// Gives the thing, a pan of batter, the free spots `phit1` to `phit5`. A rose stands where the finger sets it.
void addRoseSpots(kitchen::Thing& pan);
/// Sets roses, `rose1` to `rose5`, on the thing, a baked cake whose top fills `top`, as they were set in the batter:
/// all five, in the middles of their spots, if none were.
void setRosesOn(kitchen::Thing& cake, kitchen::Rect top, const std::vector<kitchen::Placing>& placings);

/// The next `count` slices appear on the target, a towel plate, over so many ticks.
kitchen::Move laySlices(int count, int ticks);
/// The two slices on the target, a board, roll up into a bud, over so many ticks.
kitchen::Move rollABud(int ticks);
/// The other two wrap round it, and it opens into a rose.
kitchen::Move wrapTheRose(int ticks);

}  // namespace apple
