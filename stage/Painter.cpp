/*
 * Turns a display tree into batches of clipped triangles. Going down the tree, it carries a state
 * of transform and colour and a stack of mask edges in stage space; each node puts back what it
 * changed before its siblings are painted. Nodes hand textures to `draw`, which works out the
 * edges that matter, cuts a convex outline along them and passes what is left to `emit`. The edges
 * must be pushed before the content that they cut. Halos are made by a second painter that starts
 * from an empty state, without the view as a mask.
 */
#include "stage/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "stage/Node.h"

namespace stage {
namespace {

// In stage units, since `pushMask` transforms the outline first: the band stays as thin however
// much the node is magnified.
constexpr float maskFeather = 0.7F;

/// The part of a convex outline on which `distance` is not negative, into `kept`.
template <class Distance>
void keepSide(const std::vector<Vertex>& outline, Distance distance, std::vector<Vertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vertex& from = outline[i];
    const Vertex& to = outline[(i + 1) % outline.size()];
    const float here = distance(from.position);
    const float there = distance(to.position);
    if (here >= 0) kept.push_back(from);
    if ((here >= 0) == (there >= 0)) continue;
    // The signs differ here, so the divisor is not zero. With 3 at one end and -1 at the other, t
    // is 3 / 4.
    const float t = here / (here - there);
    kept.push_back({blend(from.position, to.position, t), blend(from.uv, to.uv, t), blend(from.colour, to.colour, t)});
  }
}

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Compares areas only, so it holds just for outlines already cut to the view. The sum is signed by
// the winding, hence the `abs`, and the 1 taken off allows for rounding.
bool fillsView(const std::vector<Vertex>& outline) {
  float twiceTheArea = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point from = outline[i].position;
    const Point to = outline[(i + 1) % outline.size()].position;
    twiceTheArea += from.x * to.y - to.x * from.y;
  }
  return std::abs(twiceTheArea) / 2 >= view.width * view.height - 1;
}

}  // namespace

DrawList Painter::paint(const Node& root, Canvas& canvas) {
  Painter painter(canvas);
  // The view is the bottommost mask, so all that is drawn later is cut to it. `paintContent`
  // shrinks the stack only to the size it found, which leaves these edges in place.
  painter.pushMask(corners(view), 0);
  painter.visit(root);
  return std::move(painter.list_);
}

DrawList Painter::paintAhead(const Node& root, Canvas& canvas) {
  Painter painter(canvas, Mode::ahead);
  painter.pushMask(corners(view), 0);
  painter.seekAhead(root);
  return std::move(painter.list_);
}

void Painter::visit(const Node& node) {
  if (!node.visible || node.alpha <= 0 || (silhouette_ && node.decoration) || (node.ahead && !ahead_)) return;
  enter(node);
}

// Must be called while `state_` is still the parent's. An alpha above 1 counts as 1.
Painter::State Painter::within(const Node& node) const {
  return {state_.transform * node.toParent(), state_.colour * node.tint.faded(std::min(node.alpha, 1.0F))};
}

// Does not ask whether the node is visible: `visit` and `seekAhead` do that first. A transform
// that flattens everything leaves nothing to draw, so the whole branch is passed over.
void Painter::enter(const Node& node) {
  const State outer = std::exchange(state_, within(node));
  if (!state_.transform.flat()) {
    // A halo is made for where its node stands, which is not known ahead.
    if (node.glow && !silhouette_ && !ahead_) paintGlow(node);
    paintContent(node);
  }
  state_ = outer;
}

void Painter::seekAhead(const Node& node) {
  if (!node.visible || node.alpha <= 0) return;
  // From here the ordinary walk takes over, and in this mode `visit` lets nested `ahead` nodes
  // through as well.
  if (node.ahead) return enter(node);
  const State outer = std::exchange(state_, within(node));
  if (node.partsAhead) {
    paintEachPart(node);
  } else {
    for (const auto& child : node.children()) seekAhead(*child);
  }
  state_ = outer;
}

// Calls `paint` but not `paintWhole`, and goes to the children without `visit`, whose tests would
// leave the hidden ones out. The caller has already put the node's own state in place.
void Painter::paintEachPart(const Node& node) {
  if (state_.transform.flat()) return;
  node.paint(*this);
  for (const auto& child : node.children()) {
    const State outer = std::exchange(state_, within(*child));
    paintEachPart(*child);
    state_ = outer;
  }
}

void Painter::paintContent(const Node& node) {
  const size_t outerEdges = edges_.size();
  const size_t outerRims = rims_.size();
  // What is ahead is painted for the pictures it needs, which no mask changes, and cutting along a mask's many edges
  // is the slowest part of painting.
  if (node.scrollRect && !ahead_) pushMask(corners(*node.scrollRect), 0);
  if (node.mask && !ahead_) pushMask(*node.mask, maskFeather);
  // A silhouette leaves decorations out, and a faded node fades each of its children on its own.
  const size_t inOne = silhouette_ || state_.colour.a < 1 ? 0 : node.paintWhole(*this);
  if (inOne == 0) node.paint(*this);
  const auto& children = node.children();
  // The first `inOne` children are already in the picture. If `paintWhole` told 3 of 5, `paint` is
  // left out and only children 3 and 4 are visited.
  for (size_t child = inOne; child < children.size(); ++child) visit(*children[child]);
  // Edges refer to rims by index, so both stacks go back to their earlier sizes together.
  edges_.resize(outerEdges);
  rims_.resize(outerRims);
}

void Painter::paintGlow(const Node& node) {
  // In the node's own space, so that the canvas can keep one halo for a node that moves.
  Painter silhouette(canvas_, Mode::silhouette);
  // `paintContent` rather than `enter`, which would apply the node's own transform and could paint
  // its glow again.
  silhouette.paintContent(node);
  if (silhouette.list_.empty()) return;
  const Texture halo = canvas_.glow(silhouette.list_, *node.glow, node);
  if (halo.box.width <= 0 || halo.box.height <= 0) return;
  const Colour colour = state_.colour;
  // The halo takes the glow's colour and only the alpha of the node. The node's colour is put back
  // below for the content, which is painted over the halo.
  state_.colour = node.glow->colour.faded(colour.a);
  draw(halo);
  state_.colour = colour;
}

void Painter::pushMask(const Polygon& outline, float feather) {
  const Polygon onStage = state_.transform(outline);
  const float area = signedArea(onStage);
  // An outline without area shows nothing: with a zero normal and an offset of -1, the distance is
  // -1 everywhere, so every texture is cut away.
  if (area == 0) return edges_.push_back({{}, -1, 0});
  const size_t first = edges_.size();
  Polygon corners;
  std::vector<Point> normals;
  for (size_t i = 0; i < onStage.size(); ++i) {
    const Point along = onStage[(i + 1) % onStage.size()] - onStage[i];
    // A side without length has no normal. Skipping it here keeps `corners`, `normals` and the new
    // edges in step, which the numbering of sides below relies on.
    if (along.length() == 0) continue;
    // The sign of the area turns the normal inwards whichever way the outline winds.
    const Point normal = Point{-along.y, along.x} * ((area > 0 ? 1.0F : -1.0F) / along.length());
    // The band straddles the outline: with a feather of 0.7 the distance is 0.35 on the line
    // itself, 0 at 0.35 outside it and 0.7 at 0.35 inside.
    edges_.push_back({normal, feather / 2 - normal.x * onStage[i].x - normal.y * onStage[i].y, feather});
    if (feather == 0) continue;
    corners.push_back(onStage[i]);
    normals.push_back(normal);
  }
  if (feather == 0) return;
  std::optional<MaskRim> rim = MaskRim::around(corners, normals, feather);
  // Without a rim the edges keep `noRim`, and `clip` cuts their bands one by one.
  if (!rim) return;
  for (size_t side = 0; side < corners.size(); ++side) {
    edges_[first + side].rim = rims_.size();
    edges_[first + side].side = side;
  }
  rims_.push_back(std::move(*rim));
}

// A silhouette is painted in its node's own space, where the view means nothing.
bool Painter::inView(const Rect& box) const { return silhouette_ || state_.transform(box).overlaps(view); }

void Painter::draw(const Texture& texture) {
  // An edge that the whole texture lies within cuts none of its parts, and most parts of most textures lie within
  // every edge.
  const std::array<Point, 4> box{state_.transform(texture.box.at(0, 0)), state_.transform(texture.box.at(1, 0)),
                                 state_.transform(texture.box.at(1, 1)), state_.transform(texture.box.at(0, 1))};
  std::vector<size_t>& crossing = buffersAt(0).edges;
  crossing.clear();
  for (size_t index = 0; index < edges_.size(); ++index) {
    const Edge& edge = edges_[index];
    // The distance is linear and the box a parallelogram, so its four corners speak for all of it.
    if (std::ranges::all_of(box, [&](Point corner) { return edge.distance(corner) < 0; })) return;
    if (!std::ranges::all_of(box, [&](Point corner) { return edge.distance(corner) >= edge.feather; })) {
      crossing.push_back(index);
    }
  }
  const std::optional<size_t> rim = rimCrossedAlone(crossing);
  const Rect whole{0, 0, 1, 1};
  for (const Rect& part : texture.drawn.empty() ? std::span(&whole, 1) : texture.drawn) {
    std::vector<Vertex>& quad = buffersAt(0).outline;
    quad.clear();
    // The same fractions serve as texture coordinates and as the place within the texture's box.
    for (const Point uv : {part.at(0, 0), part.at(1, 0), part.at(1, 1), part.at(0, 1)}) {
      quad.push_back({state_.transform(texture.box.at(uv.x, uv.y)), uv, state_.colour});
    }
    if (rim) {
      clipThroughRim(texture, quad, crossing, *rim);
    } else {
      clip(texture, quad, crossing, 0);
    }
  }
}

// Null too where no feathered edge is crossed; `clip` then does the work alone.
std::optional<size_t> Painter::rimCrossedAlone(std::span<const size_t> edges) const {
  std::optional<size_t> rim;
  for (const size_t index : edges) {
    const Edge& edge = edges_[index];
    if (edge.feather == 0) continue;
    if (edge.rim == noRim || (rim && *rim != edge.rim)) return std::nullopt;
    rim = edge.rim;
  }
  return rim;
}

void Painter::clipThroughRim(const Texture& texture, const std::vector<Vertex>& quad, std::span<const size_t> edges,
                             size_t rim) {
  // Where a point lies across and down the quad, whose texture coordinates follow from that.
  const Point origin = quad[0].position;
  const Point across = quad[1].position - origin;
  const Point down = quad[3].position - origin;
  const float area = cross(across, down);
  if (area == 0) return;
  const auto within = [&](Point point) {
    const Point from = point - origin;
    // Solves `from = across * x + down * y`. With across (10, 0), down (0, 5) and from (4, 1), the
    // area is 50 and the place is (0.4, 0.2).
    return Point{cross(from, down) / area, cross(across, from) / area};
  };
  const Point uvAcross = quad[1].uv - quad[0].uv;
  const Point uvDown = quad[3].uv - quad[0].uv;
  const auto textureAt = [&](Point point) {
    const Point place = within(point);
    return quad[0].uv + uvAcross * place.x + uvDown * place.y;
  };
  const Rect box = boxAround({quad[0].position, quad[1].position, quad[2].position, quad[3].position});

  hardEdges_.clear();
  for (const size_t index : edges) {
    if (edges_[index].feather == 0) hardEdges_.push_back(index);
  }
  Buffers& buffers = buffersAt(1);
  for (const size_t index : edges) {
    const Edge& edge = edges_[index];
    if (edge.rim != rim) continue;
    const MaskRim::Piece& piece = rims_[rim].pieces[edge.side];
    if (!piece.box.overlaps(box)) continue;
    buffers.outline.clear();
    for (size_t corner = 0; corner < piece.corners.size(); ++corner) {
      const Point point = piece.corners[corner];
      // The first two corners of a piece are its clear outer side, the others its solid inner one;
      // blending between them makes the fade.
      buffers.outline.push_back({point, textureAt(point), quad[0].colour.faded(corner < 2 ? 0.0F : 1.0F)});
    }
    // Four cuts, one for each side of the quad, pass the piece to and fro between two buffers.
    // Their number is even, so the result ends in `outline`.
    keepSide(
        buffers.outline, [&](Point point) { return within(point).x; }, buffers.cut);
    keepSide(
        buffers.cut, [&](Point point) { return 1 - within(point).x; }, buffers.outline);
    keepSide(
        buffers.outline, [&](Point point) { return within(point).y; }, buffers.cut);
    keepSide(
        buffers.cut, [&](Point point) { return 1 - within(point).y; }, buffers.outline);
    clip(texture, buffers.outline, hardEdges_, 1);
  }
  // What is left is the solid part: the quad cut to where each crossed side of the rim has reached
  // its full feather.
  buffers.outline = quad;
  for (const size_t index : edges) {
    const Edge edge = edges_[index];
    if (edge.rim != rim) continue;
    keepSide(
        buffers.outline, [edge](Point point) { return edge.distance(point) - edge.feather; }, buffers.cut);
    buffers.outline.swap(buffers.cut);
  }
  clip(texture, buffers.outline, hardEdges_, 1);
}

// The outline comes in the node's own space. No edges are sorted out beforehand, as `clip` passes
// over those that cut nothing.
void Painter::draw(const Texture& texture, std::vector<Vertex> outline) {
  for (Vertex& vertex : outline) {
    vertex.position = state_.transform(vertex.position);
    vertex.colour = vertex.colour * state_.colour;
  }
  std::vector<size_t>& all = buffersAt(0).edges;
  all.resize(edges_.size());
  for (size_t index = 0; index < all.size(); ++index) all[index] = index;
  clip(texture, outline, all, 0);
}

Painter::Buffers& Painter::buffersAt(size_t depth) {
  while (buffers_.size() <= depth) buffers_.emplace_back();
  return buffers_[depth];
}

void Painter::clip(const Texture& texture, std::vector<Vertex>& outline, std::span<const size_t> edges, size_t depth) {
  for (size_t at = 0; at < edges.size() && outline.size() >= 3; ++at) {
    const Edge edge = edges_[edges[at]];
    const auto solid = [edge](Point point) { return edge.distance(point) - edge.feather; };
    if (std::ranges::all_of(outline, [&](const Vertex& vertex) { return solid(vertex.position) >= 0; })) continue;
    Buffers& buffers = buffersAt(depth + 1);
    if (edge.feather > 0) {
      // The renderer does not smooth edges, so a thin band along the cut fades out.
      keepSide(
          outline, [edge](Point point) { return edge.distance(point); }, buffers.cut);
      keepSide(
          buffers.cut, [&](Point point) { return -solid(point); }, buffers.outline);
      for (Vertex& vertex : buffers.outline) {
        // Halfway through the band, at a distance of 0.35 of 0.7, half the alpha is left.
        vertex.colour.a *= std::clamp(edge.distance(vertex.position) / edge.feather, 0.0F, 1.0F);
      }
      // The band has met the earlier edges already, so only those after this one remain.
      clip(texture, buffers.outline, edges.subspan(at + 1), depth + 1);
    }
    keepSide(outline, solid, buffers.cut);
    outline.swap(buffers.cut);
  }
  if (outline.size() >= 3) emit(texture, outline);
}

void Painter::emit(const Texture& texture, const std::vector<Vertex>& outline) {
  const bool opaque =
      texture.opaque && std::ranges::all_of(outline, [](const Vertex& vertex) { return vertex.colour.a >= 1; });
  // An opaque outline over the whole view hides all that was drawn before. A silhouette's
  // coordinates are not the stage's, so the test does not apply to it.
  if (opaque && !silhouette_ && fillsView(outline)) list_.clear();
  // Only the last batch can be added to, since joining an earlier one would change what lies over
  // what.
  if (list_.empty() || list_.back().texture != texture.id || list_.back().opaque != opaque) {
    list_.push_back({texture.id, opaque, {}});
  }
  std::vector<Vertex>& triangles = list_.back().triangles;
  // Most batches are a quad or two, which take one allocation this way and four growing a vertex at a time.
  const size_t needed = triangles.size() + 3 * (outline.size() - 2);
  if (needed > triangles.capacity()) triangles.reserve(std::max(needed, 2 * triangles.capacity()));
  // A fan from the first vertex, which needs a convex outline: a quad gives 2 triangles, 6
  // vertices.
  for (size_t i = 2; i < outline.size(); ++i) {
    for (Vertex vertex : {outline[0], outline[i - 1], outline[i]}) {
      vertex.uv = {std::clamp(vertex.uv.x, 0.0F, 1.0F), std::clamp(vertex.uv.y, 0.0F, 1.0F)};
      triangles.push_back(vertex);
    }
  }
}

}  // namespace stage
