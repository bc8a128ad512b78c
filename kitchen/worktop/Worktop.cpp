/*
 * Keeps things in a standing layer and an air layer, and moves them between these and the seats of
 * other things without a visible jump. A name leads to a table of frames, so it can change its
 * meaning as the level goes on. Lifting notes a thing's home, and setting it down does not erase
 * it, so homeOf still answers afterwards.
 */
#include "kitchen/worktop/Worktop.h"

#include <algorithm>

namespace kitchen {
namespace {

void moveInto(Node& layer, Thing& thing, std::optional<int> depth = {}) {
  // Worked out before the detach, while the thing's transform still includes its old parents; the
  // layer's inverse turns the place on the stage into one within the layer.
  const Pose pose = Pose::of(layer.toStage().inverse() * thing.toStage());
  layer.add(thing.detach(), depth);
  pose.applyTo(thing);
}

Node* partOf(Node& whole, std::string_view partName) {
  // A part of its own comes before a guest of the same name.
  if (Node* part = whole.find(partName)) return part;
  const auto* thing = dynamic_cast<Thing*>(&whole);
  return thing ? thing->seat().find(partName) : nullptr;
}

bool holdsAnyCalled(const Node& node, std::string_view name) {
  return std::ranges::any_of(node.children(),
                             [name](const auto& child) { return child->name == name || holdsAnyCalled(*child, name); });
}

}  // namespace

Worktop::Worktop() : Node("worktop"), standing_(add<Node>("standing")), air_(add<Node>("air")) { letPointerPass(); }

Thing& Worktop::stock(std::unique_ptr<Thing> thing) {
  thing->visible = false;
  return standing_.add(std::move(thing));
}

void Worktop::call(std::string thingName, Thing& thing, int fromFrame) {
  names_[std::move(thingName)][fromFrame] = &thing;
}

Node* Worktop::lookUp(std::string_view path, int frame) const {
  // Split at the last dot: "a.b.c" first looks up "a.b" and then finds "c" in it.
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) {
    Node* whole = lookUp(path.substr(0, dot), frame);
    return whole ? partOf(*whole, path.substr(dot + 1)) : nullptr;
  }
  const auto meanings = names_.find(path);
  if (meanings == names_.end()) return nullptr;
  // The latest meaning that has begun counts: with entries for frames 1 and 10, frame 9 gives the
  // first and frame 10 the second. Before the earliest entry the name means nothing.
  const auto later = meanings->second.upper_bound(frame);
  return later == meanings->second.begin() ? nullptr : std::prev(later)->second;
}

void Worktop::check(std::string_view path, int frame) const {
  const size_t dot = path.rfind('.');
  const bool dotted = dot != std::string_view::npos;
  // A path such as ".lid" has nothing before its dot, so only "lid" is checked.
  if (dotted && dot > 0) check(path.substr(0, dot), frame);
  if (dotted ? holdsAnyCalled(*this, path.substr(dot + 1)) : lookUp(path, frame) != nullptr) return;
  throw std::logic_error("nothing is called '" + std::string(path) + "'");
}

std::vector<Thing*> Worktop::thingsInSight() const {
  std::vector<Thing*> found;
  for (const Node* layer : {&standing_, &air_}) {
    for (const auto& child : layer->children()) {
      if (auto* thing = dynamic_cast<Thing*>(child.get()); thing && thing->visible) found.push_back(thing);
    }
  }
  return found;
}

void Worktop::lift(Thing& thing) {
  // A tool that goes from the bowl straight back into the hand keeps the home that it first came from.
  if (thing.parent() == &standing_ || !homes_.contains(&thing)) {
    // Noted before the move, which takes the thing away from its holder.
    homes_[&thing] = {thing.holder(), Pose::of(thing.toStage())};
  }
  moveInto(air_, thing);
  thing.setShadow(0);
}

void Worktop::setDown(Thing& thing) {
  constexpr int beneathAll = -1000;
  // The lower on the stage, the later it is drawn: at y 400 the depth is 400, or -600 for a cloth.
  moveInto(standing_, thing, static_cast<int>(thing.toStage().ty) + (thing.liesFlat ? beneathAll : 0));
  thing.setShadow(1);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): what the worktop does, though it needs no state
void Worktop::setInto(Thing& thing, Thing& holder) {
  moveInto(holder.seat(), thing);
  thing.setShadow(0);
}

Worktop::Home Worktop::homeOf(const Thing& thing) const {
  const auto home = homes_.find(&thing);
  return home != homes_.end() ? home->second : Home{thing.holder(), Pose::of(thing.toStage())};
}

}  // namespace kitchen
