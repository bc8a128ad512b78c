/*
 * Decodes UTF-8 strictly, one sequence at a time, both to check a text and to make it fit to show
 * on one line. Both walks step by the length that the decoder reports, and a length of 0 marks
 * bytes that are not valid.
 */
#include "platform/Printable.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

/// The length of the whole UTF-8 sequence at the start of `text`, and its code point; 0 for a byte that starts none.
struct Sequence {
  size_t length = 0;
  std::uint32_t codePoint = 0;
};

// The text must not be empty, since its first byte is read unchecked.
Sequence sequenceAt(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  size_t length = 0;
  std::uint32_t codePoint = 0;
  // The smallest code point that needs this length. The bytes C0 AF would decode to 0x2F, which
  // fits in one byte, so they are refused.
  std::uint32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < least || surrogate || codePoint > 0x10FFFF) return {};
  return {length, codePoint};
}

bool isControl(std::uint32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

void appendEscaped(std::string& line, unsigned char byte) {
  constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  switch (byte) {
    case '\n':
      line += "\\n";
      return;
    case '\t':
      line += "\\t";
      return;
    case '\r':
      line += "\\r";
      return;
    case '\\':
      line += "\\\\";
      return;
    default:
      line += {'\\', 'x', digits.at(byte >> 4), digits.at(byte & 0xF)};
  }
}

}  // namespace

bool isUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const Sequence sequence = sequenceAt(text.substr(at));
    if (sequence.length == 0) return false;
    at += sequence.length;
  }
  return true;
}

std::string printable(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Sequence sequence = sequenceAt(text.substr(at));
    // A bad byte is passed over alone, so decoding picks up again at the very next one.
    const size_t length = std::max<size_t>(sequence.length, 1);
    // The backslash is escaped too, so that one in the text cannot be mistaken for an escape made
    // here. A control of two bytes has both written out: U+0085 becomes \xC2\x85.
    if (sequence.length == 0 || isControl(sequence.codePoint) || text[at] == '\\') {
      for (size_t i = 0; i < length; ++i) appendEscaped(line, static_cast<unsigned char>(text[at + i]));
    } else {
      line += text.substr(at, length);
    }
    at += length;
  }
  return line;
}

}  // namespace platform
