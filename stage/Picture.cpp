#include "stage/Picture.h"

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

bool Picture::paintWhole(Painter& painter) const { return paintAsBaked(painter, children(), info_); }

bool showAsBaked(const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info) {
  auto next = info.layers.begin();
  const auto skipHidden = [&] {
    while (next != info.layers.end() && next->hidden) ++next;
  };
  for (const auto& held : nodes) {
    const Node& node = *held;
    // A plain node draws nothing of its own.
    if (!node.visible || (typeid(node) == typeid(Node) && node.children().empty())) continue;
    skipHidden();
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || next == info.layers.end() || &sprite->info() != &*next || !sprite->asBaked()) return false;
    ++next;
  }
  skipHidden();
  return next == info.layers.end();
}

bool paintAsBaked(Painter& painter, const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info) {
  if (!info.atRest || !showAsBaked(nodes, info)) return false;
  const SpriteInfo& whole = *info.atRest;
  if (painter.inView(whole.box)) painter.draw(painter.canvas().sprite(whole, painter.magnification()));
  return true;
}

}  // namespace stage
