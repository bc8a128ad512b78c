/*
 * Rebuilds a node and its shown children, level by level, as plain nodes that have its looks but
 * not its behaviour.
 */
#include "kitchen/worktop/Likeness.h"

#include "stage/Picture.h"
#include "stage/Shapes.h"
#include "stage/Text.h"

namespace kitchen {
namespace {

// Anything that is none of these kinds becomes a bare node, which still holds the copies of its
// children together.
std::unique_ptr<Node> sameArtwork(const Node& node) {
  if (const auto* sprite = dynamic_cast<const stage::Sprite*>(&node)) {
    return std::make_unique<stage::Sprite>(sprite->info());
  }
  if (const auto* text = dynamic_cast<const stage::Text*>(&node)) {
    return std::make_unique<stage::Text>(text->text, text->style);
  }
  if (const auto* fill = dynamic_cast<const stage::Fill*>(&node)) {
    return std::make_unique<stage::Fill>(fill->area, fill->tint);
  }
  return std::make_unique<Node>();
}

}  // namespace

// The top node's own position, scale, rotation and alpha are left for the caller to set; the parts
// below keep theirs.
std::unique_ptr<Node> likenessOf(const Node& original) {
  std::unique_ptr<Node> copy = sameArtwork(original);
  copy->visible = true;
  copy->tint = original.tint;
  copy->mask = original.mask;
  copy->scrollRect = original.scrollRect;
  for (const auto& child : original.children()) {
    // A part left out here takes everything beneath it along.
    if (!child->visible || child->alpha <= 0 || child->decoration || child->ahead) continue;
    Node& part = copy->add(likenessOf(*child)).moveTo(child->position());
    part.scaleX = child->scaleX;
    part.scaleY = child->scaleY;
    part.rotation = child->rotation;
    part.pivot = child->pivot;
    part.alpha = child->alpha;
  }
  return copy;
}

}  // namespace kitchen
