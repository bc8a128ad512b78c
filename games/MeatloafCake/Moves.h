#pragma once

#include "kitchen/props/Food.h"
#include "kitchen/worktop/Motion.h"
#include "stage/Clip.h"

/// What this game's tools do that no other game's do.
namespace meatloaf {

using kitchen::Food;
using kitchen::Move;

/// The frames of a stretch of a prop's animation, which the level stands through, but at least the whole of `move`,
/// which shows it here: the next stop is armed only once it is over.
stage::Span handBack(stage::Span frames, const Move& move);

/// The item drops into the target's feed tray: it shows there as the tray's layer "beef".
Move intoTheTray();
/// The grinder turns what is in its tray into `food`, which comes out of it into the bowl of that name.
Move grind(const std::string& bowl, Food food, float upTo);
/// The grinder's button goes down, or back up.
Move pressTheButton();
Move releaseTheButton();
/// A knife stroke on what lies on the target: "whole" becomes "halves", "halves" becomes "pieces".
Move cutThrough(const std::string& from, const std::string& to);
/// The hob's ring lights or goes out.
Move lightTheRing();
Move putOutTheRing();
/// The spatula in the hand spreads its load into the target pan, which fills by `by`.
Move spreadIntoPan(Food food, float by);
/// The spatula smooths the top of the target pan.
Move smoothThePan();
/// The spatula in the hand scrapes its load into the target piping bag.
Move scrapeIntoBag();

}  // namespace meatloaf
