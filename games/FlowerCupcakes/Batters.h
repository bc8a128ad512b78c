#pragma once

#include "kitchen/actions/Choice.h"
#include "kitchen/props/Food.h"
#include "kitchen/worktop/Motion.h"
#include "kitchen/worktop/Thing.h"

/// The cupcake batter, and the two colours that it takes in level 1.
namespace flower {

constexpr kitchen::Food plainBatter = kitchen::batter(stage::rgb(0xfff1cf));
constexpr stage::Colour greenColour = stage::rgb(0x52b848);
constexpr stage::Colour blueColour = stage::rgb(0x4a9fe0);
constexpr kitchen::Food greenBatter = kitchen::batter(stage::rgb(0x93d57f));
constexpr kitchen::Food blueBatter = kitchen::batter(stage::rgb(0x8fc8f2));
/// How far one spoonful fills a small bowl; two fill it.
constexpr float halfABowl = 0.42F;

/// The mixer that stands in a bowl: the one pressed, or else the level's `blender`.
kitchen::Thing& mixerOf(const kitchen::Cast& cast);
/// The bowl in which that mixer stands.
kitchen::Thing& bowlOfMixer(const kitchen::Cast& cast);
/// What a press switches the mixer on by: the `blender` itself, or the one of these bowls that it stands in.
kitchen::Choice mixerOrItsBowl(std::vector<kitchen::Target> bowls);
/// The item, a bottle, gets its cap back.
kitchen::Move recapTheBottle();
/// A vessel that two spoonfuls have not yet filled.
bool hasRoomForASpoonful(kitchen::Thing& vessel);
/// A vessel of plain batter with nothing on it.
bool isPlainBatter(kitchen::Thing& vessel);
/// A vessel with drops of colour lying on its batter.
bool hasColourOnTop(kitchen::Thing& vessel);

}  // namespace flower
