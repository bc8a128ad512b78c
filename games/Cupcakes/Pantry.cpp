/*
 * Makes the props that the cupcake levels share and the motions that belong to them. The builders
 * assemble a picture and its held parts and hand the result to the caller through a unique_ptr.
 * The motions find their item and target through the Cast when they are played, so one Move fits
 * whichever matching props a level names.
 */
#include "games/Cupcakes/Pantry.h"

#include "kitchen/motions/Handling.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Spatula.h"

namespace cupcakes {

using namespace kitchen;

namespace {

/// Where the cases sit in the tin, in its own space.
constexpr std::array<Point, 6> cupSpots{Point{78, -74}, {0, -74}, {-78, -74}, {-78, -22}, {0, -22}, {78, -22}};
/// Where the cupcakes stand on the stand, in its own space.
constexpr std::array<Point, 4> standSpots{Point{-72, -38}, {72, -38}, {-50, -176}, {50, -176}};

}  // namespace

// The order of cupSpots decides the names: index 0, at (78, -74), becomes "cup1". Reordering the
// spots would send actions on a named cup to another place.
std::unique_ptr<Thing> cupcakeTin() {
  auto tin = std::make_unique<Thing>("Cupcakes/tin");
  for (size_t cup = 0; cup < cupSpots.size(); ++cup) {
    tin->hold("cup" + std::to_string(cup + 1), std::make_unique<Vessel>("Cupcakes/paperCase"),
              Pose{cupSpots[cup].x, cupSpots[cup].y});
  }
  return tin;
}

std::unique_ptr<PipingBag> frostingBag(Colour frosting) {
  auto bag = std::make_unique<PipingBag>();
  bag->fill(whipped(frosting), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  return bag;
}

std::unique_ptr<Thing> cupcake(Colour frosting) {
  auto cake = std::make_unique<Thing>("Cupcakes/cupcake");
  cake->colour("frosting", frosting);
  return cake;
}

// The colours follow the order of standSpots, so the first two tint the lower cupcakes and the
// last two the upper ones. Both arrays hold four entries and must stay the same length.
std::unique_ptr<Thing> cupcakeStand(const std::array<Colour, 4>& frostings) {
  auto stand = std::make_unique<Thing>("Cupcakes/stand");
  for (size_t cake = 0; cake < standSpots.size(); ++cake) {
    stand->hold("cupcake" + std::to_string(cake + 1), cupcake(frostings.at(cake)),
                Pose{standSpots[cake].x, standSpots[cake].y});
  }
  return stand;
}

std::unique_ptr<Thing> sprinkleJar(std::string_view picture) { return std::make_unique<Thing>(picture); }

// Carries the spatula over the bag's mouth, then dips and tilts it while the frosting passes
// across.
Move scrapeIntoBag() {
  const auto scrape = [](Motion& motion, const Cast& cast) {
    auto& spatula = cast.item<Spatula>();
    auto& bag = cast.target<PipingBag>();
    // The lift comes before the parent is read below, so a change of parent made by it is already
    // counted.
    cast.worktop.lift(spatula);
    const Point mouth = bag.toStage()(bag.mouth().centre());
    // The mouth is known in stage coordinates, but the spatula's pose is in its parent's space,
    // hence the inverse.
    const Point over = spatula.parent()->toStage().inverse()(mouth + Point{18, -40});
    const Point in = spatula.parent()->toStage().inverse()(mouth + Point{6, -4});
    motion.glide(0, 0.35, spatula, Pose{over.x, over.y, Pose::of(spatula).scale, -40});
    motion.glide(0.35, 0.75, spatula, Pose{in.x, in.y, Pose::of(spatula).scale, -70});
    // Load and colour are copied at the start because setLoad() changes them on the way. With a
    // load of 0.4, t = 0.5 leaves 0.2 on the spatula and fills the bag to 0.425.
    motion.during(0.35, 0.75, [&spatula, &bag, colour = spatula.frosting(), load = spatula.load()](float t) {
      spatula.setLoad(load * (1 - t), colour);
      bag.fill(whipped(colour), 0.85F * t);
    });
  };
  return Move{24, scrape} >> goHome();
}

// Browns and raises the filling of all the target's cups at once. Guests that are not a Vessel are
// passed over.
Move bakeCups() {
  return {20, [](Motion& motion, const Cast& cast) {
            for (Thing* guest : cast.target().guests()) {
              auto* cup = dynamic_cast<Vessel*>(guest);
              if (!cup) continue;
              // The raw food and level are captured once, so each tick blends from the same start
              // and not from the last tick's result.
              motion.during(0, 1, [cup, raw = cup->food(), level = cup->level()](float t) {
                cup->blendFood(raw, batter(bakedCrumb), t);
                cup->setLevel(blend(level, 1.0F, t));
              });
            }
          }};
}

// With itemStays a jar goes home once the layer shows; without it a topping leaves while its layer
// appears, as if it had become part of the cupcake.
Move decorate(const std::string& layer, bool itemStays) {
  // Frosting has its outline in a layer of its own, above the tint.
  const Move shows = layer == "frosting" ? reveal(layer, 10) + reveal("frostingLine", 10) : reveal(layer, 10);
  return itemStays ? shows >> goHome() : shows + leave();
}

}  // namespace cupcakes
