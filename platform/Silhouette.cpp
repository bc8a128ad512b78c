#include "platform/Silhouette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int samplesApart = 2;

/// Twice the area of the triangle, positive where `point` lies to one side of the line from `from` to `to`.
float sideOf(stage::Point from, stage::Point to, stage::Point point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

struct Corner {
  stage::Point at;
  stage::Point uv;
  float alpha;
};

/// `sideOf` an edge, as a sum of a part for each of x and y.
struct Edge {
  Edge(stage::Point from, stage::Point to)
      : across(from.y - to.y),
        down(to.x - from.x),
        at((to.y - from.y) * from.x - (to.x - from.x) * from.y),
        // Of the two triangles that share an edge, only one takes the pixels whose centres lie on it, so that an edge
        // within a shape is not covered twice; as on a renderer, a shape takes those on its top and left edges.
        ownsItsPixels(to.y < from.y || (to.y == from.y && to.x > from.x)) {}

  bool inside(float side) const { return side > 0 || (side == 0 && ownsItsPixels); }

  float across;
  float down;
  float at;
  bool ownsItsPixels;
};

/// The columns between `first` and `last` whose centres on the row through `y` may lie within the triangle: a
/// pixel more each way than its edges cross the row at, which the test of each pixel then settles.
std::pair<int, int> columnsAlong(const std::array<Edge, 3>& edges, float y, int first, int last) {
  auto from = static_cast<float>(first);
  auto to = static_cast<float>(last);
  for (const Edge& edge : edges) {
    if (edge.across == 0) continue;
    // Where the edge crosses the row, less half a pixel; the inside lies towards where the side grows.
    const float crossing = -(edge.down * y + edge.at) / edge.across - 0.5F;
    if (edge.across < 0) {
      to = std::min(to, std::ceil(crossing) + 1);
    } else {
      from = std::max(from, std::floor(crossing) - 1);
    }
  }
  if (!(from <= to)) return {0, -1};
  return {static_cast<int>(from), static_cast<int>(to)};
}

void fillTriangle(std::vector<float>& covered, int width, int height, std::array<Corner, 3> corners,
                  const Cover* cover) {
  float area = sideOf(corners[0].at, corners[1].at, corners[2].at);
  // Nothing to fill, or corners that are not numbers.
  if (!(std::abs(area) > 0)) return;
  if (area < 0) {
    std::swap(corners[1], corners[2]);
    area = -area;
  }
  // The rows and columns whose centres the triangle may cover, within the pixels.
  const auto within = [](float edge, int pixels) {
    return static_cast<int>(std::clamp(edge - 0.5F, 0.0F, static_cast<float>(pixels - 1)));
  };
  const auto [low, high] = std::minmax({corners[0].at.y, corners[1].at.y, corners[2].at.y});
  const auto [left, right] = std::minmax({corners[0].at.x, corners[1].at.x, corners[2].at.x});
  const int firstRow = within(std::floor(low), height);
  const int lastRow = within(std::ceil(high), height);
  const int firstColumn = within(std::floor(left), width);
  const int lastColumn = within(std::ceil(right), width);
  // The edge opposite each corner, whose side of a point is that corner's weight there.
  const std::array<Edge, 3> edges{Edge(corners[1].at, corners[2].at), Edge(corners[2].at, corners[0].at),
                                  Edge(corners[0].at, corners[1].at)};
  const float perArea = 1 / area;
  for (int y = firstRow; y <= lastRow; ++y) {
    const float middle = static_cast<float>(y) + 0.5F;
    const auto [from, to] = columnsAlong(edges, middle, firstColumn, lastColumn);
    const std::array<float, 3> alongTheRow{edges[0].down * middle + edges[0].at, edges[1].down * middle + edges[1].at,
                                           edges[2].down * middle + edges[2].at};
    float* row = covered.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = from; x <= to; ++x) {
      float& pixel = row[x];
      // Nothing shows through what is covered already.
      if (pixel >= 1) continue;
      const float centre = static_cast<float>(x) + 0.5F;
      std::array<float, 3> weights{};
      bool inside = true;
      for (size_t edge = 0; edge < 3 && inside; ++edge) {
        weights[edge] = edges[edge].across * centre + alongTheRow[edge];
        inside = edges[edge].inside(weights[edge]);
      }
      if (!inside) continue;
      stage::Point uv{};
      float alpha = 0;
      for (size_t corner = 0; corner < 3; ++corner) {
        const float weight = weights[corner] * perArea;
        uv = uv + corners[corner].uv * weight;
        alpha += corners[corner].alpha * weight;
      }
      const float shown = alpha * (cover ? cover->at(uv) : 1.0F);
      pixel = shown + pixel * (1 - shown);
    }
  }
}

}  // namespace

Cover::Cover(const Pixels& pixels)
    : pixelsAcross_(pixels.width()),
      pixelsDown_(pixels.height()),
      width_((pixels.width() + samplesApart - 1) / samplesApart),
      height_((pixels.height() + samplesApart - 1) / samplesApart),
      shown_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
  // A row of samples at a time, so that the sums stay small enough to be in the cache.
  std::vector<int> sums(static_cast<size_t>(width_));
  for (int sampleRow = 0; sampleRow < height_; ++sampleRow) {
    std::ranges::fill(sums, 0);
    const int top = sampleRow * samplesApart;
    const int rows = std::min(samplesApart, pixels.height() - top);
    for (int y = top; y < top + rows; ++y) {
      const Pixel* row = &pixels.at(0, y);
      for (int x = 0; x < pixels.width(); ++x) sums[static_cast<size_t>(x / samplesApart)] += row[x].a;
    }
    std::uint8_t* samples = &shown_[static_cast<size_t>(sampleRow) * static_cast<size_t>(width_)];
    for (int sample = 0; sample < width_; ++sample) {
      // Every sample stands for one pixel at least.
      const int count = std::max(1, std::min(samplesApart, pixels.width() - sample * samplesApart) * rows);
      samples[sample] = static_cast<std::uint8_t>((sums[static_cast<size_t>(sample)] + count / 2) / count);
    }
  }
}

float Cover::at(stage::Point uv) const {
  if (shown_.empty()) return 1;
  // Each sample stands for the middle of its block of pixels, as a texel does for its pixel.
  const auto onSamples = [](float along, int pixels, int samples) {
    const float middle = static_cast<float>(samplesApart) / 2;
    return std::clamp((along * static_cast<float>(pixels) - middle) / samplesApart, 0.0F,
                      static_cast<float>(samples - 1));
  };
  const float x = onSamples(uv.x, pixelsAcross_, width_);
  const float y = onSamples(uv.y, pixelsDown_, height_);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, width_ - 1);
  const int bottom = std::min(top + 1, height_ - 1);
  const auto sample = [this](int column, int row) {
    return static_cast<float>(
               shown_[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)]) /
           255;
  };
  const float across = x - static_cast<float>(left);
  const float down = y - static_cast<float>(top);
  const float upper = sample(left, top) + (sample(right, top) - sample(left, top)) * across;
  const float lower = sample(left, bottom) + (sample(right, bottom) - sample(left, bottom)) * across;
  return upper + (lower - upper) * down;
}

void drawSilhouette(Pixels& into, const stage::DrawList& list,
                    const std::function<const Cover*(stage::TextureId)>& coverOf) {
  const stage::Rect& box = into.box();
  const stage::Point scale{static_cast<float>(into.width()) / box.width,
                           static_cast<float>(into.height()) / box.height};
  std::vector<float> covered(into.all().size());
  std::ranges::transform(into.all(), covered.begin(),
                         [](const Pixel& pixel) { return static_cast<float>(pixel.a) / 255; });
  for (const stage::Batch& batch : list) {
    const Cover* cover = batch.texture == 0 ? nullptr : coverOf(batch.texture);
    for (size_t first = 0; first + 2 < batch.triangles.size(); first += 3) {
      std::array<Corner, 3> corners{};
      for (size_t corner = 0; corner < 3; ++corner) {
        const stage::Vertex& vertex = batch.triangles[first + corner];
        corners[corner] = {
            {(vertex.position.x - box.x) * scale.x, (vertex.position.y - box.y) * scale.y}, vertex.uv, vertex.colour.a};
      }
      fillTriangle(covered, into.width(), into.height(), corners, cover);
    }
  }
  std::ranges::transform(covered, into.all().begin(), [](float shown) {
    const auto white = static_cast<std::uint8_t>(std::lround(std::clamp(shown, 0.0F, 1.0F) * 255));
    return Pixel{white, white, white, white};
  });
}

}  // namespace platform
