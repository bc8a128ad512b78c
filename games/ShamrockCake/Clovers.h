#pragma once

#include "kitchen/props/Cake.h"

/// The four candy clovers, which are piped in level 3 and set on the cake in level 4.
namespace shamrock {

constexpr const char* cloverPicture = "ShamrockCake/clover";

/// With the spots `phit1` to `phit4`.
std::unique_ptr<kitchen::Thing> trayToPipeOn();
/// With the clovers `phit1` to `phit4`.
std::unique_ptr<kitchen::Thing> trayOfClovers();
/// The spots `phit11` to `phit44`, from left to right.
void addCloverSpots(kitchen::Cake& cake);

}  // namespace shamrock
