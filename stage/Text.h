#pragma once

#include <string>

#include "stage/Node.h"

namespace stage {

/// Quicksand Bold, and Leckerli One for titles.
enum class Font { label, title };
enum class Align { left, centre, right };

struct TextStyle {
  Font font = Font::label;
  /// The height of an em, in stage units.
  float size = 18;
  Colour colour = palette::cocoa;
  /// Which side of the text lies at the origin.
  Align align = Align::centre;
  /// Lines break at "\n" and, if this is not 0, between words so as to fit this width.
  float wrapWidth = 0;
  /// How far an outline reaches beyond the letters.
  float outline = 0;
  Colour outlineColour = palette::cocoa;

  bool operator==(const TextStyle&) const = default;
};

/// A text field. Its origin lies halfway up its block of lines.
class Text final : public Node {
 public:
  static constexpr float lineHeight = 1.25F;

  explicit Text(std::string text, TextStyle style = {}, Point at = {});

  std::string text;
  TextStyle style;

  void paint(Painter& painter) const override;

 private:
  /// From the fonts' advances, since logic runs without fonts; the kerning of pairs is left out.
  Rect ownBox() const override;
  bool isArtwork() const override { return true; }
};

}  // namespace stage
