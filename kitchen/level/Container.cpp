/*
 * Puts the level into the scene as its child, initialises it with the sound, then passes it
 * pointer events and stage ticks.
 */
#include "kitchen/level/Container.h"

#include "stage/Stage.h"

namespace kitchen {

using stage::Pointer;

Container::Container(std::unique_ptr<Level> level, sound::SoundController& snd)
    : Node("container"), level_(add(std::move(level))) {
  // The level is already a child when it is initialised, and listening starts only afterwards, so
  // no event reaches it through here before init() is done.
  level_.init(snd);
  listen();
}

Container::Container(std::unique_ptr<Level> level, GameSound& snd) : Node("container"), level_(add(std::move(level))) {
  level_.init(snd);
  listen();
}

void Container::listen() {
  on(Pointer::press, [this](const auto& event) { level_.onMouseClick(event); });
  on(Pointer::release, [this](const auto& event) { level_.onUp(event); });
  on(Pointer::move, [this](const auto& event) { level_.showTooltip(event); });
  on(Pointer::rollOut, [this](const auto& event) { level_.onRoll(event); });
  // Called on every tick, not just once at the start.
  stage::current().onTick.connect(*this, [this] { level_.startGame(); });
}

}  // namespace kitchen
