#pragma once

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Food.h"
#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Thing.h"

/// What this game's levels do that the kitchen's moves do not.
namespace pumpkin {

/// The pressed vessel shakes while what is in it turns into `result`: the processor grinding, a bowl mixed by hand.
kitchen::Move churnTo(kitchen::Food result, float level, int ticks = 30);
/// The pressed pan's contents are pressed down flat and even.
kitchen::Move pressFlat();
/// A crust in `pan` toasts to a deeper brown in the oven, without rising as a cake does; the oven steams.
kitchen::Move toast(kitchen::Vessel& pan, kitchen::Colour toasted);

/// The pressed rolling pin rolls to and fro across the board, and the dough on it spreads. The last roll leaves the
/// fondant rolled out as `sheet`, shows the spots to cut, and sends the pin home.
kitchen::Move rollOut(kitchen::Thing& dough, kitchen::Thing& sheet, const std::vector<kitchen::Thing*>& spots,
                      bool last);
/// The carried cutter is pressed onto the spot that it was brought to, and the spot shows the leaf that it cut.
kitchen::Move cutOut();
/// The carried needle works over `ball`, which then shows a pumpkin's face.
kitchen::Move carve(kitchen::Thing& ball);
/// The pressed piece of fondant is shaped into a cone.
kitchen::Move shapeCone();
/// The item is set on the first of `spots` that has nothing on it yet.
kitchen::Move onFirstFree(const std::vector<kitchen::Thing*>& spots);
/// The item is set on the spot that `placeOf` gives for it.
kitchen::Move onItsPlace(std::function<kitchen::Thing&(const kitchen::Thing& item)> placeOf);

}  // namespace pumpkin
