#include "games/AppleCake/Roses.h"

#include <algorithm>
#include <array>

#include "kitchen/props/Bakeware.h"
#include "kitchen/props/MarkedSpot.h"

namespace apple {

using namespace kitchen;

namespace {

constexpr const char* slicePicture = "AppleCake/appleSlice";
constexpr float budScale = 0.5F;
constexpr float roseScale = 0.78F;

/// Where the slices lie on the towel: three rows, left to right.
Pose onTheTowel(int index) {
  constexpr int perRow = 7;
  const int row = index / perRow;
  const int across = index % perRow;
  return {static_cast<float>(-60 + 20 * across + 6 * row), static_cast<float>(-38 + 11 * row), 0.7F};
}

/// Across the plate in a shallow zigzag, so that their dashed rings stand apart and inside its well.
constexpr std::array<Pose, roseCount> spotsOnThePlate{{{-68, -2}, {0, -2}, {68, -2}, {-34, 13}, {34, 13}}};
constexpr float guideOnThePlate = 0.7F;
/// In the pan and on the cake the spots lie as on the plate, a little closer from front to back.
constexpr Point inThePan{1, 0.8F};
constexpr float guideInThePan = 0.6F;
/// What a finger must touch of a spot on the serving plate, around the foot of its rose.
constexpr Rect servingSpot{-30, -30, 60, 44};
constexpr float roseOnThePlate = 0.64F;

/// Its guests, hidden ones too.
std::vector<Thing*> everyGuest(const Thing& thing) {
  std::vector<Thing*> found;
  for (const auto& child : thing.seat().children()) {
    if (auto* guest = dynamic_cast<Thing*>(child.get())) found.push_back(guest);
  }
  return found;
}

std::string spotName(size_t index) { return "phit" + std::to_string(index + 1); }

/// Shrinks and fades these slices into the rose, which grows to `scale`.
Move roll(size_t slicesAtOnce, float fromScale, float toScale, int ticks) {
  const auto plan = [=](Motion& motion, const Cast& cast) {
    auto& board = cast.target<CuttingBoard>();
    Thing* rose = fromScale == 0 ? board.nextRose() : board.rolledRose();
    if (!rose) throw std::logic_error("The board has no rose to roll");
    std::vector<Thing*> slices = board.slices();
    slices.resize(std::min(slices.size(), slicesAtOnce));
    const Pose middle = board.seatFor(*rose);
    for (Thing* slice : slices) {
      motion.glide(0, 0.55F, *slice, Pose{middle.x, middle.y - 6, 0.5F, 180});
      motion.change(0.35F, 0.6F, slice->alpha, 0);
      motion.at(0.6F, [slice] { slice->visible = false; });
    }
    // A bud shows as the one slice rolled tight, so that it is not taken for a rose already made.
    motion.at(0.45F, [rose, fromScale] {
      rose->visible = true;
      rose->layer("bud").visible = fromScale == 0;
      rose->layer("rose").visible = fromScale != 0;
      rose->setScale(std::max(fromScale, 0.05F));
    });
    motion.change(0.45F, 1, rose->scaleX, toScale, ease::backOut);
    motion.change(0.45F, 1, rose->scaleY, toScale, ease::backOut);
  };
  return {ticks, plan};
}

}  // namespace

CuttingBoard::CuttingBoard() : Thing("AppleCake/board") {
  liesFlat = true;
  for (int index = 0; index < roseCount; ++index) {
    Thing& rose = hold("rose1", std::make_unique<Thing>(rosePicture), Pose{0, point("seat").y + 8, roseScale});
    rose.visible = false;
  }
}

std::vector<Thing*> CuttingBoard::slices() const {
  std::vector<Thing*> found;
  for (Thing* guest : guests()) {
    if (guest->name == "apple" && guest->visible) found.push_back(guest);
  }
  return found;
}

Thing* CuttingBoard::nextRose() const {
  for (Thing* guest : everyGuest(*this)) {
    if (guest->name == "rose1" && !guest->visible) return guest;
  }
  return nullptr;
}

Thing* CuttingBoard::rolledRose() const {
  Thing* rolled = nullptr;
  for (Thing* guest : guests()) {
    if (guest->name == "rose1" && guest->visible) rolled = guest;
  }
  return rolled;
}

Pose CuttingBoard::seatFor(const Thing& guest) const {
  const Point seat = point("seat");
  if (guest.name != "apple") return {seat.x, seat.y + 8, roseScale};
  const auto laid = static_cast<float>(slices().size());
  // Those that wrap a bud lie either side of it, leaning in, so that the bud shows between them.
  if (rolledRose()) return {seat.x - 62 + 124 * laid, seat.y + 4, 1, laid == 0 ? 8.0F : -8.0F};
  // Side by side, overlapping a little, as they are rolled.
  return {seat.x - 42 + 28 * laid, seat.y + 4, 1, -4 + 3 * laid};
}

std::unique_ptr<Thing> towelPlate() {
  auto plate = std::make_unique<Thing>("AppleCake/towelPlate");
  plate->liesFlat = true;
  for (int index = 0; index < roseCount * slicesPerRose; ++index) {
    plate->hold("apple", std::make_unique<Thing>(slicePicture), onTheTowel(index)).visible = false;
  }
  return plate;
}

std::unique_ptr<Thing> servingPlate() {
  auto plate = props::plate(rgb(0xf6c177));
  for (size_t index = 0; index < roseCount; ++index) {
    auto spot = std::make_unique<MarkedSpot>(spotName(index), servingSpot, "AppleCake/roseGuide");
    spot->decorationPose = Pose{0, 0, roseOnThePlate};
    spot->guide().setScale(guideOnThePlate);
    spot->standsWhereSet = true;
    plate->hold(spotName(index), std::move(spot), spotsOnThePlate[index]);
  }
  return plate;
}

void addRoseSpots(Thing& pan) {
  // Over all of the pan, so that the cake rises beneath them.
  const Point seat = pan.area("full").centre();
  for (size_t index = 0; index < roseCount; ++index) {
    auto spot = std::make_unique<MarkedSpot>(spotName(index), Rect{-24, -26, 48, 36}, "AppleCake/roseGuide");
    spot->decorationPose = Pose{0, 0, 0.5F};
    spot->guide().setScale(guideInThePan);
    spot->guide().visible = false;
    spot->standsWhereSet = true;
    const Pose onThePlate = spotsOnThePlate[index];
    Pose{seat.x + inThePan.x * onThePlate.x, seat.y + inThePan.y * onThePlate.y}.applyTo(*spot);
    pan.add(std::move(spot));
  }
}

void setRosesOn(Thing& cake, Rect top, const std::vector<Placing>& placings) {
  // As in the pan, whose inside is 178 by 48.
  const float across = top.width / 178;
  const float deep = top.height / 48;
  // A little forward of the middle, since the wall of the pan hid the front of the batter.
  const Point middle = top.centre() + Point{0, 8 * deep};
  // Beneath the ice cream and whatever else is added on top.
  const int depth = cake.layer("iceCream").depth() - 1;
  for (size_t index = 0; index < roseCount; ++index) {
    const auto placing = std::ranges::find(placings, spotName(index), &Placing::spot);
    if (!placings.empty() && placing == placings.end()) continue;
    const Rect touch{-24 * across, -26 * deep, 48 * across, 36 * deep};
    auto spot = std::make_unique<MarkedSpot>("rose" + std::to_string(index + 1), touch, "AppleCake/roseGuide");
    spot->guide().visible = false;
    spot->decorationPose = Pose{0, 0, 0.5F * across};
    if (placing != placings.end()) spot->setWithin(placing->within);
    const Pose onThePlate = spotsOnThePlate[index];
    Pose{middle.x + inThePan.x * across * onThePlate.x, middle.y + inThePan.y * deep * onThePlate.y}.applyTo(*spot);
    MarkedSpot& set = cake.add(std::move(spot), depth);
    set.hold("rose", std::make_unique<Thing>(rosePicture));
  }
}

std::unique_ptr<Thing> plateOfRoses() {
  auto plate = props::plate(rgb(0xf6c177));
  for (size_t index = 0; index < roseCount; ++index) {
    Pose pose = spotsOnThePlate[index];
    pose.scale = roseOnThePlate;
    plate->hold(spotName(index), std::make_unique<Thing>(rosePicture), pose);
  }
  return plate;
}

void standRosesAsPlaced(Thing& plate, const std::vector<Placing>& placings) {
  for (const Placing& placing : placings) {
    auto* rose = dynamic_cast<Thing*>(plate.seat().find(placing.spot));
    const auto index = static_cast<size_t>(std::stoi(placing.spot.substr(4)) - 1);
    if (!rose || index >= roseCount) continue;
    const Point middle = servingSpot.centre();
    rose->x = spotsOnThePlate[index].x + middle.x + placing.within.x * servingSpot.width / 2;
    rose->y = spotsOnThePlate[index].y + middle.y + placing.within.y * servingSpot.height / 2;
  }
}

Move laySlices(int count, int ticks) {
  const auto plan = [count](Motion& motion, const Cast& cast) {
    std::vector<Thing*> hidden;
    for (Thing* guest : everyGuest(cast.target())) {
      if (guest->name == "apple" && !guest->visible && static_cast<int>(hidden.size()) < count) {
        hidden.push_back(guest);
      }
    }
    for (size_t index = 0; index < hidden.size(); ++index) {
      Thing* slice = hidden[index];
      const float start = 0.6F * static_cast<float>(index) / static_cast<float>(hidden.size());
      motion.at(start, [slice] {
        slice->visible = true;
        slice->alpha = 0;
      });
      motion.change(start, start + 0.4F, slice->alpha, 1);
    }
  };
  return {ticks, plan};
}

Move rollABud(int ticks) { return roll(2, 0, budScale, ticks); }

Move wrapTheRose(int ticks) { return roll(2, budScale, roseScale, ticks); }

}  // namespace apple
