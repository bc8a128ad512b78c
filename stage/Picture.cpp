#include "stage/Picture.h"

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

}  // namespace stage
