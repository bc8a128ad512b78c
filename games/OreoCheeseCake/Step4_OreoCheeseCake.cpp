#include "games/OreoCheeseCake/Step4_OreoCheeseCake.h"

#include "games/OreoCheeseCake/Props.h"
#include "games/OreoCheeseCake/Rules.h"
#include "kitchen/actions/FreeSpots.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace oreo {

using namespace kitchen;

namespace {

/// Chooses one of a set and brings it to a free liner, four times: the first set of each phase is fresh.
void setOneInEach(Level& level, int firstFrame, int firstHint, const Choice& items, const std::string& copy,
                  const std::array<const char*, 4>& sentences, const Move& move) {
  const Choice liners = freeSpots("tray", 4);
  for (int index = 0; index < 4; ++index) {
    level.take(firstFrame + 2 * index, items, copy)
        .goesOn(playOn())
        .hint(firstHint + index, sentences.at(static_cast<size_t>(index)))
        .to(liners)
        .staysInHand()
        .lit()
        .then(move);
  }
}

}  // namespace

Step4_OreoCheeseCake::Step4_OreoCheeseCake()
    : Level("Step4_OreoCheeseCake",
            levelRules({.seconds = 90, .ticksPerSecond = 31, .endDelay = 31, .bonusFactor = 29, .glow = glowYellow})) {
  // The muffins stand in one row, so that each is a finger wide and none hides another, as large as in the tin.
  place("plate", plateOf(muffinPicture, "t", 4, 0.9F, 4, 55), {128, 440, 1.0F});
  place("tray", linerTray(4), {378, 446});
  auto bag = props::pipingBag();
  bag->fill(whipped(props::milkWhite), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  // The bag waits at the back, so that the panda cookies can stand in one row, each a finger wide and apart.
  place("glass", props::bagGlass(), {590, 320}).hold("bag", std::move(bag));
  place("pplate", plateOf(pandaCookiePicture, "p", 4, 0.81F, 4, 56), {662, 440, 1.05F});

  setOneInEach(*this, 6, 1, freeSpots("plate", 4, "t", "m"), "dMuffin",
               {"Put a muffin in a liner", "Another muffin", "And another", "The last muffin"},
               placeTopper() >> raiseSeat(34));
  press(14, "glass.bag").hint(5, "Take the piping bag").then(nudge());
  const Choice liners = freeSpots("tray", 4);
  for (int index = 0; index < 4; ++index) {
    // The level stands while the frosting is piped, and the bag comes back to the hand only then.
    auto& piping = fillAFreeSpot(*this, 15 + index, liners, "glass.bag", "dBag")
                       .awaiting("creamInCake", {1, 22}, playOn())
                       .then(pipe(swirlPicture) >> raiseSeat(20) >> goHome());
    if (index > 0) piping.hint(5 + index, index == 3 ? "Frost the last muffin" : "Frost another muffin");
  }
  setOneInEach(*this, 25, 9, freeSpots("pplate", 4, "p", "c"), "panda",
               {"Stand a panda cookie on a muffin", "Another cookie", "And another", "The last cookie"}, placeTopper());
  end(44);
}

}  // namespace oreo
