/*
 * Checks that withoutHidden drops what lies beneath something solid and leaves the rest of the
 * picture as it was. Draw lists are built back to front from rectangle() and passed in with a
 * function naming the solid parts of a batch's texture. uvAt() then reads the old and the new list
 * at the same points, so a batch may be cut into other triangles and still match. Where nothing
 * may be hidden, the lists are compared whole.
 */
#include <gmock/gmock.h>

#include <optional>

#include "stage/Hidden.h"

namespace stage {
namespace {

/// An upright rectangle as a painter draws it: two triangles of a fan, the texture from `uv`'s corners.
Batch rectangle(Rect box, TextureId texture, Colour colour = palette::white, Rect uv = {0, 0, 1, 1}) {
  const Point corners[] = {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)};
  const Point uvs[] = {uv.at(0, 0), uv.at(1, 0), uv.at(1, 1), uv.at(0, 1)};
  // A textured batch is never marked opaque here, so it can hide things solely through its solid
  // parts.
  Batch batch{.texture = texture, .opaque = texture == 0 && colour.a >= 1};
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.triangles.push_back({corners[corner], uvs[corner], colour});
  return batch;
}

/// Where a batch draws this point, the texture's coordinates there.
std::optional<Point> uvAt(const Batch& batch, Point point) {
  for (size_t first = 0; first + 2 < batch.triangles.size(); first += 3) {
    const Vertex& a = batch.triangles[first];
    const Vertex& b = batch.triangles[first + 1];
    const Vertex& c = batch.triangles[first + 2];
    // Twice the signed area. The weights below carry the same sign, so dividing by it makes them
    // positive inside, whichever way round the corners run.
    const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (c.position.x - a.position.x) * (b.position.y - a.position.y);
    const float u = ((c.position.x - b.position.x) * (point.y - b.position.y) -
                     (point.x - b.position.x) * (c.position.y - b.position.y)) /
                    area;
    const float v = ((a.position.x - c.position.x) * (point.y - c.position.y) -
                     (point.x - c.position.x) * (a.position.y - c.position.y)) /
                    area;
    const float w = 1 - u - v;
    if (u >= 0 && v >= 0 && w >= 0) return a.uv * u + b.uv * v + c.uv * w;
  }
  return std::nullopt;
}

const SolidParts nothingSolid = [](const Batch&) { return std::span<const Rect>{}; };

/// Points over the view, none of them on an edge of the rectangles here.
std::vector<Point> samples() {
  std::vector<Point> points;
  for (int row = 0; row < 69; ++row) {
    for (int column = 0; column < 115; ++column) {
      // Each x ends in .1 and each y in .3, while the rectangles' edges lie on whole, half and
      // quarter units, so rounding cannot decide which side a point is on.
      points.push_back({2.1F + 7 * static_cast<float>(column), 1.3F + 7 * static_cast<float>(row)});
    }
  }
  return points;
}

TEST(HiddenTest, WhatAnOpaqueRectangleCoversIsLeftOutAndTheRestDrawsTheSameTexels) {
  // Spans 250.5 to 550.5 across and 100.25 to 300.25 down: the lower right corner of the second
  // rectangle and the whole of the third.
  const Rect cover{250.5F, 100.25F, 300, 200};
  const DrawList list{rectangle({0, 0, 800, 480}, 1),
                      rectangle({100, 50, 300, 150}, 2, palette::white, {0.1F, 0.2F, 0.5F, 0.6F}),
                      rectangle({300, 150, 100, 100}, 3), rectangle(cover, 0, rgb(0x3060c0))};
  const DrawList shown = withoutHidden(list, nothingSolid);

  // A wholly hidden batch stays in the list without triangles, so an index means the same batch in
  // both lists.
  ASSERT_EQ(shown.size(), list.size());
  EXPECT_EQ(shown.back(), list.back());
  EXPECT_TRUE(shown[2].triangles.empty()) << "wholly covered";
  for (size_t batch = 0; batch + 1 < list.size(); ++batch) {
    for (const Point point : samples()) {
      const std::optional<Point> before = uvAt(list[batch], point);
      const std::optional<Point> now = uvAt(shown[batch], point);
      if (cover.contains(point)) {
        EXPECT_FALSE(now) << batch << " at " << point.x << ", " << point.y;
      } else {
        // An ASSERT, because `now` is read below whenever `before` holds a value.
        ASSERT_EQ(before.has_value(), now.has_value()) << batch << " at " << point.x << ", " << point.y;
        if (before) {
          EXPECT_NEAR(before->x, now->x, 1e-5F);
          EXPECT_NEAR(before->y, now->y, 1e-5F);
        }
      }
    }
  }
}

TEST(HiddenTest, OnlyTheSolidPartsOfATextureHide) {
  // In texture coordinates. On the second rectangle this is 300 to 500 across and 150 to 250 down,
  // so 400, 200 is hidden and 250, 200 is not.
  const Rect solid{0.25F, 0.25F, 0.5F, 0.5F};
  const SolidParts middle = [&](const Batch& batch) {
    return batch.texture == 2 ? std::span<const Rect>(&solid, 1) : std::span<const Rect>{};
  };
  const DrawList list{rectangle({0, 0, 800, 480}, 1), rectangle({200, 100, 400, 200}, 2)};
  const DrawList shown = withoutHidden(list, middle);

  EXPECT_FALSE(uvAt(shown[0], {400, 200})) << "under the solid middle";
  for (const Point showing : {Point{210, 110}, Point{590, 290}, Point{250, 200}, Point{100, 50}}) {
    EXPECT_TRUE(uvAt(shown[0], showing)) << showing.x << ", " << showing.y;
  }
}

TEST(HiddenTest, NothingIsLeftOutBeneathWhatMayNotHideIt) {
  const Rect lower{100, 100, 200, 200};
  // The corner 50, 50 goes to 90, 50 and the corner 450, 450 to 410, 450. All of `lower` is still
  // covered, so the slant alone keeps it from hiding anything.
  Batch turned = rectangle({50, 50, 400, 400}, 0);
  for (Vertex& vertex : turned.triangles) {
    vertex.position = {250 + (vertex.position.x - 250) * 0.9F - (vertex.position.y - 250) * 0.1F,
                       250 + (vertex.position.x - 250) * 0.1F + (vertex.position.y - 250) * 0.9F};
  }
  // Texture 2 is solid all over.
  const Rect whole{0, 0, 1, 1};
  const SolidParts solidTwo = [&](const Batch& batch) {
    return batch.texture == 2 ? std::span<const Rect>(&whole, 1) : std::span<const Rect>{};
  };
  const std::vector<std::pair<std::string, DrawList>> cases{
      {"a see-through colour", {rectangle(lower, 1), rectangle({50, 50, 400, 400}, 0, {1, 1, 1, 0.5F})}},
      {"a solid texture fading", {rectangle(lower, 1), rectangle({50, 50, 400, 400}, 2, {1, 1, 1, 0.5F})}},
      {"a texture without solid parts", {rectangle(lower, 1), rectangle({50, 50, 400, 400}, 3)}},
      {"a turned rectangle", {rectangle(lower, 1), turned}},
      {"a cover beneath", {rectangle({50, 50, 400, 400}, 0), rectangle(lower, 1)}},
      {"a cover too narrow", {rectangle(lower, 1), rectangle({150, 0, 4, 480}, 0)}},
  };
  for (const auto& [what, list] : cases) EXPECT_EQ(withoutHidden(list, solidTwo), list) << what;
}

}  // namespace
}  // namespace stage
