#pragma once

#include "stage/Node.h"

namespace book {

/// Shown on the first run: a hand that pulls at the cover's corner, over and over. The pointer passes through it.
class Hint final : public stage::Node {
 public:
  Hint();
};

}  // namespace book
