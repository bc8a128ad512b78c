#pragma once

#include <array>
#include <string_view>

namespace meter {

/// What a recording in assets/sound/ogg/ is for, as the sound tables use it.
struct Listed {
  std::string_view name;
  bool tune;
  /// A table loops it, so its end must flow into its start.
  bool loops;
};

inline constexpr std::array catalogue{
    Listed{"title", true, true},
    Listed{"book", true, true},
    Listed{"welcome", true, true},
    Listed{"win", true, true},
    Listed{"winOnce", true, false},
    Listed{"shamrock", true, true},
    Listed{"banana", true, true},
    Listed{"strawberry", true, true},
    Listed{"easter", true, true},
    Listed{"apple", true, true},
    Listed{"kite", true, true},
    Listed{"peanut", true, true},
    Listed{"flower", true, true},
    Listed{"darkchocolate", true, true},
    Listed{"cupcakes", true, true},
    Listed{"pumpkin", true, true},
    Listed{"brownies", true, true},
    Listed{"candy", true, true},
    Listed{"redvelvet", true, true},
    Listed{"blueberry", true, true},
    Listed{"lemon", true, true},
    Listed{"pizza", true, true},
    Listed{"cakepops", true, true},
    Listed{"meatloaf", true, true},
    Listed{"cookie", true, true},
    Listed{"click", false, false},
    Listed{"page", false, false},
    Listed{"popup", false, false},
    Listed{"right", false, false},
    Listed{"wrong", false, false},
    Listed{"score", false, false},
    Listed{"cut", false, false},
    // One table loops it, as a crack a second: there its silence is the pause between cracks.
    Listed{"eggCrack", false, false},
    Listed{"clockRing", false, false},
    Listed{"clockTick", false, true},
    Listed{"fry", false, true},
    Listed{"mixer", false, true},
    Listed{"mixing", false, true},
    Listed{"water", false, true},
    Listed{"door", false, false},
    Listed{"spray", false, false},
};

}  // namespace meter
