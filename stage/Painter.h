#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "stage/DrawList.h"
#include "stage/MaskRim.h"
#include "stage/services/Canvas.h"

namespace stage {

class Node;

/// Walks the display tree and turns it into triangles. A node draws through it in its own space.
class Painter {
 public:
  static DrawList paint(const Node& root, Canvas& canvas);
  /// What the nodes marked `ahead` would draw if they were shown, halos left out.
  static DrawList paintAhead(const Node& root, Canvas& canvas);

  Canvas& canvas() const { return canvas_; }
  /// How much the node being drawn is magnified, for choosing a texture of the right size.
  float magnification() const { return state_.transform.magnification(); }
  /// What is parked or has slid away need not even be loaded.
  bool inView(const Rect& box) const;

  /// Draws the whole texture over its own box.
  void draw(const Texture& texture);
  /// Draws a convex piece of a texture.
  void draw(const Texture& texture, std::vector<Vertex> outline);

 private:
  /// One side of a mask: `distance` is positive on the side that shows.
  struct Edge {
    Point normal;
    float offset = 0;
    /// The width of the band in which it fades out.
    float feather = 0;
    /// The rim of its mask, where it has one, and the rim's piece along this side.
    size_t rim = noRim;
    size_t side = 0;

    float distance(Point point) const { return normal.x * point.x + normal.y * point.y + offset; }
  };
  static constexpr size_t noRim = ~size_t{0};
  struct State {
    Transform transform;
    Colour colour;
  };

  enum class Mode { shown, silhouette, ahead };

  explicit Painter(Canvas& canvas, Mode mode = Mode::shown)
      : canvas_(canvas), silhouette_(mode == Mode::silhouette), ahead_(mode == Mode::ahead) {}

  /// The transform and colour of what the node draws.
  State within(const Node& node) const;
  void visit(const Node& node);
  void enter(const Node& node);
  /// Goes down to the nodes marked `ahead`, through those that are shown.
  void seekAhead(const Node& node);
  /// Paints the node and all that it holds, hidden or not, each on its own rather than as one baked picture.
  void paintEachPart(const Node& node);
  void paintContent(const Node& node);
  void paintGlow(const Node& node);
  void pushMask(const Polygon& outline, float feather);
  /// Lists of vertices kept from one cut to the next, one set for each band within a band being cut.
  struct Buffers {
    std::vector<Vertex> outline;
    std::vector<Vertex> cut;
    /// The masks' edges to cut along, by their place.
    std::vector<size_t> edges;
  };
  Buffers& buffersAt(size_t depth);
  /// Cuts `outline`, which it may change, along the masks' `edges`. A band along a feathered edge is cut along the
  /// edges after it, in the buffers one `depth` further in.
  void clip(const Texture& texture, std::vector<Vertex>& outline, std::span<const size_t> edges, size_t depth);
  /// The one mask's rim that all of the feathered `edges` that a texture crosses belong to, if they do.
  std::optional<size_t> rimCrossedAlone(std::span<const size_t> edges) const;
  /// Draws a quad of a texture through that rim: the pieces of the rim along the sides that it crosses, and the
  /// solid part within them, each cut along the other edges. Over a mask of many sides this takes far fewer
  /// triangles than cutting a band off along each side in turn, each cut again along those after it.
  void clipThroughRim(const Texture& texture, const std::vector<Vertex>& quad, std::span<const size_t> edges,
                      size_t rim);
  void emit(const Texture& texture, const std::vector<Vertex>& outline);

  Canvas& canvas_;
  bool silhouette_;
  bool ahead_;
  State state_;
  std::vector<Edge> edges_;
  std::vector<MaskRim> rims_;
  /// The edges without a feather that a texture being drawn through a rim crosses.
  std::vector<size_t> hardEdges_;
  /// A deque, since a buffer further in may be added while those before it are being cut.
  std::deque<Buffers> buffers_;
  DrawList list_;
};

}  // namespace stage
