/*
 * Finds where a named node can really be touched, by walking the tree depth first and asking the
 * stage what it picks at up to nine points of the node's box.
 */
#include "tools/player/Sight.h"

namespace player {
namespace {

std::optional<stage::Point> pointOn(stage::Node& root, const stage::Node& node) {
  const stage::Rect box = node.box();
  for (const float down : {0.5F, 0.25F, 0.75F}) {
    for (const float across : {0.5F, 0.25F, 0.75F}) {
      const stage::Point point = box.at(across, down);
      const stage::Node* target = stage::view.contains(point) ? root.pick(point) : nullptr;
      // Something else may cover the centre, so the quarter points are tried too. A hit on a node
      // held within this one also counts.
      if (target && node.holds(*target)) return point;
    }
  }
  return {};
}

// A hidden node rules out its whole subtree, but a covered one does not end the search: another
// node of that name may still be reachable.
std::optional<stage::Point> search(stage::Node& root, const stage::Node& node, std::string_view name) {
  if (!node.visible) return {};
  if (node.name == name) {
    if (const auto point = pointOn(root, node)) return point;
  }
  for (const auto& child : node.children()) {
    if (const auto point = search(root, *child, name)) return point;
  }
  return {};
}

}  // namespace

std::optional<stage::Point> reach(stage::Node& root, std::string_view name) { return search(root, root, name); }

}  // namespace player
