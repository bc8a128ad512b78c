#pragma once

#include "kitchen/props/Appliance.h"

namespace shamrock {

/// A tall fridge, freezer above, whose door is the part "door"; the cake goes on its top shelf.
inline std::unique_ptr<kitchen::Appliance> tallFridge() {
  return std::make_unique<kitchen::Appliance>("ShamrockCake/tallFridge", kitchen::rgb(0x9fd8f0),
                                              kitchen::Appliance::Hinge::side);
}

}  // namespace shamrock
