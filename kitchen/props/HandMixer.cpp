/*
 * Shows a mixer running by switching between three pictures of its beaters.
 */
#include "kitchen/props/HandMixer.h"

namespace kitchen {
namespace {

constexpr int turns = 3;

}  // namespace

HandMixer::HandMixer(Colour body) : Thing("props/handMixer") { colour("body", body); }

Node& HandMixer::beaters(int turn) const { return layer("beaters" + std::to_string(turn + 1)); }

void HandMixer::whirl(int turn) {
  // Turns may go on counting: 4 shows "beaters2". Turn 3 looks like 0, but with the switch on.
  for (int each = 0; each < turns; ++each) beaters(each).visible = each == turn % turns;
  layer("switch").y = turn == 0 ? 0 : 5;
}

}  // namespace kitchen
