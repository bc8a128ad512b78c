#pragma once

#include <functional>
#include <vector>

#include "platform/Pixels.h"
#include "stage/DrawList.h"

namespace platform {

/// How much of a picture shows, at half its size each way: all that drawing its silhouette into a halo takes,
/// since a halo has a fraction of the pixels of what it surrounds.
class Cover {
 public:
  /// All of it shows.
  Cover() = default;
  explicit Cover(const Pixels& pixels);

  /// From 0 to 1, at a point of the picture's 0 to 1 space, between the four nearest samples.
  float at(stage::Point uv) const;

 private:
  int pixelsAcross_ = 0;
  int pixelsDown_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> shown_;
};

/// Draws how much of each pixel the list covers, as white of that alpha, over what the pixels hold. `coverOf` gives
/// the cover of a texture, or null where all of it shows. It takes no renderer, whose picture would have to be waited
/// for and read back.
void drawSilhouette(Pixels& into, const stage::DrawList& list,
                    const std::function<const Cover*(stage::TextureId)>& coverOf);

}  // namespace platform
