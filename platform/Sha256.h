#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The SHA-256 digest of the bytes, in lowercase hexadecimal, as CMake's file(SHA256) writes it.
std::string sha256(std::string_view bytes);

}  // namespace platform
