/*
 * A fill goes to the painter as a bare box without asking the canvas, while a bitmap asks for its
 * texture only when in view.
 */
#include "stage/Shapes.h"

#include "stage/Painter.h"

namespace stage {

void Fill::paint(Painter& painter) const {
  if (!area.empty()) painter.draw({.id = 0, .box = area, .opaque = true});
}

void Bitmap::paint(Painter& painter) const {
  if (painter.inView(ownBox())) painter.draw(painter.canvas().image(image_, painter.magnification()));
}

Rect Bitmap::ownBox() const {
  return {0, 0, static_cast<float>(image_->width()), static_cast<float>(image_->height())};
}

}  // namespace stage
