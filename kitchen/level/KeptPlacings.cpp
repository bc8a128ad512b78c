/*
 * Carries a dish's placings between levels through a Progress that it points to but does not own.
 * keepIn lays the recalled dishes out at once, so recalls must be registered before it. store
 * reads the worktop later and replaces the entries of the kept dishes, or does nothing if keepIn
 * has not run.
 */
#include "kitchen/level/KeptPlacings.h"

#include <algorithm>

#include "kitchen/props/MarkedSpot.h"

namespace kitchen {

void KeptPlacings::keep(std::string thingName, std::string dish) {
  kept_.emplace_back(std::move(thingName), std::move(dish));
}

void KeptPlacings::keepWritten(std::string dish, std::function<std::vector<Placing>()> written) {
  written_.emplace_back(std::move(dish), std::move(written));
}

void KeptPlacings::recall(std::string dish, Lay lay) { recalled_.emplace_back(std::move(dish), std::move(lay)); }

void KeptPlacings::keepIn(Progress& progress) {
  progress_ = &progress;
  for (const auto& [dish, lay] : recalled_) {
    const auto kept = progress.placings.find(dish);
    lay(kept == progress.placings.end() ? std::vector<Placing>{} : kept->second);
  }
}

void KeptPlacings::store(const Worktop& worktop) const {
  if (!progress_) return;
  for (const auto& [dish, written] : written_) progress_->placings[dish] = written();
  for (const auto& [thingName, dish] : kept_) {
    std::vector<Placing>& placings = progress_->placings[dish];
    // Emptied first, so this thing's placings replace those of an earlier level and of a written
    // entry for the same dish.
    placings.clear();
    // The spots are parts of the thing, or stand in its seat.
    const Thing& dishThing = worktop.thing(thingName);
    for (const Node* holder : {static_cast<const Node*>(&dishThing), static_cast<const Node*>(&dishThing.seat())}) {
      for (const auto& child : holder->children()) {
        const auto* spot = dynamic_cast<const MarkedSpot*>(child.get());
        if (!spot) continue;
        const std::vector<Thing*> guests = spot->guests();
        const auto shown = std::ranges::find_if(guests, [](const Thing* guest) { return guest->visible; });
        // A spot gives at most one placing, its first visible guest; one whose guests are all
        // hidden gives none.
        if (shown != guests.end()) placings.push_back({spot->name, spot->within(), (*shown)->name});
      }
    }
  }
}

}  // namespace kitchen
