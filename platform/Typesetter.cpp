/*
 * Renders each line of a text as a white stencil, then paints the stencils in colour into one
 * block of pixels whose box is given in the stage's units. set() sizes the font for the resolution
 * and calls stencils() for the letters and, where the style has one, for the outline. Both fonts
 * are kept between calls and are resized in place, so calls must not overlap.
 */
#include "platform/Typesetter.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "stage/TextLines.h"

namespace platform {
namespace {

using stage::Align;
using stage::TextStyle;

/// The size a font opens at; each text sets its own.
constexpr int openingSize = 100;
constexpr int largestSize = 320;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

std::vector<Stencil> stencils(TTF_Font* font, const std::vector<std::string>& lines, int outline) {
  TTF_SetFontOutline(font, outline);
  std::vector<Stencil> result;
  result.reserve(lines.size());
  for (const std::string& line : lines) {
    result.emplace_back(Surface(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})));
  }
  TTF_SetFontOutline(font, 0);
  return result;
}

/// The fraction of a line that lies left of the origin.
float leftShare(Align align) {
  if (align == Align::centre) return 0.5F;
  return align == Align::left ? 0 : 1;
}

}  // namespace

Typesetter::Library::Library() {
  if (TTF_Init() != 0) throw sdlError("Cannot set text");
}

// The library and the byte strings are declared before the fonts in the class, so they are ready
// when the fonts open and are destroyed only after the fonts have closed.
Typesetter::Typesetter(const AppFolder& folder)
    : label_(open(folder.font("Quicksand-Bold.ttf"), labelBytes_)),
      title_(open(folder.font("LeckerliOne-Regular.ttf"), titleBytes_)) {}

Typesetter::Font Typesetter::open(const std::filesystem::path& file, std::string& bytes) {
  // From memory, since read from the file each glyph cost a seek and a read: a third of the time of setting a label.
  std::ifstream stream(file, std::ios::binary);
  if (stream.is_open()) bytes.assign(std::istreambuf_iterator<char>(stream), {});
  SDL_RWops* source = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 has SDL_ttf close the source, but the bytes behind it stay ours and must not change
  // while the font lives.
  Font font(source ? TTF_OpenFontRW(source, 1, openingSize) : nullptr);
  if (!font) throw stage::MissingAsset("Cannot read the font " + file.string());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

Pixels Typesetter::set(const std::string& text, const TextStyle& style, float pixelsPerUnit) {
  TTF_Font* font = (style.font == stage::Font::title ? title_ : label_).get();
  // Broken where the layout broke it, so that the lines drawn are the lines laid out.
  const std::vector<std::string> lines = stage::breakIntoLines(text, style);

  // A style size of 200 at 2 pixels per unit asks for 400 and is held to 320; unit is then 0.625,
  // so the text keeps its size on the stage and is only coarser.
  const int size = std::clamp(rounded(style.size * pixelsPerUnit), 1, largestSize);
  const float unit = style.size / static_cast<float>(size);
  const int outline = style.outline > 0 ? std::max(rounded(style.outline / unit), 1) : 0;
  TTF_SetFontSize(font, size);
  const std::vector<Stencil> letters = stencils(font, lines, 0);
  const std::vector<Stencil> outlines = outline > 0 ? stencils(font, lines, outline) : std::vector<Stencil>();

  int widest = 0;
  for (const Stencil& line : letters) widest = std::max(widest, line.width());
  const float lineHeight = stage::Text::lineHeight * static_cast<float>(size);
  const float share = leftShare(style.align);
  // At size 40 with an outline of 3 this is 3 + 6 + 2 = 11 pixels on each side.
  const int margin = outline + size / 6 + 2;
  const int width = widest + 2 * margin;
  const int height = rounded(lineHeight * static_cast<float>(lines.size())) + 2 * margin;
  const auto units = [unit](int pixels) { return static_cast<float>(pixels) * unit; };
  Pixels block(width, height,
               {-units(widest) * share - units(margin), -units(height) / 2, units(width), units(height)});

  const auto paint = [&](const std::vector<Stencil>& layer, int reach, stage::Colour colour) {
    for (size_t i = 0; i < layer.size(); ++i) {
      // The letters' width places both layers, and reach moves the outline back by its own
      // thickness, so that it sits evenly round them.
      const int left = rounded(static_cast<float>(widest - letters[i].width()) * share);
      const int top = rounded(lineHeight * (static_cast<float>(i) + 0.5F)) - TTF_FontHeight(font) / 2;
      block.paint(layer[i], margin + left - reach, margin + top - reach, colour);
    }
  };
  paint(outlines, outline, style.outlineColour);
  paint(letters, 0, style.colour);
  return block;
}

}  // namespace platform
