#include "games/AppleCake/Step4_AppleCake.h"

#include <array>

#include "games/AppleCake/Roses.h"
#include "games/AppleCake/Rules.h"
#include "kitchen/effects/Stream.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Vessel.h"

namespace apple {

using namespace kitchen;

namespace {

constexpr int grapesPerColour = 5;
/// The top of the cake, as drawn.
constexpr Rect topOfTheCake{-135, -177, 270, 112};

/// Round the front of the top, beside the roses: where the black grapes go, and the red ones just beside each.
constexpr std::array<Point, grapesPerColour> grapeSpots{{{-104, -105}, {-63, -86}, {-11, -79}, {52, -86}, {93, -105}}};
constexpr Point besideIt{22, 4};

std::unique_ptr<Thing> bakedCake() {
  auto cake = std::make_unique<Thing>("AppleCake/bakedCake");
  for (size_t index = 0; index < grapesPerColour; ++index) {
    for (const bool red : {false, true}) {
      const std::string name = (red ? "chit" : "phit") + std::to_string(index + 1);
      auto spot = std::make_unique<MarkedSpot>(name, Rect{-16, -16, 32, 32}, "AppleCake/grapeGuide");
      // The red grapes' places show only once the black ones are on, beside them.
      spot->visible = !red;
      spot->decorationPose = Pose{0, 6};
      const Point at = grapeSpots[index] + (red ? Point{besideIt.x, besideIt.y} : Point{});
      Pose{at.x, at.y}.applyTo(*spot);
      cake->add(std::move(spot));
    }
  }
  return cake;
}

/// Six grapes, "grape1" to "grape6", from the top down. The lowest, on which the bunch rests, is never taken.
std::unique_ptr<Thing> bunchOf(const std::string& grapePicture, Colour grapes) {
  auto stem = std::make_unique<Thing>("AppleCake/grapeStem");
  stem->colour("grapes", grapes);
  // Packed so that each grape overlaps its neighbours, as in a real bunch, under the three at the back.
  constexpr std::array<Point, 6> hanging{{{-16, -52}, {0, -54}, {16, -52}, {-9, -36}, {9, -36}, {0, -18}}};
  for (size_t grape = 0; grape < hanging.size(); ++grape) {
    stem->hold("grape" + std::to_string(grape + 1), std::make_unique<Thing>(grapePicture),
               Pose{hanging[grape].x, hanging[grape].y});
  }
  return stem;
}

/// Where the grapes still to be taken hang, by how many there are, so that the bunch closes up from the stalk down
/// round the lowest one, which stays at {0, -18}, rather than showing a gap where grapes were taken.
constexpr std::array<std::array<Point, grapesPerColour>, grapesPerColour + 1> closedUp{{
    {},
    {{{0, -40}}},
    {{{-8, -44}, {8, -38}}},
    {{{-10, -48}, {10, -48}, {0, -34}}},
    {{{-10, -50}, {10, -50}, {-8, -34}, {8, -34}}},
    {{{-16, -52}, {0, -54}, {16, -52}, {-9, -36}, {9, -36}}},
}};

void closeUp(const Thing& bunch, const Thing& taken) {
  std::vector<Thing*> left;
  for (Thing* grape : bunch.guests()) {
    if (grape != &taken && grape->visible && grape->name != "grape6") left.push_back(grape);
  }
  if (left.size() > grapesPerColour) return;
  for (size_t index = 0; index < left.size(); ++index) {
    left[index]->x = closedUp.at(left.size()).at(index).x;
    left[index]->y = closedUp.at(left.size()).at(index).y;
  }
}

/// Any grape of the bunch but the lowest: the whole bunch glows, and a press on any of them takes that one.
Choice grapesOf(const std::string& bunch) {
  std::vector<Target> grapes;
  for (int grape = 1; grape <= grapesPerColour; ++grape) {
    grapes.push_back({bunch + ".grape" + std::to_string(grape), "grape" + std::to_string(grape)});
  }
  return Choice::among(std::move(grapes));
}

/// The item is tipped over the target, and the target's layer shows what came out of it.
Move tipOnto(std::string layer) {
  const auto plan = [layer = std::move(layer)](Motion& motion, const Cast& cast) {
    Thing& item = cast.item();
    const Rect over = cast.target().box();
    cast.worktop.lift(item);
    const Pose tipped{over.centre().x + 40, over.y + 10, item.scaleX, -70};
    motion.glide(0, 0.35F, item, tipped, 20);
    motion.perform(0.3F, 0.9F, reveal(layer, 20), cast);
    if (auto* bowl = dynamic_cast<Vessel*>(&item)) {
      motion.change(0.35F, 0.9F, bowl->contents().alpha, 0);
      // What it holds runs over its lowest lip onto the target.
      constexpr float width = 12;
      auto& stream = motion.temporary(cast.worktop.air(), std::make_unique<Stream>(bowl->food(), width));
      const Point landing{over.centre().x, over.y + over.height * 0.3F};
      motion.change(0.3F, 0.45F, stream.head, 1, ease::linear);
      motion.change(0.8F, 0.95F, stream.tail, 1, ease::linear);
      const auto run = [&stream, bowl, landing](float t) {
        stream.from = bowl->toStage()(bowl->mouth().at(0.04F, 0.5F));
        stream.to = landing;
        stream.flow = 2.5F * t;
      };
      motion.during(0.3F, 1, run, ease::linear);
    }
  };
  return Move{30, plan} >> goHome();
}

}  // namespace

Step4_AppleCake::Step4_AppleCake() : Level("Step4_AppleCake", levelRules(17, 5, 26, 12, 3.5F)) {
  standTheCake();
  addGrapes(10, "grape", "dGrape", "phit", "Take black grapes and drop on apple rose’s side");
  addGrapes(20, "cherry", "dCherry", "chit", "Take red grapes and drop near the apple rose’s side");
  frostAndServe();
  end(62);
}

void Step4_AppleCake::standTheCake() {
  scene(1);
  place("stand", std::make_unique<Thing>("AppleCake/standBase"), {480, 456, 0.82});
  Thing& rack = place("wireRack", props::wireRack(), {150, 420, 0.9});
  rack.hold("cake", bakedCake(), Pose{0, rack.pointOr("seat", {0, -20}).y, 0.62F});
  call(1, "cake", "wireRack.cake");
  recallPlacings(roseCake, [this](const std::vector<Placing>& placings) {
    setRosesOn(worktop().thing("cake"), topOfTheCake, placings);
  });
  take(7, "cake", "dCake").to("stand").hint("Place apple cake on cake stand").then(putOn());
}

void Step4_AppleCake::addGrapes(int frame, const std::string& bunch, const std::string& copy,
                                const std::string& spotPrefix, const std::string& hint) {
  if (frame == 10) {
    scene(9, 12);
    keep("stand", Pose{400, 456, 0.9});
    place("grape", bunchOf("AppleCake/blackGrape", rgb(0x2a2340)), {96, 440, 1.2});
    place("cherry", bunchOf("AppleCake/redGrape", rgb(0xd02a34)), {706, 440, 1.2});
  }
  std::vector<Target> spots;
  for (int spot = 1; spot <= grapesPerColour; ++spot) {
    spots.push_back({"cake." + spotPrefix + std::to_string(spot), "hit" + std::to_string(spot)});
  }
  const Choice free = Choice::among(std::move(spots));
  if (frame != 10) showFrom(frame, free);
  const Choice grapes = grapesOf(bunch);
  for (int grape = 0; grape < grapesPerColour; ++grape) {
    // The bunch glows as any one thing of the level does, for it is one thing to the player.
    take(frame + 2 * grape, grapes, copy)
        .glowOn([](Thing& grape) { return std::vector<Node*>{grape.holder()}; })
        .glowing(*rules().glow)
        .to(free)
        .hint(hint)
        .then(placeTopper() + cue([this, bunch](const Cast& cast) { closeUp(worktop().thing(bunch), cast.item()); }));
  }
}

void Step4_AppleCake::frostAndServe() {
  scene(30, 12);
  keep("stand", Pose{400, 456, 0.9});
  place("frosting", props::smallBowl(palette::sky, whipped(rgb(0xf9829e)), 0.9F), {700, 446, 1.1});
  place("bowl", props::smallBowl(palette::butter, bits(rgb(0x4d2815)), 0.8F), {104, 446, 1.1});
  // The stand shows the frosting in an animation of its own, from its frame 5 to its frame 55, and only then steps the
  // level on, to play to the chips.
  take(30, "frosting", "dFrosting")
      .to("cake")
      .hint("Decorate the apple cake with strawberry frosting")
      .awaiting("stand", {5, 55}, stepOn())
      .then(tipOnto("glaze") >> of("cake", reveal("iceCream", 10)));
  jump(32, playOn());
  take(49, "bowl", "dChoco")
      .glowOn([](Thing& bowl) { return std::vector<Node*>{&dynamic_cast<Vessel&>(bowl).contents()}; })
      .to("cake.iceCream")
      .hint("Take chocolate chips and drop on vanilla ice-cream")
      .then(tipOnto("chips"));
  show(51, of("cake", nudge()));
}

}  // namespace apple
