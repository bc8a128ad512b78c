/*
 * Builds the props of the brownie levels, the moves that act on them and the final picture of the
 * served tray. Props and moves meet through names: a move looks up a layer such as "frosting" or
 * "cuts" on the thing it is given, so the pictures must carry those layers. A move does nothing
 * when it is made; its function sets out glides and layer changes on a span from 0 to 1 once it is
 * given a cast. Spreading belongs before cutting, because the cut ends by hiding the slab's
 * layers, frosting included, to show the squares beneath. The final tray is then rebuilt from
 * place names such as "c5" and from topping names.
 */
#include "games/Brownies/Pantry.h"

#include <algorithm>

#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Packets.h"
#include "kitchen/props/Spatula.h"
#include "stage/Picture.h"

namespace brownies {

using namespace kitchen;

namespace {

/// Where the squares stand in the tray's own space: the nine of the cut brownie, three rows from the back.
/// As the slab was cut: three rows of three, each a square's depth behind the next, so that none stands on another.
constexpr std::array<Point, 9> cutSpots{Point{-160, -118}, {-100, -118}, {-40, -118}, {-162, -67}, {-101, -67},
                                        {-40, -67},        {-164, -16},  {-102, -16}, {-40, -16}};
/// The six places to serve on, at the tray's right, and the six on the plate.
constexpr std::array<Point, 6> servingSpots{Point{46, -112}, {108, -112}, {170, -112},
                                            {50, -40},       {112, -40},  {174, -40}};
/// On the plate the squares stand a little smaller, in two rows inside its rim, the back row clear of the front one.
constexpr std::array<Point, 6> plateSpots{Point{-58, -48}, {0, -48}, {58, -48}, {-62, -6}, {0, -6}, {62, -6}};
constexpr float onThePlate = 0.8F;
// Neighbouring touch areas on the plate must not overlap: the back row stands 58 apart and the
// area is 52 wide, and the rows are 42 apart, which is just its height.
constexpr Rect plateTouch{-26, -42, 52, 42};
constexpr Rect squareTouch{-28, -48, 56, 48};
constexpr const char* guidePicture = "Brownies/pieceGuide";

// The last line serves "peacans", which has no test of its own, and also any name that is not a
// topping.
Colour toppingColour(std::string_view topping) {
  if (topping == "walnuts") return rgb(0xe8bb7c);
  if (topping == "candies") return rgb(0xf2707f);
  if (topping == "almonds") return rgb(0xf3d2a4);
  if (topping == "chips") return rgb(0x2e150a);
  if (topping == "sprinkles") return rgb(0x8fcdf2);
  return rgb(0xd3823f);
}

Colour toppingGlaze(std::string_view topping) {
  if (topping == "walnuts") return palette::mint;
  if (topping == "candies") return palette::sky;
  if (topping == "almonds") return palette::coral;
  if (topping == "chips") return palette::butter;
  if (topping == "sprinkles") return palette::lilac;
  return palette::mint;
}

std::unique_ptr<MarkedSpot> freePlace(const std::string& name) {
  return std::make_unique<MarkedSpot>(name, squareTouch, guidePicture);
}

/// The topping that a square shows, or none.
std::string toppingOf(const Thing& square) {
  // If several layers show, the first in the order of `toppings` wins.
  for (const char* topping : toppings) {
    if (square.layer(topping).visible) return topping;
  }
  // Empty means a plain square, and serveTheSquare then leaves the name as it is.
  return {};
}

}  // namespace

std::unique_ptr<Thing> stove() { return std::make_unique<Thing>("Brownies/stove"); }

std::unique_ptr<Vessel> stockpot() { return std::make_unique<Vessel>("Brownies/pot"); }

std::unique_ptr<Thing> choppingBoard() {
  auto board = std::make_unique<Thing>("Brownies/board");
  board->liesFlat = true;
  return board;
}

std::unique_ptr<Thing> chocolateBar() { return std::make_unique<Thing>("Brownies/chocolateBar"); }

std::unique_ptr<Thing> butterBlock() { return std::make_unique<Thing>("Brownies/butterBlock"); }

std::unique_ptr<Thing> walnutsJar() { return props::jar("Walnuts", bits(toppingColour("walnuts")), palette::mint); }

std::unique_ptr<Vessel> toppingBowl(std::string_view topping) {
  // Nuts and candies are heaped whole in their bowls, so that walnuts, almonds and pecans are not taken for one
  // another, and the candies read as candies rather than crumbs.
  const char* piece = topping == "walnuts"   ? "Brownies/walnut"
                      : topping == "almonds" ? "Brownies/almond"
                      : topping == "peacans" ? "Brownies/pecan"
                      : topping == "candies" ? "Brownies/candy"
                                             : nullptr;
  // Chips and sprinkles come here, as they have no picture of a single piece to heap.
  if (piece == nullptr) return props::smallBowl(toppingGlaze(topping), bits(toppingColour(topping)), 0.7F);
  return props::bowlOf(piece, toppingColour(topping), toppingGlaze(topping), 1.6F);
}

std::unique_ptr<Thing> brownieSquare() { return std::make_unique<Thing>("Brownies/piece"); }

std::unique_ptr<Thing> servingTray() {
  auto tray = std::make_unique<Thing>("Brownies/tray");
  // Place and square share a number that counts from 1, while the array counts from 0: "c5" holds
  // "b5" at cutSpots[4], which is (-101, -67). setOutTheServedTray turns the name back into the
  // index the same way, so the order of cutSpots must not change on its own.
  for (size_t index = 0; index < cutSpots.size(); ++index) {
    const std::string number = std::to_string(index + 1);
    auto& place = tray->hold("c" + number, freePlace("c" + number), Pose{cutSpots.at(index).x, cutSpots.at(index).y});
    place.guide().alpha = 0;
    place.hold("b" + number, brownieSquare());
  }
  for (size_t index = 0; index < servingSpots.size(); ++index) {
    const std::string name = "t" + std::to_string(index + 1);
    // Shown only once the serving begins, so that they are not taken for places to fill before.
    tray->hold(name, freePlace(name), Pose{servingSpots.at(index).x, servingSpots.at(index).y}).visible = false;
  }
  return tray;
}

std::unique_ptr<Thing> squaresPlate() {
  auto plate = std::make_unique<Thing>("Brownies/plate");
  for (size_t index = 0; index < plateSpots.size(); ++index) {
    const std::string name = "s" + std::to_string(index + 1);
    auto spot = std::make_unique<MarkedSpot>(name, plateTouch, guidePicture);
    // The guide and the decoration take the same scale, so that the outline keeps the size of what
    // stands on it.
    spot->guide().setScale(onThePlate);
    spot->decorationPose.scale = onThePlate;
    plate->hold(name, std::move(spot), Pose{plateSpots.at(index).x, plateSpots.at(index).y});
  }
  return plate;
}

// The count starts at 11 because the bubble first shows after one lowering. With a period of 30,
// "10" shows on tick 30, "09" on tick 60 and "00" on tick 330, and the level goes on at tick 331.
Count countDownFromTen(int period, Point at) {
  return {.period = period,
          .from = 11,
          .to = 0,
          .inTicks = true,
          .showsFromFirstLowering = true,
          .countsTheArrivalTick = true,
          .lastStandsFor = 1,
          .shown = {.at = at, .digits = 2}};
}

// Each of the four strokes takes a quarter of the 28 ticks, so 7: half to come down on the food,
// half to rise. They land at -36, -12, 12 and 36 from the knife's resting place, which is read
// after the lift so that the offsets count from where the lifted knife is. The layers change
// places at 0.5, between the second stroke and the third.
Move chopFourTimes(const std::string& cutLayer) {
  const auto chop = [cutLayer](Motion& motion, const Cast& cast) {
    Thing& knife = cast.item();
    Thing& food = cast.target();
    cast.worktop.lift(knife);
    const Pose rest = Pose::of(knife);
    for (int stroke = 0; stroke < 4; ++stroke) {
      const float from = static_cast<float>(stroke) / 4;
      const float to = static_cast<float>(stroke + 1) / 4;
      const float across = -36 + 24 * static_cast<float>(stroke);
      motion.glide(from, (from + to) / 2, knife, Pose{rest.x + across, rest.y + 16, rest.scale, rest.rotation + 12});
      motion.glide((from + to) / 2, to, knife, Pose{rest.x + across, rest.y - 10, rest.scale, rest.rotation});
    }
    Node& whole = food.get("whole");
    Node& cut = food.get(cutLayer);
    motion.at(0.5, [&whole, &cut] {
      whole.visible = false;
      cut.visible = true;
      cut.alpha = 1;
    });
  };
  return Move{28, chop, {".whole", '.' + cutLayer}} >> goHome();
}

Move meltInto(Food melted) {
  return {1, [melted](Motion& motion, const Cast& cast) {
            auto& bowl = cast.target<Vessel>();
            // The starting food is kept once, when the motion is set up. Read again on each step,
            // it would already be partly melted and the blend would run ahead of `t`.
            motion.during(0, 1, [&bowl, from = bowl.food(), melted](float t) {
              bowl.blendFood(from, melted, t);
              bowl.mixIn(t);
            });
          }};
}

Move lieIn(Food pieces) {
  return plopIn() + Move{16, [pieces](Motion& motion, const Cast& cast) {
                           auto& dish = cast.target<Vessel>();
                           // This part leaves the dish alone until its 16 ticks are over, then
                           // fills it in one go.
                           motion.at(1, [&dish, pieces] {
                             dish.fill(pieces, 0.55F);
                             dish.mixIn(1);
                           });
                         }};
}

Move tipIn() { return pour({.upTo = 0.35F, .amount = 0.7F, .ticks = 16}); }

Move cutIntoSquares() {
  const auto cut = [](Motion& motion, const Cast& cast) {
    Thing& knife = cast.item();
    Thing& tray = cast.target();
    cast.worktop.lift(knife);
    // Two strokes down and two across, each from the back of the slab to its front.
    const std::array<Point, 4> strokes{Point{-130, -150}, {-70, -150}, {-190, -120}, {-190, -80}};
    // The first two strokes run between the columns: x -130 is halfway between the squares at -160
    // and -100, and -70 halfway between -100 and -40. In each quarter the knife first moves to the
    // start of its line, then draws along it.
    for (size_t stroke = 0; stroke < strokes.size(); ++stroke) {
      const float from = static_cast<float>(stroke) / 4;
      const float to = static_cast<float>(stroke + 1) / 4;
      // The line is given in the tray's space but the knife moves in its parent's, so the point
      // goes through the stage. The lengths 110 and 170 are added after that, and so count in the
      // space of the knife's parent.
      const Point start = knife.parent()->toStage().inverse()(tray.toStage()(strokes.at(stroke)));
      const Point end = stroke < 2 ? start + Point{0, 110} : start + Point{170, 0};
      motion.glide(from, (from + to) / 2, knife, Pose{start.x, start.y, Pose::of(knife).scale, 0});
      motion.glide((from + to) / 2, to, knife, Pose{end.x, end.y, Pose::of(knife).scale, 0});
    }
    Node& cuts = tray.get("cuts");
    motion.at(0, [&cuts] {
      cuts.visible = true;
      cuts.alpha = 0;
    });
    motion.change(0, 0.9, cuts.alpha, 1);
    // The slab's layers lie over the nine squares that the tray has held since it was made. Hiding
    // them at the very end swaps the picture for the real squares, once the cuts have fully faded
    // in at 0.9.
    motion.at(1, [&tray] {
      for (const char* layer : {"front", "frosting", "cuts"}) tray.get(layer).visible = false;
    });
  };
  return Move{27, cut, {".cuts", ".front", ".frosting"}} >> goHome();
}

Move spreadOverSlab() {
  const auto spread = [](Motion& motion, const Cast& cast) {
    auto& spatula = cast.item<Spatula>();
    Thing& tray = cast.target();
    cast.worktop.lift(spatula);
    const std::array<Point, 4> passes{Point{-170, -140}, {-40, -130}, {-175, -70}, {-40, -60}};
    for (size_t pass = 0; pass < passes.size(); ++pass) {
      const Point at = spatula.parent()->toStage().inverse()(tray.toStage()(passes.at(pass)));
      motion.glide(static_cast<float>(pass) / 4, static_cast<float>(pass + 1) / 4, spatula,
                   Pose{at.x, at.y, Pose::of(spatula).scale, -30});
    }
    Node& frosting = tray.get("frosting");
    motion.at(0, [&frosting] {
      frosting.visible = true;
      frosting.alpha = 0;
    });
    motion.change(0.1, 1, frosting.alpha, 1);
    // Load and colour are taken at the start, so the load falls evenly: from 1 it is 0.5 halfway
    // and 0 at the end. Taking the current load each time would shrink it over and over.
    motion.during(0, 1, [&spatula, load = spatula.load(), colour = spatula.frosting()](float t) {
      spatula.setLoad(load * (1 - t), colour);
    });
  };
  return Move{30, spread, {".frosting"}} >> goHome();
}

Move topTheSquare(const std::string& topping) {
  const auto top = [topping](Motion& motion, const Cast& cast) {
    auto& bowl = cast.item<Vessel>();
    Thing& place = cast.target();
    cast.worktop.lift(bowl);
    const Point over = bowl.parent()->toStage().inverse()(place.toStage()(Point{30, -70}));
    motion.glide(0, 0.4, bowl, Pose{over.x, over.y, Pose::of(bowl).scale, -40});
    const std::vector<Thing*> squares = place.guests();
    // With no square on the place, the bowl still tips and goes home, as its glide is already set,
    // but no topping shows.
    if (squares.empty()) return;
    Node& layer = squares.front()->get(topping);
    motion.at(0.4, [&layer] {
      layer.visible = true;
      layer.alpha = 0;
    });
    motion.change(0.4, 0.9, layer.alpha, 1);
  };
  return Move{18, top} >> goHome();
}

Move serveTheSquare() {
  // The renaming follows the placing. A square named "walnuts" instead of "b3" can be matched with
  // a topping by setOutTheServedTray.
  return placeTopper() + cue([](const Cast& cast) {
           Thing& square = cast.item();
           if (const std::string topping = toppingOf(square); !topping.empty()) square.name = topping;
         });
}

void setOutTheServedTray(Node& dish, const Progress& progress) {
  const auto kept = progress.placings.find(servedTray);
  // Without a kept tray the dish keeps its own picture, since nothing has been hidden yet.
  if (kept == progress.placings.end()) return;
  // The tray as it was served stands in place of the picture of a finished tray.
  for (const auto& layer : dish.children()) layer->visible = false;
  auto& tray = dish.add(std::make_unique<stage::Picture>("Brownies/tray"));
  // These are the layers that cutIntoSquares hides at its end, so the tray looks cut here too.
  for (const char* layer : {"front", "frosting", "cuts"}) tray.layer(layer).visible = false;
  tray.setScale(0.8F);
  tray.y = -10;
  const auto at = [](std::string_view spot) -> std::optional<Point> {
    // The last character is the number, so place names must stay at one digit: "t4" gives 3, the
    // spot (50, -40). The clamp keeps the index within the nine cut spots; the serving spots are
    // fewer and need the further test below.
    const auto number = static_cast<size_t>(std::clamp(spot.back() - '1', 0, 8));
    if (spot.front() == 'c') return cutSpots.at(number);
    if (spot.front() == 't' && number < servingSpots.size()) return servingSpots.at(number);
    return std::nullopt;
  };
  for (const Placing& placing : kept->second) {
    const std::optional<Point> point = at(placing.spot);
    if (!point) continue;
    auto& square = tray.add(std::make_unique<stage::Picture>("Brownies/piece", *point));
    // A square whose name is no topping, such as "b3", stays plain, and the picture is not asked
    // for a layer of that name.
    if (std::ranges::find(toppings, placing.what) != toppings.end()) square.layer(placing.what).visible = true;
  }
}

}  // namespace brownies
