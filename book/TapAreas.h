#pragma once

#include "stage/Node.h"

namespace book {

/// The four undrawn targets over the recipes of the open spread. Each bears the name of its game, or none.
class TapAreas final : public stage::Node {
 public:
  TapAreas();

  /// The box around them all. The pages lie under it.
  static stage::Rect span();

  void nameAfter(int spread);
};

}  // namespace book
