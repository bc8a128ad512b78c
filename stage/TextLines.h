#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/Text.h"

namespace stage {

/// How far a line of text reaches, in ems of its font, by the advances of the font's letters.
float widthInEms(std::string_view line, Font font);

/// The lines that a text is set in: one for each "\n", and, with a `wrapWidth`, as many words on each as fit it. The
/// layout and the typesetter both break text here, so what is laid out is what is drawn.
std::vector<std::string> breakIntoLines(const std::string& text, const TextStyle& style);

}  // namespace stage
