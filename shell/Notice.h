#pragma once

#include <string>

#include "stage/Node.h"

namespace shell {

/// Says what went wrong, on standard error and on a card that slides in and leaves by itself. The pointer passes
/// through it, so the screen beneath stays live.
class Notice final : public stage::Node {
 public:
  explicit Notice(const std::string& message);
};

}  // namespace shell
