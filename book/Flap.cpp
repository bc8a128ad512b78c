/*
 * Draws the turned-over part of a leaf from a Fold. The back page is placed and rotated at the
 * pulled corner, then cut by two nested masks, one for the crease and one for the page's own
 * edges. The outline beneath uses the same two shapes, each grown by the line width.
 */
#include "book/Flap.h"

#include <algorithm>

#include "stage/Picture.h"
#include "stage/Shapes.h"

namespace book {

using namespace stage;

namespace {

constexpr float lineWidth = 1;
/// The roll of the paper is at its widest while the corner is this far from both of its resting places.
constexpr float fullRollAt = 160;

}  // namespace

Flap::Flap(const Rect& sheet, Side side) : sheet_(sheet), side_(side) {
  letPointerPass();
  const float reach = 2 * (sheet.width + sheet.height);
  outline_ = &add<Node>();
  outline_->add<Fill>(Rect::around({}, reach, reach), palette::cocoa.faded(0.85F));
  back_side = &add<Node>();
  paper_ = &back_side->add<Node>();
  content_ = &paper_->add<Node>();
  roll_ = &paper_->add<Picture>("book/roll");
  roll_->scaleY = reach / roll_->localBox().height;
}

void Flap::show(const Fold& fold, Edge edge, PageObject& backPage) {
  const Rect page{side_ == Side::left ? -sheet_.width : 0, edge == Edge::bottom ? -sheet_.height : 0, sheet_.width,
                  sheet_.height};
  backPage.moveTo({page.x, page.y});
  content_->moveTo(fold.corner);
  content_->rotation = fold.flapRotation;

  back_side->mask = fold.spineSide();
  // Read only after content_ has been moved and rotated, or the mask would lag behind the page.
  paper_->mask = content_->toParent()(corners(page));
  outline_->mask = fold.spineSide(lineWidth);
  outline_->children().front()->mask = content_->toParent()(corners(page.grown(lineWidth)));

  const float lifted = (fold.corner - restingCorner(sheet_, side_, edge)).length();
  const float toGo = (fold.corner - restingCorner(sheet_, opposite(side_), edge)).length();
  roll_->moveTo(fold.foot);
  roll_->rotation = degrees(std::atan2(fold.outward.y, fold.outward.x));
  // With the corner 40 from its nearer resting place the roll has a quarter of its width; at rest
  // it has none.
  roll_->scaleX = std::min({lifted, toGo, fullRollAt}) / fullRollAt;
}

}  // namespace book
