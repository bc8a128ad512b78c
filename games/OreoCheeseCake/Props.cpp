/*
 * Builds the trays, plates, cases and blender of the cheesecake levels, and the moves that act on
 * them. The builders return things that own their guests, named by prefix and number from 1, and
 * the moves look for those guests by name or by type. A paper case is a vessel that starts as a
 * guide and is turned into a case by switching its layers, so lining a cup changes the cup already
 * in the tray. Moves divide their length into fractions from 0 to 1, and the order of those
 * fractions matters.
 */
#include "games/OreoCheeseCake/Props.h"

#include <cmath>

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Spatula.h"

namespace oreo {

using namespace kitchen;

namespace {

constexpr const char* casePicture = "OreoCheeseCake/paperCase";
// Loose and pressed crumbs are different foods: pressCrust swaps one for the other, and
// crustedTray starts with the pressed kind.
constexpr Food crumbs = bits(cookieDark);
constexpr Food pressedCrumbs = batter(rgb(0x35241f));

/// Cups in rows of three across the tray, the back row first; each 80 from the next, so that no two touch, and the
/// rows far enough apart that the front cases leave the back ones whole.
Pose cupPose(int index) {
  // Index 4 is column 1 of row 1, at {0, -7} and scale 0.92. There are places for six cups; index
  // 6 would land on the place of index 3.
  const int column = index % 3;
  const int row = index / 3;
  return {static_cast<float>(column - 1) * 80, row == 0 ? -48.0F : -7.0F, row == 0 ? 0.84F : 0.92F};
}

std::string numbered(const std::string& prefix, int index) { return prefix + std::to_string(index + 1); }

void showAsCase(Vessel& cup) {
  cup.layer("guide").visible = false;
  cup.layer("back").visible = true;
  cup.layer("front").visible = true;
}

// Walks down through the guests until it meets a filled vessel, so it works from the oven, whose
// cups are two levels down in the tray. Anything else, an empty cup included, is searched for
// guests of its own, and a null guest is skipped.
void browning(Motion& motion, Thing& holder, Colour baked) {
  for (Thing* guest : holder.guests()) {
    auto* cup = dynamic_cast<Vessel*>(guest);
    if (cup == nullptr || cup->empty()) {
      if (guest != nullptr) browning(motion, *guest, baked);
      continue;
    }
    const Food raw = cup->food();
    Food done = raw;
    done.colour = blend(raw.colour, baked, 0.35F);
    // The foods are captured by value because the blend runs after this function has returned.
    motion.during(0.2F, 1, [cup, raw, done](float t) { cup->blendFood(raw, done, t); });
  }
}

}  // namespace

std::unique_ptr<Thing> cupTray(int count, Cups cups) {
  auto tray = std::make_unique<Thing>("OreoCheeseCake/bakingTray");
  for (int index = 0; index < count; ++index) {
    auto cup = std::make_unique<Vessel>(casePicture);
    if (cups == Cups::lined) showAsCase(*cup);
    tray->hold(numbered("phit", index), std::move(cup), cupPose(index));
  }
  return tray;
}

std::unique_ptr<Thing> crustedTray() {
  auto tray = cupTray(6, Cups::lined);
  for (Thing* cup : tray->guests()) dynamic_cast<Vessel&>(*cup).fill(pressedCrumbs, 0.65F);
  return tray;
}

std::unique_ptr<Thing> linerTray(int count) {
  auto tray = std::make_unique<Thing>("OreoCheeseCake/bakingTray");
  for (int index = 0; index < count; ++index) {
    const std::string name = numbered("phit", index);
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-29, -52, 58, 56}, "OreoCheeseCake/linerGuide");
    // Centres the row on the tray: four cups stand at -93, -31, 31 and 93, which leaves 4 between
    // spots 58 wide.
    const float across = (static_cast<float>(index) - (static_cast<float>(count) - 1) / 2) * 62;
    tray->hold(name, std::move(spot), Pose{across, -16});
  }
  return tray;
}

std::unique_ptr<Thing> servingBoard() {
  auto board = std::make_unique<Thing>("OreoCheeseCake/board");
  for (int index = 0; index < 6; ++index) {
    const std::string name = numbered("phit", index);
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-26, -50, 52, 54}, "OreoCheeseCake/linerGuide");
    spot->decorationPose = Pose{0, 0, 0.8F};
    // Six spots run from -160 to 160, centred on the board.
    board->hold(name, std::move(spot), Pose{static_cast<float>(index) * 64 - 160, -14});
  }
  return board;
}

namespace {

/// Where the things of a set stand in their holder, in its units: so many to a row, the back row first, each `apart`
/// from the next.
struct Rows {
  int perRow;
  float back;
  float front;
  float apart;
};

// Fills the holder it is given and hands it back. Up to perRow things make a single row midway
// between back and front; more make two rows, the back one at 0.92 of the size. Anything past two
// full rows would fall on the front row's places again. A row that is not full keeps the places of
// a full one, from the left.
std::unique_ptr<Thing> arranged(std::unique_ptr<Thing> holder, std::string_view picture, const std::string& prefix,
                                int count, float scale, Rows rows) {
  const bool twoRows = count > rows.perRow;
  for (int index = 0; index < count; ++index) {
    const float column = static_cast<float>(index % rows.perRow) - static_cast<float>(rows.perRow - 1) / 2;
    const bool back = twoRows && index < rows.perRow;
    const float depth = !twoRows ? (rows.back + rows.front) / 2 : back ? rows.back : rows.front;
    const Pose pose{column * rows.apart, depth, (back ? 0.92F : 1.0F) * scale};
    holder->hold(numbered(prefix, index), std::make_unique<Thing>(picture), pose);
  }
  return holder;
}

}  // namespace

std::unique_ptr<Thing> setOf(std::unique_ptr<Thing> holder, std::string_view picture, const std::string& prefix,
                             int count, float scale) {
  // Four things stand two by two, at 35 either side of the middle at scale 1; other counts go
  // three to a row.
  const Rows rows{count == 4 ? 2 : 3, -40 * scale, -6 * scale, 70 * scale};
  return arranged(std::move(holder), picture, prefix, count, scale, rows);
}

std::unique_ptr<Thing> plateOf(std::string_view picture, const std::string& prefix, int count, float scale, int perRow,
                               float apart) {
  // The plate's well reaches from 35 behind its anchor to 19 before it: the back row's feet stand well inside it.
  constexpr float backRow = -20;
  constexpr float frontRow = 4;
  // A single row stands at -8, midway between the two.
  return arranged(props::plate(), picture, prefix, count, scale, {perRow, backRow, frontRow, apart});
}

std::unique_ptr<Thing> caseStack() {
  auto plate = props::plate(rgb(0xa8d8f0));
  for (int index = 0; index < 6; ++index) {
    auto paper = std::make_unique<Vessel>(casePicture);
    showAsCase(*paper);
    plate->hold(numbered("c", index), std::move(paper), Pose{0, -12 - static_cast<float>(index) * 5});
  }
  return plate;
}

// The bottom case is itself the holder, so the cases above it are numbered from c2, each 6 higher.
// A count of 1 or less still gives that one case.
std::unique_ptr<Thing> looseCases(int count) {
  auto stack = std::make_unique<Vessel>(casePicture);
  showAsCase(*stack);
  for (int index = 1; index < count; ++index) {
    auto paper = std::make_unique<Vessel>(casePicture);
    showAsCase(*paper);
    stack->hold(numbered("c", index), std::move(paper), Pose{0, static_cast<float>(index) * -6});
  }
  return stack;
}

MiniBlender::MiniBlender() : Vessel("OreoCheeseCake/blender") {
  hold("lid", std::make_unique<Thing>("OreoCheeseCake/blenderLid"));
}

// The lid sits on the picture's own "lid" point; other guests get the seat any vessel gives.
Pose MiniBlender::seatFor(const Thing& guest) const {
  if (guest.name != "lid") return Vessel::seatFor(guest);
  const Point top = point("lid");
  return {top.x, top.y};
}

std::unique_ptr<Thing> plateOfCookies() {
  auto plate = props::plate();
  plate->hold("oreo", std::make_unique<Thing>("OreoCheeseCake/cookieStack"));
  return plate;
}

std::vector<Node*> whatIsIn(Thing& bowl) { return {&dynamic_cast<Vessel&>(bowl).contents()}; }

std::vector<Node*> whatLiesIn(Thing& bowl) { return {&bowl.get<Node>("toppings")}; }

// Both iterators must come from one vector, hence the named copy.
std::vector<Node*> whatStandsOn(Thing& holder) {
  const std::vector<Thing*> guests = holder.guests();
  return {guests.begin(), guests.end()};
}

Move setCaseIn() {
  return putIn() >> Move{2, [](Motion& motion, const Cast& cast) {
                           Thing& paper = cast.item();
                           auto& cup = cast.target<Vessel>();
                           // The carried paper vanishes at the moment the cup takes on its look,
                           // so the swap does not show. Later steps then fill the tray's own cup.
                           motion.at(0.5, [&paper, &cup] {
                             paper.visible = false;
                             showAsCase(cup);
                           });
                         }};
}

Move whirToCrumbs() {
  return {36, [](Motion& motion, const Cast& cast) {
            auto& blender = cast.target<Vessel>();
            // The lid is a guest too and must stay in sight while the cookies fade.
            for (Thing* cookies : blender.guests()) {
              if (cookies->name != "lid") motion.change(0.1F, 0.5F, cookies->alpha, 0);
            }
            motion.at(0.1F, [&blender] {
              blender.setFood(crumbs);
              // Made visible at alpha 0, so that the crumbs fade in and do not appear at once.
              blender.layer("crumbs").visible = true;
              blender.layer("crumbs").alpha = 0;
            });
            motion.change(0.1F, 0.6F, blender.layer("crumbs").alpha, 1);
            motion.during(0.1F, 0.6F, [&blender](float t) { blender.setLevel(0.45F * t); });
            // The factor 1 - t lets the shaking die away and brings the blender back exactly to
            // where it stood.
            motion.during(
                0, 1, [&blender, home = blender.x](float t) { blender.x = home + 1.5F * std::sin(t * 120) * (1 - t); });
          }};
}

Move pressCrust() {
  // As long as the case's pressing, which the level waits for.
  return {11, [](Motion& motion, const Cast& cast) {
            Thing& presser = cast.item();
            auto& cup = cast.target<Vessel>();
            const Pose home = Pose::of(presser);
            const Point mouth = cup.toStage()(cup.mouth().centre());
            const Pose down = home.pinned({0, 0}, mouth);
            motion.glide(0, 0.45F, presser, down);
            motion.at(0.45F, [&cup] { cup.setFood(pressedCrumbs); });
            // Pressing lowers the crumbs by 0.2 from the level read at the start, so 0.8 ends at
            // 0.6. The case needs more than 0.2 in it beforehand.
            motion.during(0.45F, 0.55F, [&cup, full = cup.level()](float t) { cup.setLevel(full - 0.2F * t); });
            motion.glide(0.55F, 1, presser, home);
          }};
}

Move bakeTheCups(Colour baked) {
  return {20, [baked](Motion& motion, const Cast& cast) { browning(motion, cast.target(), baked); }};
}

Move stirTogether(Food food) {
  return {24, [food](Motion& motion, const Cast& cast) {
            auto& bowl = cast.target<Vessel>();
            // What was added fades but remains a guest of the bowl.
            for (Thing* added : bowl.guests()) motion.change(0, 0.6F, added->alpha, 0);
            motion.during(0, 0.8F, [&bowl](float t) { bowl.mixIn(t); });
            motion.during(0, 1, [&bowl, from = bowl.food(), food](float t) { bowl.blendFood(from, food, t); });
            motion.during(0, 1, [&bowl, home = bowl.rotation](float t) {
              bowl.rotation = home + 2 * std::sin(t * 40) * (1 - t);
            });
          }};
}

// One stack lines the whole pan: it disappears and every cup turns into a case together. Guests
// that are not vessels are passed over.
Move lineTheCups() {
  return putIn() >> Move{2, [](Motion& motion, const Cast& cast) {
                           Thing& stack = cast.item();
                           Thing& pan = cast.target();
                           motion.at(0.5F, [&stack, &pan] {
                             stack.visible = false;
                             for (Thing* cup : pan.guests()) {
                               if (auto* paper = dynamic_cast<Vessel*>(cup)) showAsCase(*paper);
                             }
                           });
                         }};
}

Move intoTheBag(Food food) {
  return {16, [food](Motion& motion, const Cast& cast) {
            auto& spatula = cast.item<Spatula>();
            auto& bag = cast.target<Vessel>();
            const Pose home = Pose::of(spatula);
            const Point mouth = bag.toStage()(bag.mouth().centre());
            motion.glide(0, 0.4F, spatula, home.pinned(spatula.grip(), mouth - Point{0, 20}));
            motion.at(0.4F, [&bag, food] { bag.setFood(food); });
            // The bag fills from 0 to 0.8 as the spatula empties: halfway through, the bag is at
            // 0.4 and half the load is left. The food is set just before, so the rising level
            // already shows the right one.
            motion.during(0.4F, 0.7F, [&bag, &spatula, from = spatula.load(), frosting = spatula.frosting()](float t) {
              bag.setLevel(0.8F * t);
              spatula.setLoad(from * (1 - t), frosting);
            });
            motion.glide(0.7F, 1, spatula, home);
          }};
}

Move raiseSeat(float by) {
  return {1, [by](Motion& motion, const Cast& cast) {
            auto& spot = cast.target<MarkedSpot>();
            // Smaller y is higher, and the change adds up: raising by 10 twice puts the seat 20
            // higher for whatever is laid there next.
            motion.at(1, [&spot, by] { spot.decorationPose.y -= by; });
          }};
}

// Fades out the guest named "oreo", the name plateOfCookies gives its stack, and fades in the
// plate's other guests. The two overlap from 0.3 to 0.5, so the plate does not look empty in
// between.
Move openCookie() {
  return {10, [](Motion& motion, const Cast& cast) {
            Thing& plate = cast.target();
            for (Thing* guest : plate.guests()) {
              if (guest->name == "oreo") motion.change(0, 0.5F, guest->alpha, 0);
              if (guest->name != "oreo") motion.change(0.3F, 1, guest->alpha, 1);
            }
          }};
}

}  // namespace oreo
