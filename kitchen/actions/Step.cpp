#include "kitchen/actions/Step.h"

#include <algorithm>

#include "kitchen/level/Level.h"

namespace kitchen {
namespace {

constexpr float fingerWidth = 44;

Rect drawnOnStage(const Node& node) { return node.toStage()(node.drawnBox()); }

Rect hitAreaOver(const Node& node) {
  // What a scene has yet to bring on cannot be touched.
  if (!shown(node)) return {};
  const auto* thing = dynamic_cast<const Thing*>(&node);
  const Rect box = thing ? node.toStage()(thing->touchBox()) : drawnOnStage(node);
  // Nor can what draws nothing yet: widened to a finger, its empty box would stand at the view's corner.
  if (box.width <= 0 && box.height <= 0) return {};
  return Rect::around(box.centre(), std::max(box.width, fingerWidth), std::max(box.height, fingerWidth));
}

}  // namespace

Step::Step(Level& level, int frame, Choice choice) : level_(level), frame_(frame), choice_(std::move(choice)) {}

void Step::arm() {
  for (const Target& target : choice_.targets()) {
    spots_.push_back({&level_.addHitArea(target.area)});
  }
  followTargets();
  showHint();
  readyWhatChanges();
}

void Step::disarm() {
  // Done in a phase of several targets, the free ones keep their glow until the next row of the phase lays it again;
  // a next row that lights nothing lays none, so theirs goes now.
  const Step* next = level_.rowAfter(frame_);
  const bool phaseGoesOn = std::exchange(finishing_, false) && !dimsAllWhenDone_ && choice_.several() &&
                           (freeGlowThrough_ || (next && next->lit_ && next->choice_.sharesDoneWith(choice_)));
  for (size_t target = 0; target < spots_.size(); ++target) {
    const Spot& spot = spots_[target];
    const bool free = phaseGoesOn && isOpen(target);
    for (const Ref<Node>& glowing : spot.glowing) {
      if (!glowing || !glowing->glow || free) continue;
      if (!staysLit_) glowing->glow.reset();
      // A glow that stays is softened, so that the full glow of the next thing to touch stands out from it.
      else
        glowing->glow = softened(glowing->glow->colour);
    }
    spot.area->drop();
  }
  spots_.clear();
  for (const Ref<Node>& thing : std::exchange(changing_, {})) {
    if (thing) thing->partsAhead = false;
  }
}

void Step::readyWhatChanges() {
  // A thing at rest is drawn as one picture, and its parts are made only once one of them moves, which is mostly
  // just as the row is done: a bowl is tipped, a cake is lifted, a layer is revealed.
  std::vector<Thing*> things{level_.hand().item()};
  for (size_t target = 0; target < spots_.size(); ++target) {
    Node* part = node(target);
    things.push_back(part ? thingAt(*part) : nullptr);
  }
  for (Thing* thing : things) {
    if (!thing) continue;
    Thing& whole = outermost(*thing);
    whole.partsAhead = true;
    changing_.emplace_back(&whole);
  }
}

void Step::followTargets() {
  const auto& glow = ownGlow_ ? ownGlow_ : choice_.several() ? level_.rules().choiceGlow : level_.rules().glow;
  for (size_t target = 0; target < spots_.size(); ++target) {
    Spot& spot = spots_[target];
    Node* drawn = node(target);
    spot.area->area = drawn && !partInMotion(target) ? hitAreaOver(*drawn) : Rect{};
    spot.area->pointerEnabled = isOpen(target);
    for (const Ref<Node>& glowing : std::exchange(spot.glowing, {})) {
      if (glowing) glowing->glow.reset();
    }
    if (!drawn || !glowsNow() || !isOpen(target)) continue;
    if (!glowParts_) spot.glowing.emplace_back(drawn);
    if (Thing* thing = glowParts_ ? thingAt(*drawn) : nullptr) {
      for (Node* part : glowParts_(*thing)) spot.glowing.emplace_back(part);
    }
    for (const Ref<Node>& glowing : spot.glowing) glowing->glow = glow;
  }
}

Offer Step::offer() const {
  Offer offer{gesture()};
  for (size_t target = 0; target < spots_.size(); ++target) {
    if (!isOpen(target)) continue;
    offer.spots.push_back({choice_.targets()[target].path, areaOf(target), drawnOnStage(*node(target))});
  }
  return offer;
}

void Step::check() const {
  for (const Target& target : choice_.targets()) level_.worktop().check(target.path, frame_);
  for (const std::string& path : move_.names) level_.worktop().check(path);
  onward_.check(level_);
  if (hint_ && hint_->sentence.empty()) throw std::logic_error("its hint says nothing");
}

Node* Step::node(size_t target) const { return level_.worktop().lookUp(choice_.targets()[target].path, frame_); }

bool Step::isOpen(size_t target) const {
  Node* drawn = node(target);
  return choice_.isOpen(target, drawn ? thingAt(*drawn) : nullptr);
}

bool Step::partInMotion(size_t target) const {
  Node* drawn = node(target);
  Thing* thing = drawn ? thingAt(*drawn) : nullptr;
  return thing && thing != drawn && level_.motions().moves(*thing);
}

std::optional<size_t> Step::openTargetAt(Point point) const {
  for (size_t target = 0; target < spots_.size(); ++target) {
    if (!isOpen(target) || !areaOf(target).contains(point)) continue;
    if (const Node* drawn = node(target); !onDrawnShape_ || (drawn && drawn->hitTestShape(point))) return target;
  }
  return {};
}

Cast Step::castOnTarget() const {
  Node* part = node(0);
  return {level_.worktop(), level_.lastItem(), part ? thingAt(*part) : nullptr, part};
}

HintPicture Step::pictureOfTarget(std::string sign) const {
  for (size_t target = 0; target < choice_.targets().size(); ++target) {
    if (!isOpen(target)) continue;
    HintPicture picture{nullptr, &outermost(*thingAt(*node(target))), std::move(sign), node(target)};
    picture.partLarge = partLarge_;
    return picture;
  }
  return {};
}

void Step::complete(size_t target, std::optional<Point> letGoAt) {
  Node* part = node(target);
  Thing* thing = thingAt(*part);
  finish(target);
  Hand& hand = level_.hand();
  perform({level_.worktop(), hand.item() ? &hand.letGo() : thing, thing, part, letGoAt});
}

void Step::finish(size_t target) {
  // Done before the disarming, which leaves the glow on the targets that are still free.
  choice_.setDone(target, true);
  finishing_ = true;
  level_.disarm();
  level_.motions().hurry();
  level_.rowDone(*this);
  if (choice_.several()) level_.tooltips().hide();
  if (scored_) level_.updateMyScore();
}

void Step::perform(const Cast& cast) {
  performMove(cast, handBack_ ? handBack_->ticks() : level_.framesAfter(frame_));
  if (!handBack_) return onward_.move(level_);
  handBack_->start(level_, [this] { onward_.move(level_); });
}

void Step::performMove(const Cast& cast, int ticks) {
  if (!soundDuring_) return level_.perform(move_, cast, ticks);
  level_.snd().playSound(*soundDuring_);
  level_.perform(move_, cast, ticks, [&snd = level_.snd(), effect = *soundDuring_] { snd.stopSound(effect); });
}

void Step::showHint() {
  HintCard& card = level_.hintCard();
  if (hint_) {
    // Fixed at the first showing, so that coming back after a miss shows the same one.
    if (hint_->number == 0) hint_->number = card.number() + 1;
    card.say(hint_->number, hint_->sentence);
  }
  card.draw(opening_->hintPicture());
}

void Step::foreseeOn(HintCard& card) const {
  card.visible = hint_.has_value();
  if (!hint_) return;
  card.say(card.number() + 1, hint_->sentence);
  card.draw(opening_->hintPicture());
}

void Step::addTooltip(const std::string& label, const std::string& text, Point at, const std::string& area) {
  level_.labelAlone(frame_, label);
  for (const Target& target : choice_.targets()) {
    if (area.empty() || area == target.area) level_.tooltips().add({label, target.area, text, at});
  }
}

void Step::addSound(int effect, int from, int to) { level_.sound(effect, from, to); }

}  // namespace kitchen
