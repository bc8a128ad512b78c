/*
 * Draws the wedge afresh from the cake's cross-section for each turn. Trimmings get their place
 * and visibility in setTurn, so one that is added waits for the next call.
 */
#include "kitchen/props/Slice.h"

namespace kitchen {

void Slice::cutFrom(CrossSection section) {
  section_ = std::move(section);
  setTurn(0);
}

void Slice::addTrimming(std::unique_ptr<Node> look, CakePoint at) {
  trimmings_.add(std::move(look));
  trimmingPoints_.push_back(at);
}

void Slice::setTurn(float turn) {
  turn_ = turn;
  const float right = rightCut - turn;
  const float left = leftCut - turn;
  const Point tip = CakePoint{(left + right) / 2, 0.55F}.seen() * -1;

  drawing_.moveTo(tip).dropChildren();
  section_.drawWedge(drawing_, right, left);
  // The left cut starts at 104, so its face comes into view once the turn passes 14.
  if (left < 90) section_.drawFace(drawing_, left);

  for (size_t i = 0; i < trimmingPoints_.size(); ++i) {
    CakePoint at = trimmingPoints_[i];
    at.angle -= turn;
    // After a turn of 30, a trimming at 35 is at 5 and hides, unless it lies on the top.
    const bool roundTheBack = at.height < section_.height() && at.angle < 10;
    trimmings_.children()[i]->moveTo(tip + at.seen()).visible = !roundTheBack;
  }
}

}  // namespace kitchen
