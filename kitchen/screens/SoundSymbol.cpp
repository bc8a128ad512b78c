#include "kitchen/screens/SoundSymbol.h"

#include "kitchen/level/Level.h"
#include "kitchen/screens/Buttons.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

/// In a level, what a step put into the hand by itself does not count, unless the level says otherwise.
bool carrying(const Node& toggle) {
  for (const Node* above = toggle.parent(); above; above = above->parent()) {
    const auto* level = dynamic_cast<const Level*>(above);
    if (!level || !level->hand().item()) continue;
    if (level->hand().leavesToggleFree()) return false;
    if (!level->hand().holdsTaken() && !level->rules().toggleIgnoresToolsInHand) return false;
  }
  return stage::current().pointer().carried() != nullptr;
}

/// Whether the level that it is in stands where it locks its toggle.
bool lockedByLevel(const Node& toggle) {
  for (const Node* above = toggle.parent(); above; above = above->parent()) {
    if (const auto* level = dynamic_cast<const Level*>(above)) return level->locksToggle();
  }
  return false;
}

}  // namespace

SoundSymbol::SoundSymbol(GameRoot& game) : Clip("soundBn") {
  moveTo({762, 40});
  place({1, 1}, "s1", [] { return plainButton("s1", {"soundOn", palette::butter}); });
  place({2, 2}, "s2", [] { return plainButton("s2", {"soundOff", rgb(0xe6dcd2)}); });
  gotoAndStop(game.snd().soundOff() ? 2 : 1);

  on(stage::Pointer::press, [this](const auto&) { pressedWhileCarrying_ = carrying(*this); });
  on(stage::Pointer::click, [this, &game](const stage::PointerEvent& event) {
    if (pressedWhileCarrying_ && !game.rules().sound.toggleWorksWhileCarrying) return;
    if (lockedByLevel(*this)) return;
    const bool off = event.target.name == "s1";
    game.toggleSound(off);
    gotoAndStop(off ? 2 : 1);
  });
}

}  // namespace kitchen
