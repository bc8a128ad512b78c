/*
 * Lines are filled word by word and measured as they grow: nextLetter decodes a letter, widthOf
 * looks up its width and widthInEms adds them up. Widths are in ems, so they are multiplied by the
 * size before they meet wrapWidth.
 */
#include "stage/TextLines.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "stage/LetterWidths.h"

namespace stage {
namespace {

/// For a letter that neither font table holds: about the width of a lower-case one.
constexpr float usualWidth = 0.58F;

/// The next letter of UTF-8 text, and moves past it; a broken sequence reads as one unknown letter a byte.
char32_t nextLetter(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // A sequence cut off by the end of the text counts as broken too. Moving on by one byte keeps
  // the caller's loop going.
  if (length == 0 || at + length > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload: for C3 A9 it leaves 3, and the next byte's 0x29 makes
  // that 0xE9.
  char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) letter = (letter << 6) | (byte(at + i) & 0x3F);
  at += length;
  return letter;
}

float widthOf(char32_t letter, Font font) {
  const bool title = font == Font::title;
  if (letter >= U' ' && letter <= U'~') return (title ? letters::titleAscii : letters::labelAscii)[letter - U' '];
  const auto* known = std::ranges::find(letters::otherLetters, letter);
  if (known == std::end(letters::otherLetters)) return usualWidth;
  // The width tables run parallel to otherLetters, so their orders must match.
  return (title ? letters::titleOthers : letters::labelOthers)[known - std::begin(letters::otherLetters)];
}

}  // namespace

float widthInEms(std::string_view line, Font font) {
  float width = 0;
  for (size_t at = 0; at < line.size();) width += widthOf(nextLetter(line, at), font);
  return width;
}

std::vector<std::string> breakIntoLines(const std::string& text, const TextStyle& style) {
  const auto fits = [&](const std::string& line) {
    return widthInEms(line, style.font) * style.size <= style.wrapWidth;
  };
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (style.wrapWidth <= 0) {
      lines.push_back(paragraph);
      continue;
    }
    // An empty paragraph keeps this empty line. Reading by words also drops extra spaces, which
    // unwrapped text keeps.
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
      if (lines.back().empty()) {
        // The first word is taken unmeasured, so one wider than wrapWidth gets a line of its own
        // and is not split.
        lines.back() = word;
      } else if (fits(lines.back() + ' ' + word)) {
        lines.back() += ' ' + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

}  // namespace stage
