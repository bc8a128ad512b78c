/*
 * Makes the tools of the candy level and the moves that take a flower from mould to stick. Every
 * cavity holds a hidden flower from the start: filling it colours and shows that flower, baking
 * changes its look, and pushing it onto a stick gives it the stick and leaf. A flower's visibility
 * is therefore also the record of whether its cavity has been filled.
 */
#include "games/FlowerCupcakes/Moulding.h"

#include "games/FlowerCupcakes/Candies.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Ingredient.h"
#include "kitchen/props/MarkedSpot.h"

namespace flower {

using namespace kitchen;

namespace {

constexpr std::array<Pose, 3> inTheMould{{{-92, -36}, {0, -36}, {92, -36}}};

CandyFlower& flowerIn(Thing& cavity) { return cavity.seat().get<CandyFlower>("flower"); }

// Searches the whole tree below the node, because a flower lies inside a cavity inside the mould,
// and the mould may itself be inside something else. Hidden flowers are visited too.
void eachFlower(Node& node, const std::function<void(CandyFlower&)>& act) {
  for (const auto& child : node.children()) {
    if (auto* flower = dynamic_cast<CandyFlower*>(child.get())) act(*flower);
    eachFlower(*child, act);
  }
}

}  // namespace

std::unique_ptr<Thing> daisyMould() {
  auto mould = std::make_unique<Thing>("FlowerCupcakes/mould");
  mould->liesFlat = true;
  for (size_t index = 0; index < inTheMould.size(); ++index) {
    Thing& cavity = mould->hold("phit" + std::to_string(index + 1), std::make_unique<Thing>("FlowerCupcakes/cavity"),
                                inTheMould.at(index));
    cavity.layer("painted").visible = false;
    // The flower's head, not its foot, lies in the hollow.
    cavity.hold("flower", std::make_unique<CandyFlower>(), Pose{0, 72 * 0.8F - 18, 0.8F}).visible = false;
  }
  return mould;
}

std::unique_ptr<Thing> sprayCan() { return std::make_unique<Thing>("FlowerCupcakes/sprayCan"); }

std::unique_ptr<Thing> pastryBrush() { return std::make_unique<Ingredient>("FlowerCupcakes/brush", Food{}, 42); }

std::unique_ptr<Thing> stickCup() {
  auto cup = std::make_unique<Thing>("FlowerCupcakes/stickCup");
  cup->layer("raised").visible = false;
  return cup;
}

std::unique_ptr<Thing> displayPlate() {
  auto plate = props::plate(rgb(0xb892f0));
  // Far enough apart that the flowers' petals do not cover each other.
  constexpr std::array<float, 3> across{-64, 0, 64};
  for (size_t index = 0; index < across.size(); ++index) {
    const std::string name = "pipe" + std::to_string(index + 1);
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-26, -96, 52, 100}, "FlowerCupcakes/stickGuide");
    // A place shows only once a flower stands on its stick, so that it is not taken for where a loose flower goes.
    spot->visible = false;
    plate->hold(name, std::move(spot), Pose{across.at(index), -30});
  }
  return plate;
}

// Stays true during a filling move until the flower is shown at 0.35.
bool isUnfilled(Thing& cavity) { return !flowerIn(cavity).visible; }

Move mistOver() {
  return {16, [](Motion& motion, const Cast& cast) {
            Thing& can = cast.item();
            const Rect over = cast.target().box();
            cast.worktop.lift(can);
            // Pins the can by its grip 60 above the target's box; the two glides sweep it from 30
            // inside the left edge to 30 inside the right.
            const auto above = [&](float x) { return Pose::of(can).turned(-30).pinned(can.grip(), {x, over.y - 60}); };
            motion.glide(0, 0.2F, can, above(over.x + 30));
            motion.glide(0.2F, 0.8F, can, above(over.x + over.width - 30));
            motion.perform(0.8F, 1, goHome(), cast);
          }};
}

Move paintCavity() {
  return {12, [](Motion& motion, const Cast& cast) {
            Thing& brush = cast.item();
            Thing& cavity = cast.target();
            const Point middle = cavity.toStage()(Point{0, -8});
            cast.worktop.lift(brush);
            motion.glide(0, 0.3F, brush, Pose::of(brush).turned(-40).pinned(brush.point("tip"), middle));
            Node& painted = cavity.layer("painted");
            // Made transparent as it is shown, so the coat fades in under the brush instead of
            // appearing at once. It stays visible afterwards.
            motion.at(0.3F, [&painted] {
              painted.visible = true;
              painted.alpha = 0;
            });
            motion.change(0.3F, 0.8F, painted.alpha, 1);
            motion.change(0.3F, 0.8F, brush.rotation, -10.0F);
            motion.perform(0.8F, 1, backToHand(), cast);
          }};
}

Move fillCavity(std::function<std::string()> label) {
  return {12, [label = std::move(label)](Motion& motion, const Cast& cast) {
            Thing& spatula = cast.item();
            Thing& cavity = cast.target();
            CandyFlower& flower = flowerIn(cavity);
            // The label is asked for when the motion is set up, not when the move is made, so it
            // can follow a choice made in between. The flower takes its colour here, while still
            // hidden.
            flower.setLabel(label());
            cast.worktop.lift(spatula);
            const Point over = cavity.toStage()(Point{-30, -30});
            motion.glide(0, 0.35F, spatula, Pose::of(spatula).turned(-70).pinned(spatula.point("tip"), over));
            motion.at(0.35F, [&flower] {
              flower.visible = true;
              flower.alpha = 0;
            });
            motion.change(0.35F, 0.8F, flower.alpha, 1);
            // A spatula without a portion is allowed; otherwise the portion fades out while the
            // flower fades in, finishing a little sooner.
            if (Node* portion = spatula.find("portion")) motion.change(0.35F, 0.7F, portion->alpha, 0);
            motion.perform(0.8F, 1, backToHand(), cast);
          }};
}

Move bakeTheFlowers() {
  return {20, [](Motion& motion, const Cast& cast) {
            // Schedules the change for each flower beneath the target at 0.8, so they turn
            // together late in the baking.
            eachFlower(cast.target(),
                       [&motion](CandyFlower& flower) { motion.at(0.8F, [&flower] { flower.setBaked(true); }); });
          }};
}

Move raiseAStick() {
  return {8, [](Motion& motion, const Cast& cast) {
            Node& stick = cast.target().layer("raised");
            motion.at(0, [&stick] {
              stick.visible = true;
              // Starts the stick 40 lower and lets it spring up to its drawn place.
              stick.y = 40;
            });
            motion.change(0, 1, stick.y, 0, ease::backOut);
          }};
}

Move pushOntoTheStick() {
  // Runs after putIn has finished. The flower now draws its own stick, so the cup's raised one is
  // hidden in the same step, or two sticks would show. That also leaves the layer ready for
  // raiseAStick to use again.
  const Move ontoTheStick = cue([](const Cast& cast) {
    auto& flower = cast.item<CandyFlower>();
    flower.setOnStick(true);
    flower.name = "flower";
    cast.target().layer("raised").visible = false;
  });
  return putIn() >> ontoTheStick;
}

}  // namespace flower
