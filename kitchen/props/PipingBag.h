#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// It starts flat; it is opened, filled with any colour and tied. Its origin is the tip of its nozzle.
class PipingBag final : public Thing {
 public:
  PipingBag() : Thing("props/pipingBag") {}

  // Each runs from 0 to 1.
  void setOpened(float opened);
  void setFilled(float filled, Colour filling);
  void setTied(float tied);
};

}  // namespace kitchen
