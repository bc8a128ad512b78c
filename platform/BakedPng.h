#pragma once

#include <optional>
#include <string_view>

#include "platform/Pixels.h"

namespace platform {

/// The app's pictures are baked as PNG files of one kind: eight bits to each of red, green, blue and alpha, the rows
/// unfiltered and not interlaced. Such a file is inflated in one call into the memory that its pixels are then kept
/// in, in a third to a half of the time that a reader of every kind takes. Nothing for a file of any other kind, or
/// one that is damaged, which is then left to such a reader.
std::optional<Pixels> decodeBakedPng(std::string_view file, stage::Rect box);

}  // namespace platform
