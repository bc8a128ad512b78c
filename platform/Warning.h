#pragma once

#include <functional>
#include <iostream>
#include <string>

namespace platform {

/// Told of what went wrong when the app can go on all the same.
using Warn = std::function<void(const std::string& message)>;

inline void printProblem(const std::string& message) { std::cerr << "quillora: " << message << '\n'; }

}  // namespace platform
