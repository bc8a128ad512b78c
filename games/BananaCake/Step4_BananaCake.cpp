#include "games/BananaCake/Step4_BananaCake.h"

#include "games/BananaCake/Rules.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Rings.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/MarkedSpot.h"

namespace banana {

using namespace kitchen;

namespace {

constexpr Colour sponge = rgb(0xd9a05a);
constexpr Colour frosting = rgb(0xfff1bd);
constexpr Pose middle{400, 436};
constexpr Pose knifeSpot{640, 400, 1, -20};
/// Where the spatula waits over the cake, flat against its side at the left for a pass round the sides, and over
/// the bowl, until the hand moves.
constexpr Point overTheCake{335.8, 279.35};
constexpr Point atTheSide{364, 380};
constexpr float flatAlongTheSide = -8;
constexpr Point overTheBowl{132.7, 357.85};
/// The five areas of a swipe, left to right across the cake.
const std::vector<Point> acrossTheCake{{0.16, 0.5}, {0.33, 0.55}, {0.5, 0.6}, {0.67, 0.55}, {0.84, 0.5}};

}  // namespace

Step4_BananaCake::Step4_BananaCake() : Level("Step4_BananaCake", levelRules(55)) {
  place("cloth", props::cloth(palette::sky), middle);
  Cake& cake = place("cake", props::cakeStand(palette::sky), middle);
  cake.hold("layer1", std::make_unique<CakeLayer>(sponge));
  cake.hold("layer2", std::make_unique<CakeLayer>(sponge));
  place("bowl", props::mixingBowl(palette::lilac, whipped(frosting), 0.9F), {135, 440, 0.8});
  place("knife", props::frostingSpatula(palette::coral), knifeSpot);

  take(12, "knife", "Dknife").to("bowl").hint(1, "Scoop up some frosting").then(scoopFrosting(0.3F));
  press(30, "cake").holding("knife", "Dknife", overTheCake).turned(3.8F).hint(2, "Spread it on the cake");
  // The first pass leaves a little on the spatula for the second.
  swipe(31, "cake").across(acrossTheCake).gates({33, 35, 37, 39}).through(41).then(spread(Coat::Zone::top, 1, 0.4F));
  press(43, "cake").holding("knife", "Dknife", atTheSide).turned(flatAlongTheSide);
  swipe(44, "cake").across(acrossTheCake).gates({45, 47, 49, 51}).through(53).then(spread(Coat::Zone::sides, 0.62F));
  press(55, "bowl")
      .holding("knife", "Dknife", overTheBowl)
      .turned(-49.2F)
      .hint(3, "Scoop up some more")
      .tooltip("frostring", "Frosting", {135, 329})
      .then(scoopFrosting(0.3F));
  // From the second scoop until the last pass the spatula stays in the hand, and the pointer stays hidden.
  hidePointer({55, 82});
  press(81, "cake").holding("knife", "Dknife", atTheSide).turned(flatAlongTheSide).hint(4, "Spread it round once more");
  swipe(82, "cake").across(acrossTheCake).gates({85, 89, 94, 99}).through(103).then(spread(Coat::Zone::sides));

  // While the cake is frosted the hand cursor shows over all of it.
  for (const Span pass : {Span{31, 42}, Span{44, 54}, Span{82, 106}}) handCursorOver(pass);

  // The spatula is put down before the piping bag comes.
  show(104, of("knife", goHome()));
  scene(112, 7);
  keep("cloth");
  keep("cake");
  keep("knife", knifeSpot);
  auto bag = props::pipingBag();
  bag->fill(whipped(palette::white), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  place("cone", std::move(bag), {196, 420, 1, -70});
  take(119, "cone", "Dcone").to("cake").hint(5, "Pipe on some cream").then(pipeSwirls());

  scene(186, 10);
  keep("cloth");
  keep("cake");
  Thing& slices = place("slices", props::plate(rgb(0xfff1b4)), {160, 420, 0.8});
  slices.hold("banana1", std::make_unique<Thing>("props/bananaSlice"), Pose{-26, -6});
  slices.hold("banana2", std::make_unique<Thing>("props/bananaSlice"), Pose{26, -6});
  // So that the slices are known for banana.
  place("banana", std::make_unique<Thing>("props/banana"), {70, 340, 0.7});
  place("berryPlate", props::plate(rgb(0xffd9de)), {625, 344, 0.42});
  place("strawberry", std::make_unique<Thing>("props/strawberry"), {625, 345});
  const float height = cake.section().height();
  std::vector<MarkedSpot*> spots;
  for (const auto& [name, angle, guide] : {std::tuple{"spot1", 200.0F, "BananaCake/sliceGuide"},
                                           {"spot2", 90.0F, "BananaCake/berryGuide"},
                                           {"spot3", 340.0F, "BananaCake/sliceGuide"}}) {
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-24, -30, 48, 40}, guide);
    spots.push_back(spot.get());
    cake.addSpot(std::move(spot), {angle, angle == 90 ? 0.05F : 0.5F, height});
  }
  script(186, [&cake] { cake.showSpots(true); });
  // Only the spot whose turn it is shows the ghost of what goes there.
  for (const auto& [frame, turn] : {std::pair{194, 0}, {196, 1}, {198, 2}}) {
    script(frame, [spots, turn = turn] {
      for (size_t spot = 0; spot < spots.size(); ++spot)
        spots[spot]->guide().visible = spot == static_cast<size_t>(turn);
    });
  }
  take(194, "slices.banana1", "Dbanana")
      .to("cake.spot1")
      .hint(6, "Put a slice of banana on top")
      .tooltip("banana", "Banana", {170, 386})
      .then(placeTopper());
  take(196, "strawberry", "Dstrawberry")
      .to("cake.spot2")
      .hint(7, "Put the strawberry in the middle")
      .tooltip("strawberries", "Strawberry", {625, 295})
      .then(placeTopper());
  take(198, "slices.banana2", "Dbanana")
      .to("cake.spot3")
      .hint(8, "And the other slice")
      .tooltip("banana", "Banana", {170, 386})
      .then(placeTopper());
  end(220);
}

}  // namespace banana
