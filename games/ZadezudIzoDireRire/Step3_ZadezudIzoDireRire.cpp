/*
 * Builds the last level, in which the player decorates six pops and moves them into a serving
 * glass. The constructor registers the stops of both parts, while the lambdas inside them run as
 * the player acts and record progress in sets of pointers to things. Those sets decide which pops
 * and flowers remain open at later stops, so a pop's state carries over from sprinkling to
 * flowers, to the face and to the glass. The look of a pop is copied when it goes into the glass,
 * and the list of looks is what the level finally hands on as placings.
 */
#include "games/ZadezudIzoDireRire/Step3_ZadezudIzoDireRire.h"

#include "games/ZadezudIzoDireRire/PopMoves.h"
#include "games/ZadezudIzoDireRire/Pops.h"
#include "games/ZadezudIzoDireRire/Rules.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Packets.h"
#include "kitchen/props/Pantry.h"

namespace cakepops {

using namespace kitchen;

namespace {

// The stand and the pops in it are both placed from these three values, so that a change moves
// them together.
constexpr float standX = 250;
constexpr float standY = 440;
constexpr float standScale = 0.9F;
constexpr Pose glassSpot{620, 440, 1.1};

// The six pops as targets, "phit1" with "hit1" up to "phit6" with "hit6".
std::vector<Target> pops() {
  std::vector<Target> all;
  for (int number = 1; number <= 6; ++number)
    all.push_back({"phit" + std::to_string(number), "hit" + std::to_string(number)});
  return all;
}

// Flowers are numbered in elevens, 11 to 55, which keeps their names apart from pops 1 to 6; the
// face parts go on with 66 to 99. The third name is that of the copy carried in the hand, such as
// "dphit22" for "phit22".
std::vector<Target> flowers() {
  std::vector<Target> all;
  for (int number = 1; number <= 5; ++number)
    all.push_back({"phit" + std::to_string(11 * number), "hit" + std::to_string(11 * number),
                   "dphit" + std::to_string(11 * number)});
  return all;
}

/// A release with the copy over any pop keeps the thing in the hand unless it lands on a pop that takes it. The pops
/// that may take it glow while it is carried.
std::vector<std::string> popAreas() {
  std::vector<std::string> areas;
  for (int number = 1; number <= 6; ++number) areas.push_back("hit" + std::to_string(number));
  return areas;
}

// Spreads the pops evenly about the stand's middle: number 1 lies 2.5 gaps to the left and number
// 6 lies 2.5 to the right. The gap is scaled with the stand, and the height is 440 - 28 * 0.9 =
// 414.8.
Pose popInTheStand(int number) {
  return {standX + (static_cast<float>(number) - 3.5F) * standHolesApart * standScale, standY - 28 * standScale,
          standScale};
}

/// Where the pop of a slot (0 to 5) stands in the glass: three at the back and three in front, each with its head
/// above the rim.
Pose slotOfTheGlass(int slot) {
  const bool back = slot < 3;
  // The remainder gives the column and the last term shifts the rows apart. Slot 0 gives -34 - 8 =
  // -42, so it stands at x 578 and y 348; slot 5 gives 34 + 8 = 42, at x 662 and y 360.
  const float across = static_cast<float>(slot % 3 - 1) * 34 + (back ? -8.0F : 8.0F);
  return {glassSpot.x + across, glassSpot.y - (back ? 92.0F : 80.0F), 0.8F};
}

/// Every release hides the item's name, and a pop goes into the glass by a press while it overlaps the glass.
LevelRules decoratingRules() {
  LevelRules rules = levelRules(100, 31, 15, 10, true);
  rules.tapDropsOnOverlap = true;
  return rules;
}

std::unique_ptr<Thing> picture(std::string_view name) {
  return std::make_unique<Thing>("ZadezudIzoDireRire/" + std::string(name));
}

}  // namespace

Step3_ZadezudIzoDireRire::Step3_ZadezudIzoDireRire() : Level("Step3_ZadezudIzoDireRire", decoratingRules()) {
  decorateThePops();
  fillTheGlass();
  // The list is built when the function is called, not here, so it holds the pops put in the glass
  // up to that moment and is empty before the first. Indices start at 0 but the names at 1: look 0
  // belongs to "cakePop1".
  keepWrittenPlacings(popsInTheGlass, [this] {
    std::vector<Placing> slots;
    for (size_t slot = 0; slot < glassLooks_.size(); ++slot)
      slots.push_back(
          {"cakePop" + std::to_string(slot + 1), slotInTheGlass(static_cast<int>(slot)), glassLooks_[slot]});
    return slots;
  });
  end(200);
}

// Five pops get sprinkles and then a flower, and the sixth, whichever the player leaves plain,
// gets the face.
void Step3_ZadezudIzoDireRire::decorateThePops() {
  scene(1);
  place("stand", popStand(), Pose{standX, standY, standScale});
  for (int number = 1; number <= 6; ++number) place("phit" + std::to_string(number), cakePop(), popInTheStand(number));
  place("sprinkles", props::sprinkleShaker(rgb(0xf7a8c0)), {470, 440});
  place("plate1", props::plate(), Pose{655, 446, 1.05});
  // The flowers lie a finger apart, so that each can be taken alone.
  for (int number = 1; number <= 5; ++number)
    place("phit" + std::to_string(11 * number), picture("flower"), {655 + (static_cast<float>(number) - 3) * 44, 452});
  // Hidden and almost without size in this scene; the scene at 70 places "plate2" again at its
  // working size.
  place("plate2", props::plate(rgb(0x9ed3f0)), Pose{470, 300, 0.001F}).visible = false;

  // The test reads the set as the player goes along, so a pop closes once it is sprinkled.
  const Choice plain = Choice::among(pops()).openWhile([this](Thing& pop) { return !sprinkled_.contains(&pop); });
  int hintNumber = 1;
  // Five turns for six pops, at stops 10, 14, 18, 22 and 26, so that exactly one pop stays plain
  // for the face.
  for (int turn = 0; turn < 5; ++turn) {
    take(10 + 4 * turn, "sprinkles", "dSprinkles")
        .to(plain)
        .lit()
        .staysInHandOver(popAreas())
        .hint(hintNumber++, turn == 0 ? "Shake sprinkles on a pop" : "Sprinkles on another pop")
        .tooltip("fr_sprinkles", "Sprinkles", {470, 340})
        .then(cue([this](const Cast& cast) {
                cast.target().layer("sprinkles").visible = true;
                sprinkled_.insert(&cast.target());
              }) >>
              goHome());
  }
  const Choice flowersLeft =
      Choice::among(flowers()).openWhile([this](Thing& flower) { return !usedFlowers_.contains(&flower); });
  // A flower needs a pop with sprinkles and without a flower. Five pops qualify at first and each
  // turn uses up one, so the fifth flower still finds one.
  const Choice bare = Choice::among(pops()).openWhile(
      [this](Thing& pop) { return sprinkled_.contains(&pop) && !flowered_.contains(&pop); });
  for (int turn = 0; turn < 5; ++turn) {
    take(40 + 4 * turn, flowersLeft, "dFlower")
        .to(bare)
        .lit()
        .staysInHandOver(popAreas())
        .hint(hintNumber++, turn == 0 ? "Set a flower on a sprinkled pop" : "A flower on another pop")
        .tooltip("fr_flowers", "Sugar flowers", {655, 360})
        .then(cue([this](const Cast& cast) {
          cast.target().layer("flower").visible = true;
          flowered_.insert(&cast.target());
          // The flower is both recorded and hidden: the record closes it as a choice for later
          // turns, and hiding it takes it off the plate.
          usedFlowers_.insert(&cast.item());
          cast.item().visible = false;
        }));
  }

  scene(70);
  keep("stand");
  for (int number = 1; number <= 6; ++number) keep("phit" + std::to_string(number));
  place("plate2", props::plate(rgb(0x9ed3f0)), Pose{590, 446, 1.4});
  // The four name lists and the positions run in parallel, so they must be reordered together. A
  // part's name is at once its picture, the pop's layer and the end of its tooltip key.
  const char* parts[] = {"hat", "eyes", "hairs", "specs"};
  const char* copies[] = {"dphit66", "dphit77", "dphit99", "dphit88"};
  const char* names[] = {"phit66", "phit77", "phit99", "phit88"};
  const char* labels[] = {"A hat for the last pop", "Give it eyes", "And hair", "And glasses"};
  // Each part lies clear of the next.
  const float across[] = {472, 536, 612, 699};
  for (int part = 0; part < 4; ++part) place(names[part], picture(parts[part]), {across[part], 450});
  // With five pops sprinkled, just one passes this test, so the four parts land on the same pop.
  const Choice facePop = Choice::among(pops()).openWhile([this](Thing& pop) { return !sprinkled_.contains(&pop); });
  for (int part = 0; part < 4; ++part) {
    // Copied into the cue by value, because the cue runs long after this loop has ended.
    const std::string layer = parts[part];
    take(80 + 4 * part, names[part], copies[part])
        .to(facePop)
        .lit()
        .staysInHandOver(popAreas())
        .hint(hintNumber++, labels[part])
        .tooltip(std::string("fr_") + parts[part], "Sugar face", {620, 360})
        .then(cue([layer](const Cast& cast) { cast.target().layer(layer).visible = true; }) >>
              of(names[part], leave()));
  }
}

// Expects the stand and pops from decorateThePops(), and sets them into the glass after the gems.
void Step3_ZadezudIzoDireRire::fillTheGlass() {
  scene(100);
  keep("stand");
  for (int number = 1; number <= 6; ++number) keep("phit" + std::to_string(number));
  Thing& glass = place("servingGlass", picture("glass"), glassSpot);
  // Gems and heart are layers of the glass itself, hidden until the stops at 110 and 160 name
  // them.
  glass.layer("gems").visible = false;
  glass.layer("heart").visible = false;
  place("candy", props::jar("Candy\ngems", bits(rgb(0xf2707f)), palette::sky), {450, 440});
  place("plate", props::plate(), Pose{738, 446, 0.45});
  place("mom", picture("momCandy"), {738, 440});
  for (int slot = 1; slot <= 6; ++slot) {
    Thing& pop = place("cakePop" + std::to_string(slot), cakePop(), slotOfTheGlass(slot - 1));
    pop.alpha = 0;
  }

  // The glass's slots fill one by one; a scene shows its things whole as it begins.
  show(101, cue([this](const Cast&) {
         for (int slot = 1; slot <= 6; ++slot) worktop().thing("cakePop" + std::to_string(slot)).alpha = 0;
       }));
  // Follows on from the 14 hints of the decorating: five for sprinkles, five for flowers and four
  // for the face. The six pops then take 16 to 21, which leaves 22 for the last candy.
  int hintNumber = 15;
  take(110, "candy", "dCandy")
      .to("servingGlass")
      .hint(hintNumber++, "Candy gems into the glass")
      .tooltip("fr_candy", "Candy gems", {450, 330})
      .then(tipInto("gems"));
  const Choice standing = Choice::among(pops()).openWhile([this](Thing& pop) { return !inTheGlass_.contains(&pop); });
  for (int turn = 0; turn < 6; ++turn) {
    // Set in by a second press while the pop is over the glass; a press anywhere else keeps it in the hand.
    take(120 + 4 * turn, standing, "dL")
        .to("servingGlass")
        .byTaps()
        .hint(hintNumber++, turn == 0 ? "Stand a pop in the glass" : "Another pop in the glass")
        .tooltip("fr_cakePop", "Cake pop", {250, 300})
        .then(cue([this](const Cast& cast) {
          Thing& pop = cast.item();
          // The look has to be added before the slot is named, since the new size is the slot's
          // number: the first pop makes the size 1 and fills "cakePop1". Slots thus fill in the
          // order of the player's picks, whatever the pop's place in the stand.
          glassLooks_.push_back(lookOf(pop));
          inTheGlass_.insert(&pop);
          pop.visible = false;
          Thing& slot = worktop().thing("cakePop" + std::to_string(glassLooks_.size()));
          // The pop itself stays hidden in the stand; the slot's own pop takes over its look and
          // is then made visible.
          showLook(slot, glassLooks_.back());
          slot.alpha = 1;
        }));
  }
  take(160, "mom", "dMom")
      .to("servingGlass")
      .hint(hintNumber, "Top it with the Mother's Day candy")
      .tooltip("fr_motherDayCandy", "Mother's Day candy", {712, 384})
      .then(setOnTop("heart"));
}

}  // namespace cakepops
