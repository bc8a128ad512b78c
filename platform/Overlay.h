#pragma once

#include "stage/Stage.h"

namespace platform {

/// What the system shows over the app, lowest first. The app itself lies at depth 0.
enum class Overlay { banner = 1000, fullScreenAdvert, notice };

inline stage::Node& addOverlay(Overlay layer, std::string name) {
  return stage::current().root().add(std::make_unique<stage::Node>(std::move(name)), static_cast<int>(layer));
}

}  // namespace platform
