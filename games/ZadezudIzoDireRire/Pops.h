#pragma once

#include "kitchen/game/Progress.h"
#include "kitchen/worktop/Thing.h"

namespace cakepops {

constexpr stage::Colour strawberryCrumb = stage::rgb(0xf7a3b8);

/// A ball of cake crumbs and icing.
inline std::unique_ptr<kitchen::Thing> cakeBall() {
  return std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/ball");
}

inline std::unique_ptr<kitchen::Thing> lollyStick() {
  return std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/stick");
}

/// Six lolly sticks standing in a glass, each named "p1" to "p6".
std::unique_ptr<kitchen::Thing> glassOfSticks();

/// How far apart the stand's six holes are, in its own space.
constexpr float standHolesApart = 56;

inline std::unique_ptr<kitchen::Thing> popStand() {
  return std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/stand");
}

/// A pop coated in candy, with none of its decorations yet.
std::unique_ptr<kitchen::Thing> cakePop();

}  // namespace cakepops

namespace cakepops {

/// The name of the dish whose placings are the looks of the six pops in the glass, slot by slot.
inline constexpr const char* popsInTheGlass = "popsInTheGlass";

/// The decorations that show on a pop, joined by "+": "sprinkles+flower", or the face parts.
std::string lookOf(const kitchen::Thing& pop);
void showLook(kitchen::Thing& pop, const std::string& look);

/// Where the pop of a slot (0 to 5) stands in the final screen's glass, against the glass's foot.
kitchen::Point slotInTheGlass(int slot);

/// Sets the kept pops into the final screen's glass.
void setThePopsInTheGlass(stage::Node& dish, const kitchen::Progress& progress);

}  // namespace cakepops
