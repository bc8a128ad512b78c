#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

/// Where the byte at `offset` lies in the text, as "line:column", both from 1, as an editor shows it.
std::string lineAndColumn(std::string_view text, std::ptrdiff_t offset);

}  // namespace stage
