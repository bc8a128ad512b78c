/*
 * A text is measured from its letters' widths, and the canvas is asked for its texture only when
 * that box comes near the view.
 */
#include "stage/Text.h"

#include <algorithm>

#include "stage/Painter.h"
#include "stage/TextLines.h"

namespace stage {

Text::Text(std::string text, TextStyle style, Point at) : text(std::move(text)), style(style) { moveTo(at); }

void Text::paint(Painter& painter) const {
  if (text.empty() || !painter.inView(ownBox().grown(style.size))) return;
  painter.draw(painter.canvas().text(text, style, painter.magnification()));
}

Rect Text::ownBox() const {
  const std::vector<std::string> lines = breakIntoLines(text, style);
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, widthInEms(line, style.font) * style.size);
  // An empty text keeps the height of one line: 22.5 units at size 18.
  const auto count = static_cast<float>(std::max<size_t>(lines.size(), 1));
  Rect box = Rect::around({}, width, count * lineHeight * style.size);
  // A right-aligned text 100 wide runs from -100 to 0.
  if (style.align != Align::centre) box.x = style.align == Align::left ? 0 : -width;
  return box;
}

}  // namespace stage
