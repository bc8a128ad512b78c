#pragma once

#include <map>

#include "kitchen/shop/ShelfPhase.h"

namespace darkchocolate {

struct Cupboard {
  /// What stands in the four compartments, left to right, three in each.
  std::vector<std::string> shelves;
  /// The order in which a press looks for what it landed on.
  std::vector<std::string> order;
  /// Those that share a copy and fill any place of their group.
  std::map<std::string, std::string> groups = {};
  kitchen::Colour paint;
};

/// A place on the counter for each right thing, in rows from the back, in the order given. A place whose name is in
/// `groups` takes any thing of that group.
std::vector<kitchen::ShelfPlace> counterPlaces(const std::vector<std::string>& names,
                                               const std::map<std::string, std::string>& groups = {});

/// The shelf phase on its frame: a new scene of the cupboard and its places, which ends after `target` are placed.
kitchen::ShelfPhase& fetch(kitchen::Level& level, int frame, const std::string& label, const std::string& cupboardName,
                           const Cupboard& cupboard, std::vector<kitchen::ShelfPlace> places, int target);

}  // namespace darkchocolate
