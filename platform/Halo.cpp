/*
 * Replaces every pixel of a picture with white as strong as the blurred alpha around it. The alpha
 * is taken out into floats, blurred along the rows and turned, then blurred and turned once more,
 * which brings it back to the picture's own layout before it is written over the pixels.
 */
#include "platform/Halo.h"

#include <algorithm>

namespace platform {
namespace {

/// Three box blurs come close to a bell curve.
constexpr int passes = 3;

/// Blurs each row of `length` values, and returns the rows as columns: two calls blur both ways.
std::vector<float> blurAndTurn(const std::vector<float>& values, int length, float reach) {
  const int rows = static_cast<int>(values.size()) / length;
  std::vector<float> turned(values.size());
  std::vector<float> row(length);
  std::vector<float> sums(length + 1);
  for (int y = 0; y < rows; ++y) {
    std::copy_n(values.begin() + std::ptrdiff_t{y} * length, length, row.begin());
    for (int pass = 0; pass < passes; ++pass) {
      // The radii of the three passes add up to the whole reach: a reach of 4 gives 1, 1 and 2.
      const int radius = (static_cast<int>(reach) + pass) / passes;
      const float weight = 1 / static_cast<float>(2 * radius + 1);
      for (int x = 0; x < length; ++x) sums[x + 1] = sums[x] + row[x];
      for (int x = 0; x < length; ++x) {
        // The window is cut off at the ends of the row but the weight is not, so whatever lies
        // beyond them counts as zero cover.
        row[x] = (sums[std::min(x + radius + 1, length)] - sums[std::max(x - radius, 0)]) * weight;
      }
    }
    for (int x = 0; x < length; ++x) turned[x * rows + y] = row[x];
  }
  return turned;
}

}  // namespace

void blurIntoHalo(Pixels& silhouette, const stage::Glow& glow) {
  const std::span<Pixel> pixels = silhouette.all();
  const float pixelsPerUnit = static_cast<float>(silhouette.width()) / silhouette.box().width;
  std::vector<float> cover(pixels.size());
  std::ranges::transform(pixels, cover.begin(), &Pixel::a);
  cover = blurAndTurn(cover, silhouette.width(), std::max(glow.blurX, 0.0F) * pixelsPerUnit);
  cover = blurAndTurn(cover, silhouette.height(), std::max(glow.blurY, 0.0F) * pixelsPerUnit);
  std::ranges::transform(cover, pixels.begin(), [&glow](float value) {
    const auto white = static_cast<std::uint8_t>(std::clamp(value * glow.strength, 0.0F, 255.0F));
    return Pixel{white, white, white, white};
  });
}

}  // namespace platform
