#pragma once

#include "kitchen/props/Vessel.h"

namespace kitchen {

/// It starts flat; it is opened, filled like any vessel, and tied. Its origin is the tip of its nozzle.
class PipingBag final : public Vessel {
 public:
  PipingBag() : Vessel("props/pipingBag") {}

  void setLevel(float level) override;
  void setFood(Food food) override;

  // Both run from 0 to 1.
  void setOpened(float opened);
  void setTied(float tied);
};

}  // namespace kitchen
