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

bool Sprite::asBaked(bool shown) const {
  return x == 0 && y == 0 && scaleX == 1 && scaleY == 1 && rotation == 0 && alpha == 1 &&
         visible == (!info_.hidden || shown) && tint == info_.colour && !glow && !mask && !scrollRect &&
         children().empty();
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

/// The layers that the nodes are to show, in order.
struct Expected {
  Layers next;
  Layers end;
  /// A hidden layer that is to show as well.
  std::string_view alsoShown;

  void skipHidden() {
    while (next != end && next->hidden && next->layer != alsoShown) ++next;
  }
};

/// Whether the node shows nothing but the next layers, as they were baked. Moves past those.
bool showsNextLayers(const Node& node, Expected& expected) {
  if (!node.visible) return true;
  // A plain node draws nothing of its own, and may group layers.
  if (typeid(node) == typeid(Node)) {
    if (node.children().empty()) return true;
    return placedAsItsParent(node) &&
           std::ranges::all_of(node.children(), [&](const auto& child) { return showsNextLayers(*child, expected); });
  }
  expected.skipHidden();
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (!sprite || expected.next == expected.end || &sprite->info() != &*expected.next ||
      !sprite->asBaked(expected.next->hidden)) {
    return false;
  }
  ++expected.next;
  return true;
}

}  // namespace

std::optional<size_t> nodesAsBaked(const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info,
                                   std::string_view alsoShown) {
  Expected expected{info.layers.begin(), info.layers.end(), alsoShown};
  const auto allShown = [&] {
    expected.skipHidden();
    return expected.next == expected.end;
  };
  for (size_t shown = 0; shown < nodes.size(); ++shown) {
    if (allShown()) return shown;
    if (!showsNextLayers(*nodes[shown], expected)) return std::nullopt;
  }
  if (allShown()) return nodes.size();
  return std::nullopt;
}

size_t paintAsBaked(Painter& painter, const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info) {
  if (!info.atRest) return 0;
  const SpriteInfo* whole = &*info.atRest;
  size_t shown = nodesAsBaked(nodes, info).value_or(0);
  // A hidden layer that shows above the others is drawn over the picture at rest too, but one more sprite.
  for (const SpriteInfo& with : info.atRestWith) {
    const size_t withIt = nodesAsBaked(nodes, info, with.layer).value_or(0);
    if (withIt > shown) {
      whole = &with;
      shown = withIt;
    }
  }
  if (shown == 0) return 0;
  if (painter.inView(whole->box)) painter.draw(painter.canvas().sprite(*whole, painter.magnification()));
  return shown;
}

}  // namespace stage
