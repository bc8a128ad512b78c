/*
 * Checks the geometry of a leaf pulled by one corner, first against creases worked out by hand and
 * then over a grid of pulls that reaches far outside the sheet.
 */
#include <gmock/gmock.h>

#include "book/Fold.h"

using namespace book;
using namespace stage;

namespace {

// The spine is at x 0; a left leaf is the mirror image.
constexpr Rect sheet{0, -200, 337, 400};

TEST(Fold, KnownCreases) {
  struct Case {
    Side side;
    Edge edge;
    Point pulledTo, corner, foot;
    float rotation;
  };
  // In the second row the corner moves from (337, 200) to (237, 100). The crease passes midway, at
  // (287, 150), along x + y = 437, and so meets the bottom edge at x 237. The last pull is out of
  // reach and is held at -337, one sheet's width past the spine.
  for (const Case& each : std::vector<Case>{
           {Side::right, Edge::bottom, {337, 200}, {337, 200}, {337, 200}, 0},
           {Side::right, Edge::bottom, {237, 100}, {237, 100}, {237, 200}, 90},
           {Side::right, Edge::top, {237, -100}, {237, -100}, {237, -200}, -90},
           {Side::left, Edge::bottom, {-237, 100}, {-237, 100}, {-237, 200}, -90},
           {Side::left, Edge::top, {0, -200}, {0, -200}, {-168.5F, -200}, 0},
           {Side::right, Edge::bottom, {-900, 200}, {-337, 200}, {0, 200}, 0},
       }) {
    SCOPED_TRACE(testing::Message() << each.pulledTo.x << ", " << each.pulledTo.y);
    const Fold fold(sheet, each.side, each.edge, each.pulledTo);
    EXPECT_LT((fold.corner - each.corner).length(), 0.01F);
    EXPECT_LT((fold.foot - each.foot).length(), 0.01F);
    EXPECT_NEAR(fold.flapRotation, each.rotation, 0.01F);
  }
}

TEST(Fold, NoPullTearsTheLeafFromTheSpine) {
  for (const Side side : {Side::left, Side::right}) {
    for (const Edge edge : {Edge::top, Edge::bottom}) {
      for (int x = -600; x <= 600; x += 50) {
        for (int y = -400; y <= 400; y += 50) {
          const Fold fold(sheet, side, edge, {static_cast<float>(x), static_cast<float>(y)});
          const Polygon unfolded = fold.spineSide(0.1F);
          ASSERT_TRUE(contains(unfolded, {0, -200}) && contains(unfolded, {0, 200})) << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
