#include <gmock/gmock.h>

#include <numeric>

#include "stage/Changes.h"

namespace stage {
namespace {

Batch square(Point at, float side, TextureId texture) {
  const Point corners[] = {at, at + Point{side, 0}, at + Point{side, side}, at + Point{0, side}};
  Batch batch{.texture = texture};
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.triangles.push_back({corners[corner], {}, palette::white});
  return batch;
}

float sizeOf(const std::vector<Rect>& areas) {
  return std::accumulate(areas.begin(), areas.end(), 0.0F,
                         [](float sum, const Rect& area) { return sum + area.width * area.height; });
}

TEST(ChangesTest, SmallChangesAllOverTheViewAreRedrawnAsAFewSmallBoxes) {
  // Twelve small squares in four rows of three, far apart, each of which shows another texture now.
  DrawList before{square({0, 0}, 800, 1)};
  DrawList now{square({0, 0}, 800, 1)};
  std::vector<Rect> changed;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Point at{40 + 300.0F * static_cast<float>(column), 20 + 120.0F * static_cast<float>(row)};
      before.push_back(square(at, 24, 2));
      now.push_back(square(at, 24, 3));
      changed.push_back({at.x, at.y, 24, 24});
    }
  }
  const std::vector<Rect> areas = changedAreas(before, now);

  EXPECT_LE(areas.size(), 8U);
  for (const Rect& square : changed) {
    EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(square); }))
        << square.x << ", " << square.y;
  }
  // Joined pairwise, the boxes take in a little of the space between the squares; around them all, most of the view.
  EXPECT_LT(sizeOf(areas), 0.1F * view.width * view.height);
}

TEST(ChangesTest, ALongRunOfBatchesThatCameOrWentLeavesWhatFollowsItUnchanged) {
  // A shelf on the left with a few things on it, and a list on the right drawn after it. The shelf moves, and many
  // more of its things come into view: the list, which did not change, is not to be redrawn.
  DrawList before{square({0, 0}, 800, 1)};
  DrawList now{square({0, 0}, 800, 1)};
  for (int thing = 0; thing < 4; ++thing) before.push_back(square({20.0F * static_cast<float>(thing), 40}, 16, 2));
  for (TextureId thing = 0; thing < 40; ++thing)
    now.push_back(square({10.0F * static_cast<float>(thing), 100}, 8, 10 + thing));
  std::vector<Rect> list;
  for (TextureId line = 0; line < 15; ++line) {
    const Point at{620, 60 + 24.0F * static_cast<float>(line)};
    before.push_back(square(at, 20, 100 + line));
    now.push_back(square(at, 20, 100 + line));
    list.push_back({at.x, at.y, 20, 20});
  }
  // What came last in both, and changed, is redrawn still.
  before.push_back(square({700, 440}, 20, 200));
  now.push_back(square({700, 440}, 20, 201));

  // The shelf sliding back, the run goes again.
  for (const bool cameIn : {true, false}) {
    const DrawList& earlier = cameIn ? before : now;
    const DrawList& later = cameIn ? now : before;
    const std::vector<Rect> areas = changedAreas(earlier, later);

    for (const Rect& line : list) {
      EXPECT_TRUE(std::ranges::none_of(areas, [&](const Rect& area) { return area.overlaps(line); }))
          << cameIn << ": " << line.x << ", " << line.y;
    }
    EXPECT_TRUE(std::ranges::any_of(areas, [](const Rect& area) { return area.contains({700, 440, 20, 20}); }));
    // And so are the shelf's things, those that went and those that came.
    for (const Rect& shelf : {Rect{0, 40, 76, 16}, Rect{0, 100, 398, 8}}) {
      EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(shelf); }))
          << cameIn << ": " << shelf.y;
    }
  }
}

}  // namespace
}  // namespace stage
