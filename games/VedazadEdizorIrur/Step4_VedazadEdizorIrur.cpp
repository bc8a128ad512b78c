#include "games/VedazadEdizorIrur/Step4_VedazadEdizorIrur.h"

#include <array>

#include "games/VedazadEdizorIrur/Moves.h"
#include "games/VedazadEdizorIrur/Rules.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Rings.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/MarkedSpot.h"

#include <tuple>

namespace pumpkin {

using namespace kitchen;

namespace {

constexpr int cutterSpots = 8;
constexpr int conePlaces = 4;
constexpr Pose boardSpot{370, 448, 1.4F};
constexpr Pose cutterHome{560, 334};
/// Where the needle lies by the wall; it goes back there after each face, rather than where its last stroke set it.
constexpr Pose needleHome{150, 330, 1.2F};
constexpr stage::Glow cutterGlow{glowYellow, 10, 10, 3};

// The clips whose own animations hand the level on, with the frames that each plays.
constexpr const char* rollingBoard = "rollingBoard";
constexpr const char* cutterSpot = "cutterSpot";
constexpr const char* carvingClip = "carvingBoard";
constexpr const char* fondantPiece = "fondantPiece";
constexpr const char* frostingBowl = "frostingBowl";
constexpr const char* cakeStand = "cakeStand";

std::string numbered(const char* stem, int number) { return stem + std::to_string(number); }

std::unique_ptr<Thing> picture(std::string_view name) { return std::make_unique<Thing>(name); }

/// A spot with a dotted guide, out of sight until it is wanted.
std::unique_ptr<MarkedSpot> spot(const std::string& name, const char* guide, float size) {
  auto marked = std::make_unique<MarkedSpot>(name, Rect{-22 * size, -24 * size, 44 * size, 40 * size},
                                             std::string("VedazadEdizorIrur/") + guide);
  marked->visible = false;
  return marked;
}

/// The `stem`1 to `stem`n parts of `holder`, each the target of a hit area `area`1 to `area`n.
Choice among(const std::string& holder, const char* stem, const char* area, int count, int first = 1) {
  std::vector<Target> targets;
  for (int index = first; index < first + count; ++index) {
    targets.push_back({holder + "." + numbered(stem, index), numbered(area, index)});
  }
  return Choice::among(targets);
}

}  // namespace

// A tool, or the dough's bowl, keeps its glow, softened, once used; a ball, the cake, a leaf or a pumpkin that is
// set on its place takes none there, and the things of a list that may be taken in any order lose theirs as each is
// taken.
Step4_VedazadEdizorIrur::Step4_VedazadEdizorIrur() : Level("Step4_VedazadEdizorIrur", levelRules(150, 31, 35)) {
  // The green fondant is rolled out and eight maple leaves are cut from it.
  scene(1);
  Thing& board = place("board", picture("VedazadEdizorIrur/board"), boardSpot);
  // The pin lies on the board to roll, and shows over it.
  board.liesFlat = true;
  Thing& sheet = board.hold("sheet", picture("VedazadEdizorIrur/sheet"), Pose{0, -14});
  sheet.visible = false;
  std::vector<Thing*> cutSpots;
  for (int index = 1; index <= cutterSpots; ++index) {
    MarkedSpot& marked = board.hold(numbered("phit", index), spot(numbered("phit", index), "leafGuide", 0.9F),
                                    Pose{-154 + 44 * static_cast<float>(index - 1), -28, 0.8F});
    marked.guide().setScale(1);
    marked.hold("leaf", picture("VedazadEdizorIrur/leaf"), Pose{0, 0}).visible = false;
    cutSpots.push_back(&marked);
  }
  Thing& dough = place("bowl", props::smallBowl(palette::butter), {690, 334, 0.8F})
                     .hold("dough", picture("VedazadEdizorIrur/fondantLump"));
  place("roller", picture("VedazadEdizorIrur/rollingPin"), {190, 330});
  place("cutter", picture("VedazadEdizorIrur/cutter"), cutterHome);
  Thing& plate = place("plate", props::plate(palette::sky), {710, 438, 0.62F});
  std::vector<Thing*> plateSpots;
  for (int index = 0; index < cutterSpots; ++index) {
    // Two rows of four, each leaf a little smaller than on the board, so that they lie side by side.
    const std::string name = numbered("s", index + 1);
    const auto column = static_cast<float>(index % 4);
    const float row = index < 4 ? 0 : 1;
    auto& marked =
        plate.hold(name, spot(name, "spotGuide", 1), Pose{-90 + 50 * column + 22 * row, -44 + 30 * row, 0.8F});
    marked.visible = true;
    marked.guide().visible = false;
    plateSpots.push_back(&marked);
  }

  hintBox(5, hintBoxTicks);
  take(6, "bowl.dough", "dDough").staysLit().to("board").hint(1, "Put the fondant on the board").then(putIn());
  take(8, "roller", "dRoller").staysLit().to("board").hint(2, "Take the rolling pin").then(setDownAt({370, 410, 1.3F}));
  // The board rolls the fondant out, and only then is the pin, or the cutter, offered again.
  press(10, "roller")
      .staysLit()
      .hint(3, "Roll out the fondant")
      .then(rollOut(dough, sheet, cutSpots, false))
      .awaiting(rollingBoard, {4, 21}, playOn());
  press(12, "roller")
      .staysLit()
      .hint(4, "Roll it out once more")
      .then(rollOut(dough, sheet, cutSpots, true))
      .awaiting(rollingBoard, {22, 44}, playOn());

  // The cutter comes to the pointer after the press on it and after each cut, and the next cut waits for the last
  // spot's own cut to play; each free spot takes one, and all of them go dark while one is cut.
  press(21, "cutter").staysLit().hint(5, "Take the leaf cutter").unscored().then(nudge());
  const Choice uncut = among("board", "phit", "hit", cutterSpots);
  const char* cutHints[] = {"Cut a leaf where it glows",
                            "Cut another leaf",
                            "And another",
                            "Cut one more",
                            "Keep cutting",
                            "Three to go",
                            "Two to go",
                            "Cut the last leaf"};
  for (int cut = 0; cut < cutterSpots; ++cut) {
    Drop& drop = bring(22 + cut, uncut)
                     .holding("cutter", "dCutter")
                     .heldAtThePointer()
                     .staysInHand()
                     .lit()
                     .glowing(cutterGlow)
                     .dimsAllWhenDone()
                     .awaiting(cutterSpot, {2, 11}, playOn())
                     .then(cut + 1 < cutterSpots ? cutOut() : cutOut() >> setDownAt(cutterHome));
    if (cut > 0) drop.hint(6 + cut, cutHints[cut]);
  }

  // The leaves go onto the plate in any order, each let go with the pointer on it; one let go away from it, even
  // with the leaf over the plate, stays in the hand.
  std::vector<Target> leafTargets;
  for (int index = 1; index <= cutterSpots; ++index) {
    leafTargets.push_back({"board." + numbered("phit", index) + ".leaf", numbered("t", index)});
  }
  const Choice leaves = Choice::among(leafTargets);
  for (int leaf = 0; leaf < cutterSpots; ++leaf) {
    take(50 + 2 * leaf, leaves, "dSlice")
        .hint(14 + leaf, leaf == 0 ? "Put a leaf on the plate" : "Put another leaf on the plate")
        .goesOn(playOn())
        .to("plate")
        .hitBy(Hit::pointer)
        .staysInHand()
        .then(onFirstFree(plateSpots));
  }
  wait(68, "plate")
      .hint(52, "Let the leaves dry")
      .counting({.period = 200, .from = 10, .showsBeforeLowering = true})
      .then(nudge());

  carveThePumpkins();
  shapeTheCones();
  frostTheCake();
  decorateTheCake();
  end(237);
}

void Step4_VedazadEdizorIrur::carveThePumpkins() {
  // Two orange balls are carved into pumpkins on the board and set on the small plate, in either order.
  scene(92);
  Thing& splate = place("splate", props::plate(rgb(0xffc98f)), {580, 434, 1.2F});
  smallPlate_ = &splate;
  // The pumpkins and the cones share the small plate: two rows, the pumpkins in the middle of the back one, which
  // stands within the plate's well rather than on its back rim.
  Thing& ball1 = splate.hold("bball", picture("VedazadEdizorIrur/orangeBall"), Pose{-36, -16, 1.1F});
  Thing& ball2 = splate.hold("ball2", picture("VedazadEdizorIrur/orangeBall"), Pose{36, -16, 0.9F});
  MarkedSpot& bigPlace = splate.hold("bPumpkin", spot("bPumpkin", "spotGuide", 1.1F), Pose{-36, -22});
  MarkedSpot& smallPlace = splate.hold("sPumpkin", spot("sPumpkin", "spotGuide", 0.9F), Pose{36, -22});
  bigPlace.decorationPose = {0, 0, 1.1F};
  smallPlace.decorationPose = {0, 0, 0.9F};
  // The balls are carved on two places on the board, where they stand over it.
  Thing& carvingBoard = place("carvingBoard", picture("VedazadEdizorIrur/board"), {250, 448, 0.85F});
  for (const auto& [name, x, size] : {std::tuple{"left", -64.0F, 1.1F}, std::tuple{"right", 64.0F, 0.9F}}) {
    MarkedSpot& seat = carvingBoard.hold(name, spot(name, "spotGuide", size), Pose{x, -6});
    seat.visible = true;
    seat.guide().visible = false;
    seat.decorationPose = {0, 0, size / 0.85F};
  }
  place("needle", picture("VedazadEdizorIrur/needle"), needleHome);

  take(92, "splate.bball", "ball1")
      .to("carvingBoard.left")
      .hint(22, "Put an orange ball on the board")
      .then(placeTopper());
  take(94, "needle", "dNeedle")
      .staysLit()
      .to("carvingBoard")
      .hint(23, "Carve a face with the needle")
      .then(carve(ball1) >> setDownAt(needleHome))
      .awaiting(carvingClip, {26, 64}, playOn());
  take(103, "splate.ball2", "ball2")
      .to("carvingBoard.right")
      .hint(24, "Put the other ball on the board")
      .then(placeTopper());
  take(105, "needle", "dNeedle")
      .staysLit()
      .to("carvingBoard")
      .hint(25, "Carve this one too")
      .then(carve(ball2) >> setDownAt(needleHome))
      .awaiting(carvingClip, {67, 105}, playOn());

  call(114, "bPumpkin", ball1);
  call(114, "sPumpkin", ball2);
  showFrom(114, {"splate.bPumpkin", "splate.sPumpkin"});
  const Choice carved = Choice::among({{"bPumpkin", "bHit"}, {"sPumpkin", "sHit"}});
  const auto placeOf = [&ball1, &bigPlace, &smallPlace](const Thing& item) -> Thing& {
    return &item == &ball1 ? static_cast<Thing&>(bigPlace) : smallPlace;
  };
  take(114, carved, "ball")
      .hint(26, "Put a pumpkin on the plate")
      .goesOn(playOn())
      .to("splate")
      .hitBy(Hit::pointer)
      .staysInHand()
      .then(onItsPlace(placeOf));
  take(116, carved, "ball")
      .hint(27, "Now the other pumpkin")
      .goesOn(playOn())
      .to("splate")
      .hitBy(Hit::pointer)
      .staysInHand()
      .then(onItsPlace(placeOf));
  wait(118, "splate")
      .hint(52, "Let them set")
      .counting({.period = 150, .from = 10, .showsBeforeLowering = true})
      .then(nudge());
}

void Step4_VedazadEdizorIrur::shapeTheCones() {
  // Five pieces of green fondant are shaped into cones, in any order; the first cone goes in the middle of the small
  // plate and the other four on any of its free places.
  scene(119);
  keep("splate", Pose{580, 434, 1.2F});
  Thing& mat = place("fondant", picture("VedazadEdizorIrur/board"), {220, 448, 0.85F});
  for (int index = 1; index <= 5; ++index) {
    mat.hold(numbered("t", index), picture("VedazadEdizorIrur/fondantPiece"),
             Pose{-136 + 68 * static_cast<float>(index - 1), -10, 1.4F});
  }
  MarkedSpot& middle = smallPlate_->hold("middle", spot("middle", "spotGuide", 1), Pose{0, 2});
  const Pose around[conePlaces] = {{-92, -22}, {-58, 2}, {58, 2}, {92, -22}};
  for (int index = 0; index < conePlaces; ++index) {
    const std::string name = numbered("pclick", index + 1);
    smallPlate_->hold(name, spot(name, "spotGuide", 0.8F), around[index]);
  }

  const Choice pieces = among("fondant", "t", "t", 5);
  const char* shapeHints[] = {"Tap a piece to shape a cone", "Shape another cone", "And another", "Two more",
                              "Shape the last cone"};
  for (int piece = 0; piece < 5; ++piece)
    press(131 + piece, pieces)
        .hint(29 + piece, shapeHints[piece])
        .then(shapeCone())
        .dimsAllWhenDone()
        .awaiting(fondantPiece, {2, 21}, playOn());

  showFrom(136, "splate.middle");
  take(136, "fondant.t1", "bcone")
      .to("smallPlateMiddle")
      .hint(34, "Put a cone in the middle of the plate")
      .then(placeTopper());
  call(136, "smallPlateMiddle", middle);
  const Choice cones = among("fondant", "t", "c", conePlaces, 2);
  const Choice free = among("splate", "pclick", "click", conePlaces);
  showFrom(138, free);
  const char* coneHints[] = {"Put a cone on a free place", "Put another cone on the plate", "And another",
                             "Put the last cone on the plate"};
  for (int cone = 0; cone < conePlaces; ++cone) {
    take(138 + 2 * cone, cones, "dCone")
        .hint(35 + cone, coneHints[cone])
        .goesOn(playOn())
        .to(free)
        .lit()
        .staysInHand()
        .then(placeTopper());
  }
}

void Step4_VedazadEdizorIrur::frostTheCake() {
  // The cheesecake goes on its stand and is frosted green, top and sides, and piped round.
  scene(165);
  place("cakePlate", props::plate(palette::lilac), {150, 440, 0.8F})
      .hold("cake", std::make_unique<CakeLayer>(pumpkinFilling, CakeLayer::Texture::smooth));
  cake_ = &place("stand", props::cakeStand(rgb(0xfff6e8)), {420, 440});
  place("spatula", props::frostingSpatula(palette::coral), {214, 330, 1, -28});
  place("lbowl", props::mixingBowl(palette::mint, whipped(greenFrosting), 0.9F), {650, 444, 0.85F});

  take(170, "cakePlate.cake", "dCake").to("stand").hint(39, "Put the cheesecake on the stand").then(stack());
  take(172, "spatula", "dSpatula")
      .staysLit()
      .to("lbowl")
      .hint(40, "Scoop up some frosting")
      .then(scoopFrosting())
      .awaiting(frostingBowl, {2, 16}, playOn());
  // The spatula comes back to the pointer after each stroke, which only a press on the cake or the bowl makes.
  press(175, "stand")
      .holding("spatula", "dSpatula")
      .heldAtThePointer()
      .onlyByPressing()
      .unlit()
      .hint(41, "Spread it on top")
      .then(spread(Coat::Zone::top))
      .awaiting(cakeStand, {2, 36}, playOn());
  press(177, "lbowl")
      .holding("spatula", "dSpatula")
      .heldAtThePointer()
      .onlyByPressing()
      .unlit()
      .hint(42, "Scoop up some more")
      .then(scoopFrosting())
      .awaiting(frostingBowl, {17, 31}, playOn());
  press(179, "stand")
      .holding("spatula", "dSpatula")
      .heldAtThePointer()
      .onlyByPressing()
      .unlit()
      .hint(43, "Frost the sides")
      .then(spread(Coat::Zone::sides) >> goHome())
      .awaiting(cakeStand, {37, 76}, playOn());

  scene(181);
  keep("stand", Pose{420, 440});
  auto bag = props::pipingBag();
  bag->fill(whipped(greenFrosting), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  call(181, "pastry", place("glass", props::bagGlass(), {660, 452}).hold("pastry", std::move(bag)));
  take(187, "pastry", "dPastry")
      .staysLit()
      .to("stand")
      .hint(44, "Pipe frosting round the top")
      .then(pipeSwirls(12) >> goHome())
      .awaiting(cakeStand, {77, 117}, playOn());
}

void Step4_VedazadEdizorIrur::decorateTheCake() {
  // Two leaves, the big pumpkin and four small ones go on the cake; the small ones on any free place.
  scene(204);
  keep("stand", Pose{420, 440});
  // The leaves lie apart on their plate; on the tray the big pumpkin sits beside the small ones, two rows of two a
  // finger apart each way.
  Thing& leafPlate = place("plate1", props::plate(palette::sky), {124, 446, 0.7F});
  leafPlate.hold("leaf", picture("VedazadEdizorIrur/leaf"), Pose{-46, -22});
  leafPlate.hold("leaf1", picture("VedazadEdizorIrur/leaf"), Pose{46, -22});
  Thing& tray = place("tray", props::linedTray(), {672, 446, 0.85F});
  tray.hold("t1", picture("VedazadEdizorIrur/bigPumpkin"), Pose{-62, -18, 0.55F});
  for (int index = 0; index < 4; ++index) {
    tray.hold(numbered("p", index + 1), picture("VedazadEdizorIrur/smallPumpkin"),
              Pose{12 + 54 * static_cast<float>(index % 2), index < 2 ? -50.0F : 2.0F, 0.95F});
  }
  Cake& cake = *cake_;
  const float top = CakeLayer::height;
  const auto addSpot = [&cake](const std::string& name, const char* guide, float size, CakePoint at) {
    cake.addSpot(spot(name, guide, size), at).decorationPose = {0, 0, size};
  };
  addSpot("leafSpot1", "leafGuide", 1.1F, {205, 0.62F, top});
  addSpot("leafSpot2", "leafGuide", 1.1F, {335, 0.62F, top});
  addSpot("big", "spotGuide", 0.55F, {270, 0.15F, top});
  const std::array<float, 4> angles{165, 120, 60, 15};
  for (size_t index = 0; index < angles.size(); ++index) {
    addSpot(numbered("phit", static_cast<int>(index) + 1), "spotGuide", 1.0F, {angles[index], 0.7F, top});
  }
  const Choice spots = among("stand", "phit", "hit", 4);
  // Each place shows from the step that fills it, so that the one dotted place on the cake is where the leaf or
  // pumpkin in hand goes; the small pumpkins' four show together, as any of them takes one.
  showFrom(209, "stand.leafSpot1");
  showFrom(211, "stand.leafSpot2");
  showFrom(213, "stand.big");
  showFrom(215, spots);

  take(209, "plate1.leaf", "dLeaf").to("stand.leafSpot1").hint(45, "Lay a leaf on the cake").then(placeTopper());
  take(211, "plate1.leaf1", "dLeaf1").to("stand.leafSpot2").hint(46, "Lay the other leaf").then(placeTopper());
  take(213, "tray.t1", "dLargepumpkin").to("stand.big").hint(47, "Set the big pumpkin on top").then(placeTopper());
  const Choice smalls = among("tray", "p", "p", 4);
  const char* pumpkinHints[] = {"Set a small pumpkin on the cake", "Add another pumpkin", "And another",
                                "Add the last pumpkin"};
  for (int pumpkin = 0; pumpkin < 4; ++pumpkin) {
    take(215 + 2 * pumpkin, smalls, "dPumpkin")
        .hint(48 + pumpkin, pumpkinHints[pumpkin])
        .goesOn(playOn())
        .to(spots)
        .staysInHand()
        .then(placeTopper());
  }
}

}  // namespace pumpkin
