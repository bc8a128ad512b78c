/*
 * Makes the cake pops and the glass of sticks, and turns a pop's decorations into text and back. A
 * look is read from the visible layers by lookOf, and showLook restores it on a fresh pop when the
 * kept pops are set into the final glass.
 */
#include "games/ZadezudIzoDireRire/Pops.h"

#include <array>

#include "kitchen/game/Progress.h"
#include "stage/Picture.h"

namespace cakepops {
namespace {

// These are both layer names and the words in a kept look, so renaming one makes older looks lose
// it. No name may contain "+".
constexpr std::array<const char*, 6> decorations{"sprinkles", "flower", "hat", "eyes", "hairs", "specs"};

}  // namespace

std::unique_ptr<kitchen::Thing> cakePop() {
  auto pop = std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/pop");
  for (const char* decoration : decorations) pop->layer(decoration).visible = false;
  return pop;
}

std::unique_ptr<kitchen::Thing> glassOfSticks() {
  auto glass = std::make_unique<kitchen::Thing>("props/bagGlass");
  for (int number = 1; number <= 6; ++number) {
    // Spreads the sticks evenly about the middle: p1 gets -17.5 and a last pose value of -14, p6
    // gets 17.5 and 14.
    const float across = (static_cast<float>(number) - 3.5F) * 7;
    glass->hold("p" + std::to_string(number), lollyStick(), kitchen::Pose{across, -8, 1.6F, across * 0.8F});
  }
  return glass;
}

std::string lookOf(const kitchen::Thing& pop) {
  std::string look;
  // Walking the fixed list gives the same text whatever order the decorations were added in; a
  // bare pop gives an empty one.
  for (const char* decoration : decorations) {
    if (!pop.layer(decoration).visible) continue;
    if (!look.empty()) look += '+';
    look += decoration;
  }
  return look;
}

void showLook(kitchen::Thing& pop, const std::string& look) {
  // The added plus signs make only whole names match, and an empty look hides every decoration.
  for (const char* decoration : decorations)
    pop.layer(decoration).visible = ("+" + look + "+").find("+" + std::string(decoration) + "+") != std::string::npos;
}

// With nothing kept, the dish's own picture stays as it is. Otherwise the dish must be a Picture,
// or the cast throws.
void setThePopsInTheGlass(stage::Node& dish, const kitchen::Progress& progress) {
  const auto kept = progress.placings.find(popsInTheGlass);
  if (kept == progress.placings.end()) return;
  // The player's own pops, in the glass in which the player set them, in place of the picture's.
  dynamic_cast<stage::Picture&>(dish).layer("dish").visible = false;
  for (const kitchen::Placing& slot : kept->second) {
    kitchen::Thing& pop = dish.add(cakePop());
    showLook(pop, slot.what);
    pop.x = slot.within.x;
    pop.y = slot.within.y;
    pop.setScale(1.5F);
  }
  auto& glass = dish.add(std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/glass"));
  glass.setScale(1.7F);
}

kitchen::Point slotInTheGlass(int slot) {
  // Three at the back, higher, and three in front.
  const float across = static_cast<float>((slot % 3) - 1) * 60 + (slot < 3 ? 0.0F : 30.0F) - 15;
  // Slots 0 to 2 stand at -75, -15 and 45, slots 3 to 5 at -45, 15 and 75.
  return {across, slot < 3 ? -160.0F : -140.0F};
}

}  // namespace cakepops
