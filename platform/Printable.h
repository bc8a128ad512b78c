#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether the bytes are whole UTF-8: no stray, cut-short or overlong sequence, no surrogate and nothing beyond
/// U+10FFFF.
bool isUtf8(std::string_view text);

/// The text as one line that a terminal shows as it is: control characters (a newline, an escape, and those of
/// U+0080 to U+009F), bytes that are not UTF-8 and backslashes are written as \n, \t, \r, \\ or \xHH, byte for byte.
/// What came from a file or a command line can then neither forge a line of the app's own nor drive the terminal.
std::string printable(std::string_view text);

}  // namespace platform
