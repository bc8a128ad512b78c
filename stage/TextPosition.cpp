/*
 * Counts the line breaks before the offset: offset 4 in "ab\ncd" gives "2:2".
 */
#include "stage/TextPosition.h"

#include <algorithm>

namespace stage {

std::string lineAndColumn(std::string_view text, std::ptrdiff_t offset) {
  const std::string_view before = text.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  // Without a line break, npos + 1 wraps to 0, the start of the text.
  const size_t lineStart = before.rfind('\n') + 1;
  return std::to_string(std::ranges::count(before, '\n') + 1) + ":" + std::to_string(before.size() - lineStart + 1);
}

}  // namespace stage
