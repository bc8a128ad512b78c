/*
 * Builds the fondant board and its leaf plate, and the moves that roll the dough and cut the
 * leaves. Everything that will appear is put on the board at the start, hidden; the moves only
 * switch what is visible, so the strokes must come before the cuts. Marks and leaves are matched
 * by the number in their names.
 */
#include "games/DarkChocolateCake/Fondant.h"

#include "kitchen/worktop/Worktop.h"

namespace darkchocolate {
namespace {

using namespace kitchen;

/// In three columns and two rows over the rolled fondant, lying flat.
Pose leafPose(int leaf) {
  // Leaves count from 1. Leaf 5 is in column 1 and row 1, which puts it at -2, -32 on the board.
  const int column = (leaf - 1) % 3;
  const int row = (leaf - 1) / 3;
  return {-58 + 56 * static_cast<float>(column), -70 + 38 * static_cast<float>(row), 0.58F, 90};
}

constexpr int strokes = 3;

class LeafPlate final : public Thing {
 public:
  // Leaves share one seat point and differ only in their turn, taken from how many guests the
  // plate has: none gives -90, two give 30 and five give 210. Six would give 270, the first
  // direction again.
  LeafPlate() : Thing("props/plate") { colour("body", rgb(0xf8c0c7)); }

  Pose seatFor(const Thing& /*guest*/) const override {
    // Each next leaf a sixth of the way round.
    const float turn = 60 * static_cast<float>(guests().size()) - 90;
    const Point seat = point("seat");
    return {seat.x, seat.y, 0.5F, turn};
  }
};

}  // namespace

std::unique_ptr<Thing> leafPlate() { return std::make_unique<LeafPlate>(); }

// `cutLeaf` takes this prefix off and puts "leaf" before the number, so the two names must change
// together with it.
std::string markName(int leaf) { return "mark" + std::to_string(leaf); }
std::string leafName(int leaf) { return "leaf" + std::to_string(leaf); }

std::unique_ptr<Thing> cuttingBoard() {
  auto board = std::make_unique<Thing>("DarkChocolateCake/board");
  board->liesFlat = true;
  for (int leaf = 1; leaf <= leafCount; ++leaf) {
    board->hold(markName(leaf), std::make_unique<Thing>("DarkChocolateCake/leafMark"), leafPose(leaf)).visible = false;
    board->hold(leafName(leaf), std::make_unique<Thing>("DarkChocolateCake/leaf"), leafPose(leaf)).visible = false;
  }
  return board;
}

Move rollStroke(int stroke) {
  return {20, [stroke](Motion& motion, const Cast& cast) {
            Thing& pin = cast.worktop.thing("rollingPin");
            Thing& board = cast.worktop.thing("board");
            // Across and back, a little further down the board each time.
            const float across = stroke % 2 == 1 ? 44 : -44;
            motion.change(0, 1, pin.x, board.x + across, ease::quadInOut);
            motion.change(0, 1, pin.y, board.y - 78 + 14 * static_cast<float>(stroke), ease::quadInOut);
            Thing* dough = nullptr;
            for (Thing* guest : board.guests()) {
              if (guest->name == "dough") dough = guest;
            }
            if (!dough) return;
            // Works from the scale that the dough has by now, so strokes add up: three make it
            // about 2.3 times as wide and 0.24 times as high.
            motion.change(0, 1, dough->scaleY, dough->scaleY * 0.62F);
            motion.change(0, 1, dough->scaleX, dough->scaleX * 1.32F);
            if (stroke < strokes) return;
            // `dough` is copied because the local pointer is gone when this runs.
            motion.at(1, [dough, &board] {
              dough->visible = false;
              board.layer("rolled").visible = true;
              for (int leaf = 1; leaf <= leafCount; ++leaf) board.seat().get<Node>(markName(leaf)).visible = true;
            });
          }};
}

Move cutLeaf() {
  return {8, [](Motion& motion, const Cast& cast) {
            // The place is a thing on the board.
            Thing& mark = cast.target();
            Thing& board = *mark.holder();
            motion.at(0.5F, [&mark, &board] {
              mark.visible = false;
              const std::string leaf = "leaf" + mark.name.substr(std::string("mark").size());
              board.seat().get<Node>(leaf).visible = true;
            });
          }};
}

}  // namespace darkchocolate
