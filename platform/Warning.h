#pragma once

#include <functional>
#include <iostream>
#include <string>

#include "platform/Printable.h"

namespace platform {

/// Told of what went wrong when the app can go on all the same.
using Warn = std::function<void(const std::string& message)>;

/// On one line of standard error, whatever the message quotes.
inline void printProblem(const std::string& message) { std::cerr << "quillora: " << printable(message) << '\n'; }

}  // namespace platform
