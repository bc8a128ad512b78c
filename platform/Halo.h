#pragma once

#include "platform/Pixels.h"
#include "stage/Node.h"

namespace platform {

/// Turns a silhouette into its white halo, which reaches `blurX` and `blurY` units beyond it.
void blurIntoHalo(Pixels& silhouette, const stage::Glow& glow);

}  // namespace platform
