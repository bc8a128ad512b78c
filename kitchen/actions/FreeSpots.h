#pragma once

#include "kitchen/actions/Drop.h"

namespace kitchen {

class Level;

/// The places of a set that a carried thing fills one at a time, in any order: "holder.phit1" under the hit area
/// "hit1", and on. Every row given the same set shares its memory of which places are filled.
Choice freeSpots(const std::string& holder, int count, const std::string& spotPrefix = "phit",
                 const std::string& areaPrefix = "hit");

/// One stop of such a phase. The thing is put into the hand; a release with the pointer on a free place fills that
/// place, and any other release, over a filled place or anywhere else, leaves the thing in the hand. The free places
/// glow (a drop elsewhere is unlit by default), for nothing else shows the player that they are the targets;
/// `.unlit()` where they must not.
Drop& fillAFreeSpot(Level& level, int frame, const Choice& spots, const std::string& thing, const std::string& copy);

}  // namespace kitchen
