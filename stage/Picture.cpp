#include "stage/Picture.h"

#include <algorithm>
#include <typeinfo>

#include "stage/Painter.h"
#include "stage/Stage.h"

namespace stage {

Sprite::Sprite(const SpriteInfo& info) : Node(info.layer), info_(info) {
  visible = !info.hidden;
  tint = info.colour;
  decoration = info.layer == "shadow";
}

void Sprite::paint(Painter& painter) const {
  if (painter.inView(info_.box)) painter.draw(painter.canvas().sprite(info_, painter.magnification()));
}

bool Sprite::asBaked() const {
  return x == 0 && y == 0 && scaleX == 1 && scaleY == 1 && rotation == 0 && alpha == 1 && visible == !info_.hidden &&
         tint == info_.colour && !glow && !mask && !scrollRect && children().empty();
}

Picture::Picture(std::string_view picture, Point at) : info_(current().manifest().picture(picture)) {
  moveTo(at);
  for (const SpriteInfo& sprite : info_.layers) add<Sprite>(sprite);
}

Picture& Picture::colour(std::string_view slot, Colour colour) {
  for (const SpriteInfo& sprite : info_.layers) {
    if (sprite.slot == slot) layer(sprite.layer).tint = colour;
  }
  return *this;
}

size_t Picture::paintWhole(Painter& painter) const { return paintAsBaked(painter, children(), info_); }

namespace {

using Layers = std::vector<SpriteInfo>::const_iterator;

/// Moved, turned, shown and coloured just as its parent is.
bool placedAsItsParent(const Node& node) {
  return node.x == 0 && node.y == 0 && node.scaleX == 1 && node.scaleY == 1 && node.rotation == 0 && node.alpha == 1 &&
         node.tint == Colour{} && !node.glow && !node.mask && !node.scrollRect;
}

void skipHidden(Layers& next, Layers end) {
  while (next != end && next->hidden) ++next;
}

/// Whether the node shows nothing but the next layers, as they were baked. Moves past those.
bool showsNextLayers(const Node& node, Layers& next, Layers end) {
  if (!node.visible) return true;
  // A plain node draws nothing of its own, and may group layers.
  if (typeid(node) == typeid(Node)) {
    if (node.children().empty()) return true;
    return placedAsItsParent(node) &&
           std::ranges::all_of(node.children(), [&](const auto& child) { return showsNextLayers(*child, next, end); });
  }
  skipHidden(next, end);
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (!sprite || next == end || &sprite->info() != &*next || !sprite->asBaked()) return false;
  ++next;
  return true;
}

}  // namespace

std::optional<size_t> nodesAsBaked(const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info) {
  auto next = info.layers.begin();
  const auto allShown = [&] {
    skipHidden(next, info.layers.end());
    return next == info.layers.end();
  };
  for (size_t shown = 0; shown < nodes.size(); ++shown) {
    if (allShown()) return shown;
    if (!showsNextLayers(*nodes[shown], next, info.layers.end())) return std::nullopt;
  }
  if (allShown()) return nodes.size();
  return std::nullopt;
}

size_t paintAsBaked(Painter& painter, const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info) {
  if (!info.atRest) return 0;
  const std::optional<size_t> shown = nodesAsBaked(nodes, info);
  if (!shown || *shown == 0) return 0;
  const SpriteInfo& whole = *info.atRest;
  if (painter.inView(whole.box)) painter.draw(painter.canvas().sprite(whole, painter.magnification()));
  return *shown;
}

}  // namespace stage
