/*
 * Scripts the level by frame numbers: a ring-shaped cake is iced with a knife, bags in six colours
 * pipe swirls round its foot, and a nest is set in its middle. iceTheCake returns the cake because
 * pipeTheRings pipes on the same one and adds the spot that takes the nest. Steps find their props
 * by name, so the strings in a take or press must match those given to place, hold or call.
 */
#include "games/EasterNestCake/Step3_EasterNestCake.h"

#include "games/EasterNestCake/Rules.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Rings.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/PipingBag.h"

namespace easter {
namespace {

using namespace kitchen;

constexpr Colour lemonSponge = rgb(0xf6c65a);
constexpr Colour icing = rgb(0xfffaf0);
constexpr Pose firstSpot{150, 432};
constexpr Pose middle{404, 438, 1.1F};
// Lying on the worktop behind the bowl, clear of its rim, rather than in the icing that it is to scoop.
constexpr Pose knifeSpot{672, 306, 0.85F};
constexpr Pose icingSpot{652, 442, 0.86F};

struct Colouring {
  const char* bag = nullptr;
  const char* label = nullptr;
  const char* tooltip = nullptr;
  Colour colour;
  Pose glass;
  int frame = 0;
  const char* hint = nullptr;
};

// Rows stand in the order of piping: their frames rise from 181 to 341, between the scenes at 150
// and 360, and a row's position also decides where its swirls start.
const Colouring rings[] = {
    {"f1", "fr_redFrostingBag", "Red frosting", rgb(0xf2506a), {72, 452}, 181, "Pipe red swirls round it"},
    {"f2", "fr_orangeFrostingBag", "Orange frosting", rgb(0xff9a3c), {144, 452}, 215, "Now orange ones"},
    {"f3", "fr_yellowFrostingBag", "Yellow frosting", rgb(0xffd23c), {216, 452}, 253, "Then yellow ones"},
    {"f4", "fr_greenFrostingBag", "Green frosting", rgb(0x5cc46a), {584, 452}, 285, "Some green ones"},
    {"f5", "fr_blueFrostingBag", "Blue frosting", rgb(0x4aa8e8), {656, 452}, 313, "Some blue ones"},
    {"f6", "fr_violetFrostingBag", "Violet frosting", rgb(0xa77be0), {728, 452}, 341, "And violet ones"},
};

std::unique_ptr<PipingBag> filledBag(Colour colour) {
  auto bag = props::pipingBag();
  bag->setOpened(1);
  bag->fill(whipped(colour), 0.9F);
  bag->setTied(1);
  return bag;
}

}  // namespace

Step3_EasterNestCake::Step3_EasterNestCake()
    : Level("Step3_EasterNestCake",
            levelRules(110, 10, {60, 50, 40, 30}, {glowYellow, 10, 10, 3.5}, false, {.hidesOnRelease = true})) {
  pipeTheRings(iceTheCake());
  end(432);
}

kitchen::Cake& Step3_EasterNestCake::iceTheCake() {
  place("cloth", props::cloth(palette::lilac), middle);
  Cake& cake = place("Cake", props::cakeStand(palette::lilac), firstSpot);
  cake.hold("layer", std::make_unique<CakeLayer>(lemonSponge, CakeLayer::Texture::crumb, CakeLayer::Shape::ring));
  place("knife", props::frostingSpatula(palette::coral), knifeSpot);
  place("bowl", props::mixingBowl(palette::mint, whipped(icing), 0.9F), icingSpot);

  const auto scoop = [this](int frame, int hint, const char* sentence) {
    take(frame, "knife", "dKnife")
        .to("bowl")
        .hint(hint, sentence)
        .tooltip("fr_knife", "Knife", {knifeSpot.x + 20, 300})
        .then(scoopFrosting());
  };
  // A stroke is a press on the cake with the knife already in hand, so it has to follow a scoop.
  // The caller passes the whole move because some strokes send the knife home and others keep it
  // for the next one.
  const auto stroke = [this](int frame, int hint, const char* sentence, Move move) {
    press(frame, "Cake").holding("knife", "dKnife").unlit().hint(hint, sentence).then(std::move(move));
  };

  scoop(13, 1, "Scoop up the white icing");
  // Spreads the top to 0.5, then returns the knife, since the next scoop takes it up again. The
  // name given to playFrom must match the label set at frame 18.
  wait(15, "Cake").awaiting("Cake", {2, 45}, playFrom("mAni1")).then(spread(Coat::Zone::top, 0.5F) >> goHome());
  label(18, "mAni1");
  scoop(21, 2, "Scoop up some more");
  stroke(35, 3, "Spread it over the top", spread(Coat::Zone::top) >> goHome());
  take(56, "Cake", "dCake")
      .to("cloth")
      .hint(4, "Move the cake to the middle")
      .tooltip("fr_bundtCake2", "Cake", {firstSpot.x, 300})
      .then(putOn());
  scoop(76, 5, "Scoop up more icing");
  // No goHome from here on: the knife scooped full at 76 stays in hand for three strokes.
  stroke(88, 6, "Ice the sides", spread(Coat::Zone::sides, 0.5F));
  stroke(109, 7, "All the way round", spread(Coat::Zone::sides));
  stroke(122, 8, "Smooth the top", spread(Coat::Zone::top));
  return cake;
}

void Step3_EasterNestCake::pipeTheRings(Cake& cake) {
  scene(150, 14);
  keep("cloth", middle);
  keep("Cake", middle);
  // Follows the eight hints of the icing: the six colours take 9 to 14, and the nest below has 15
  // written out, so another colour means raising that number too.
  int hint = 9;
  // The six colours take turns round the foot of the cake, across its front.
  constexpr float from = -10;
  constexpr float to = 190;
  constexpr int perColour = 3;
  constexpr int colours = std::size(rings);
  // Eighteen swirls leave 17 gaps, so this is 200 / 17, about 11.8. Swirls of one colour lie six
  // gaps, about 70.6, apart: red gets -10, 60.6 and 131.2, orange starts at 1.8, and the last
  // violet one lands on 190.
  constexpr float apart = (to - from) / (colours * perColour - 1);
  float first = from;
  for (const Colouring& ring : rings) {
    place(std::string(ring.bag) + "Glass", props::bagGlass(), ring.glass).hold(ring.bag, filledBag(ring.colour));
    // The bag sits inside its glass, at a path such as "f1Glass.f1"; this lets the takes below use
    // plain "f1".
    call(150, ring.bag, std::string(ring.bag) + "Glass." + ring.bag);
  }
  for (const Colouring& ring : rings) {
    // Skipping the first letter of "f1" gives "dF1", so a bag's name has to be one letter followed
    // by its number.
    take(ring.frame, ring.bag, "dF" + std::string(ring.bag + 1))
        .to("Cake")
        .hint(hint++, ring.hint)
        .tooltip(ring.label, ring.tooltip, {ring.glass.x, 300})
        .then(pipeSwirls({.reach = 1.04F,
                          .height = 0,
                          .swirls = perColour,
                          .first = first,
                          .step = apart * colours,
                          .swirlSize = 0.85F}));
    first += apart;
  }

  scene(360, 12);
  keep("cloth", middle);
  keep("Cake", middle);
  place("plate", props::plate(), {650, 420}).hold("decoration", std::make_unique<Thing>("EasterNestCake/nest"));
  auto nest = std::make_unique<MarkedSpot>("nest", Rect{-40, -40, 80, 48}, "EasterNestCake/nestGuide");
  // Has to be set before the spot is moved into the cake, which leaves this pointer empty.
  nest->decorationPose = Pose{0, 24, 1.25F};
  cake.addSpot(std::move(nest), {90, 0, cake.section().height()});
  script(360, [&cake] { cake.showSpots(true); });
  take(393, "plate.decoration", "dDecoration")
      .to("Cake.nest")
      .hint(15, "Fill the middle with the nest")
      .tooltip("fr_chocolate", "Chocolate nest", {650, 330})
      .then(placeTopper());
}

}  // namespace easter
