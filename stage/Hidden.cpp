#include "stage/Hidden.h"

#include <algorithm>
#include <array>
#include <optional>

namespace stage {
namespace {

/// Covers narrower than this, in stage units, hide too little to be worth the triangles that they cut.
constexpr float narrowestCover = 8;
/// The largest covers are kept, as each is tested against every rectangle beneath it.
constexpr size_t mostCovers = 24;
/// Each piece costs two more triangles, which cost about as much as a few hundred pixels. A cover that would cut a
/// rectangle into more is passed over.
constexpr size_t mostPieces = 24;

/// A rectangle by its edges, which stay just as they were given, so that pieces cut from it meet it exactly.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  float area() const { return (right - left) * (bottom - top); }
  Edges common(const Edges& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

/// An upright rectangle that a painter draws as a fan of two triangles, with the texture laid on it upright too.
struct Quad {
  /// Its four corners as they come, each as which side it is on: 0 left or top, 1 right or bottom.
  std::array<std::array<bool, 2>, 4> corners{};
  Edges box;
  /// The texture's coordinates along each edge.
  Edges uv;
  Colour colour;

  Point uvAt(Point point) const {
    const float across = (point.x - box.left) / (box.right - box.left);
    const float down = (point.y - box.top) / (box.bottom - box.top);
    return {point.x == box.right ? uv.right : blend(uv.left, uv.right, across),
            point.y == box.bottom ? uv.bottom : blend(uv.top, uv.bottom, down)};
  }
};

/// The quad that these two triangles of a fan make up, if they do.
std::optional<Quad> quadOf(std::span<const Vertex, 6> triangles) {
  const std::array<Vertex, 4> fan{triangles[0], triangles[1], triangles[2], triangles[5]};
  if (!(triangles[3] == fan[0]) || !(triangles[4] == fan[2])) return std::nullopt;
  Quad quad;
  const auto [left, right] = std::ranges::minmax(fan, {}, [](const Vertex& v) { return v.position.x; });
  const auto [top, bottom] = std::ranges::minmax(fan, {}, [](const Vertex& v) { return v.position.y; });
  quad.box = {left.position.x, top.position.y, right.position.x, bottom.position.y};
  quad.uv = {left.uv.x, top.uv.y, right.uv.x, bottom.uv.y};
  quad.colour = fan[0].colour;
  if (quad.box.empty() || quad.uv.left == quad.uv.right || quad.uv.top == quad.uv.bottom) return std::nullopt;
  std::array<bool, 4> seen{};
  for (size_t corner = 0; corner < fan.size(); ++corner) {
    const Vertex& vertex = fan[corner];
    const bool onRight = vertex.position.x == quad.box.right;
    const bool onBottom = vertex.position.y == quad.box.bottom;
    if ((!onRight && vertex.position.x != quad.box.left) || (!onBottom && vertex.position.y != quad.box.top) ||
        vertex.uv.x != (onRight ? quad.uv.right : quad.uv.left) ||
        vertex.uv.y != (onBottom ? quad.uv.bottom : quad.uv.top) || !(vertex.colour == quad.colour)) {
      return std::nullopt;
    }
    bool& corners = seen.at(static_cast<size_t>(onRight) + 2 * static_cast<size_t>(onBottom));
    if (corners) return std::nullopt;
    corners = true;
    quad.corners.at(corner) = {onRight, onBottom};
  }
  return quad;
}

/// Where on the quad a part of its texture falls.
Edges onTheQuad(const Quad& quad, const Rect& part) {
  const auto at = [](float from, float to, float u0, float u1, float u) {
    return blend(from, to, (u - u0) / (u1 - u0));
  };
  const float x0 = at(quad.box.left, quad.box.right, quad.uv.left, quad.uv.right, part.x);
  const float x1 = at(quad.box.left, quad.box.right, quad.uv.left, quad.uv.right, part.right());
  const float y0 = at(quad.box.top, quad.box.bottom, quad.uv.top, quad.uv.bottom, part.y);
  const float y1 = at(quad.box.top, quad.box.bottom, quad.uv.top, quad.uv.bottom, part.bottom());
  return Edges{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}.common(quad.box);
}

class Covers {
 public:
  void add(const Edges& cover) {
    if (cover.right - cover.left < narrowestCover || cover.bottom - cover.top < narrowestCover) return;
    // Largest first, since they hide the most.
    const auto larger = [](const Edges& one, const Edges& other) { return one.area() > other.area(); };
    covers_.insert(std::ranges::upper_bound(covers_, cover, larger), cover);
    if (covers_.size() > mostCovers) covers_.pop_back();
  }

  /// What of the box they leave showing; nothing if they hide none of it.
  std::optional<std::vector<Edges>> uncovered(const Edges& box) const {
    std::optional<std::vector<Edges>> pieces;
    std::vector<Edges> left;
    for (const Edges& cover : covers_) {
      if (!pieces && !cover.common(box).empty()) pieces.emplace(1, box);
      if (!pieces) continue;
      left.clear();
      for (const Edges& piece : *pieces) cut(piece, cover, left);
      if (left.size() <= mostPieces) std::swap(*pieces, left);
    }
    return pieces;
  }

 private:
  /// The piece less the cover, as up to four pieces.
  static void cut(const Edges& piece, const Edges& cover, std::vector<Edges>& into) {
    const Edges hidden = piece.common(cover);
    if (hidden.empty()) {
      into.push_back(piece);
      return;
    }
    for (const Edges& kept : {Edges{piece.left, piece.top, piece.right, hidden.top},
                              Edges{piece.left, hidden.bottom, piece.right, piece.bottom},
                              Edges{piece.left, hidden.top, hidden.left, hidden.bottom},
                              Edges{hidden.right, hidden.top, piece.right, hidden.bottom}}) {
      if (!kept.empty()) into.push_back(kept);
    }
  }

  std::vector<Edges> covers_;
};

void addPieces(const Quad& quad, const std::vector<Edges>& pieces, std::vector<Vertex>& into) {
  for (const Edges& piece : pieces) {
    std::array<Vertex, 4> fan{};
    for (size_t corner = 0; corner < fan.size(); ++corner) {
      const auto [right, bottom] = quad.corners.at(corner);
      const Point position{right ? piece.right : piece.left, bottom ? piece.bottom : piece.top};
      fan.at(corner) = {position, quad.uvAt(position), quad.colour};
    }
    into.insert(into.end(), {fan[0], fan[1], fan[2], fan[0], fan[2], fan[3]});
  }
}

}  // namespace

DrawList withoutHidden(const DrawList& list, const SolidParts& solidOf) {
  DrawList shown(list.size());
  Covers covers;
  std::vector<Edges> coversOfThisBatch;
  static constexpr Rect whole{0, 0, 1, 1};
  for (size_t index = list.size(); index-- > 0;) {
    const Batch& batch = list[index];
    shown[index].texture = batch.texture;
    shown[index].opaque = batch.opaque;
    std::vector<Vertex>& kept = shown[index].triangles;
    kept.reserve(batch.triangles.size());
    const std::span<const Rect> solid = batch.opaque ? std::span(&whole, 1) : solidOf(batch);
    coversOfThisBatch.clear();
    const std::span<const Vertex> triangles(batch.triangles);
    for (size_t first = 0; first < triangles.size();) {
      const std::optional<Quad> quad =
          first + 6 <= triangles.size() ? quadOf(triangles.subspan(first).first<6>()) : std::nullopt;
      if (!quad) {
        kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(first),
                    triangles.begin() + static_cast<std::ptrdiff_t>(first + 3));
        first += 3;
        continue;
      }
      if (const std::optional<std::vector<Edges>> pieces = covers.uncovered(quad->box)) {
        addPieces(*quad, *pieces, kept);
      } else {
        kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(first),
                    triangles.begin() + static_cast<std::ptrdiff_t>(first + 6));
      }
      if (quad->colour.a >= 1) {
        for (const Rect& part : solid) coversOfThisBatch.push_back(onTheQuad(*quad, part));
      }
      first += 6;
    }
    // A batch does not hide its own triangles, which may overlap.
    for (const Edges& cover : coversOfThisBatch) covers.add(cover);
  }
  return shown;
}

}  // namespace stage
