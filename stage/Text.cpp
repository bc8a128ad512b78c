#include "stage/Text.h"

#include <algorithm>

#include "stage/Painter.h"

namespace stage {
namespace {

float widthInEms(char letter) {
  const auto among = [letter](std::string_view letters) { return letters.find(letter) != std::string_view::npos; };
  if (among(" iljI.,:;'!")) return 0.27F;
  if (among("frt1")) return 0.41F;
  if (among("mwMW")) return 0.86F;
  return letter >= 'A' && letter <= 'Z' ? 0.67F : 0.58F;
}

}  // namespace

Text::Text(std::string text, TextStyle style, Point at) : text(std::move(text)), style(style) { moveTo(at); }

void Text::paint(Painter& painter) const {
  if (text.empty() || !painter.inView(ownBox().grown(style.size))) return;
  painter.draw(painter.canvas().text(text, style, painter.magnification()));
}

Rect Text::ownBox() const {
  float width = 0;
  float line = 0;
  float lines = 1;
  for (const char letter : text) {
    const float advance = widthInEms(letter) * style.size;
    if (letter == '\n' || (style.wrapWidth > 0 && line + advance > style.wrapWidth)) {
      line = 0;
      ++lines;
    }
    if (letter != '\n') line += advance;
    width = std::max(width, line);
  }
  Rect box = Rect::around({}, width, lines * lineHeight * style.size);
  if (style.align != Align::centre) box.x = style.align == Align::left ? 0 : -width;
  return box;
}

}  // namespace stage
