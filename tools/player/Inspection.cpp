/*
 * Looks for the first thing wrong with a level at rest and returns it as a sentence, or an empty
 * string when nothing is. faultAt goes from the head-up display to the offer, its spots and the
 * hint's picture, and stops at the first fault, so one text may hide others.
 */
#include "tools/player/Inspection.h"

#include <sstream>

namespace player {
namespace {

std::string describe(const stage::Rect& box) {
  std::ostringstream text;
  text << "x " << std::lround(box.x) << " to " << std::lround(box.right()) << ", y " << std::lround(box.y) << " to "
       << std::lround(box.bottom());
  return text.str();
}

// Returns only the end of a sentence, which faultAt puts after the spot's name and box. An empty
// area is reported as such before its position is judged.
std::string faultOf(const kitchen::Offer::Spot& spot, const std::vector<stage::Rect>& hudBoxes) {
  if (spot.area.empty()) return "is empty: the thing is out of sight";
  if (!stage::view.contains(spot.area)) return "is off the view";
  for (const stage::Rect& box : hudBoxes) {
    if (spot.area.overlaps(box)) return "is under the hint card or the clock (" + describe(box) + ")";
  }
  // The cook points at the centre before it begins a gesture, so that point must lie on the
  // drawing; the area itself may reach beyond it.
  if (!spot.drawn.contains(spot.area.centre())) return "is not over the thing drawn (" + describe(spot.drawn) + ")";
  return "";
}

}  // namespace

std::string faultAt(const kitchen::Level& level) {
  const std::vector<stage::Rect> hud = level.hudBoxes();
  for (size_t one = 0; one < hud.size(); ++one) {
    for (size_t other = one + 1; other < hud.size(); ++other) {
      if (hud[one].overlaps(hud[other]))
        return "the head-up display's boxes overlap: " + describe(hud[one]) + " and " + describe(hud[other]);
    }
  }
  const kitchen::Offer offer = level.offer();
  if (offer.gesture != kitchen::Offer::Gesture::none && offer.spots.empty()) return "none of its targets is there";
  for (const kitchen::Offer::Spot& spot : offer.spots) {
    const std::string fault = faultOf(spot, level.hudBoxes());
    if (!fault.empty()) return "the hit area of '" + spot.name + "' (" + describe(spot.area) + ") " + fault;
  }
  const kitchen::HintCard& card = level.hintCard();
  if (card.number() > 0 && !card.hasPicture()) return "hint " + std::to_string(card.number()) + " has no picture";
  return "";
}

}  // namespace player
