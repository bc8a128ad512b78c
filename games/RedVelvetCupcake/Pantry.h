#pragma once

#include <array>
#include <functional>
#include <string>

#include "kitchen/actions/Choice.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Motion.h"

/// What the red velvet cupcakes are made of and in, beyond the kitchen's everyday stock.
namespace redvelvet {

inline constexpr kitchen::Colour velvetRed = kitchen::rgb(0xb8162f);
inline constexpr kitchen::Food velvetBatter = kitchen::batter(velvetRed);
inline constexpr kitchen::Food dryMix = kitchen::powder(kitchen::rgb(0xd9b8a0));
inline constexpr kitchen::Food creamCheeseFrosting = kitchen::whipped(kitchen::rgb(0xfffdf6));

/// The sprinkles and the toppers, by the layer that each shows on a cupcake.
inline const std::array<std::string, 4> sprinkleLayers{"crystal", "crumbles", "hearts", "strands"};
inline const std::array<std::string, 4> topperLayers{"rose", "heart", "flower", "teddy"};

/// Targets "prefix1" to "prefixN", whose hit areas are "area1" to "areaN".
std::vector<kitchen::Target> numbered(const std::string& prefix, const std::string& area, int count);
/// Glows the thing of that name that holds the part, as one, where the player chooses among its parts: the tray
/// of eggs, the tin of cupcakes.
std::function<std::vector<kitchen::Node*>(kitchen::Thing& part)> glowsAsOne(std::string holder);
/// A jar of baking powder with a cap; the heap under it is called "powder".
std::unique_ptr<kitchen::Vessel> powderJar();
/// A tray of six eggs, "egg1" to "egg6" from the left.
std::unique_ptr<kitchen::Thing> eggTray();
/// A tin of six wells, each with a place for a paper case: "case1" to "case6", the back row from the left first.
std::unique_ptr<kitchen::Thing> cupcakeTin();
/// A baked cupcake, its frosting, sprinkles and topper hidden until they are put on.
std::unique_ptr<kitchen::Thing> cupcake();
/// A rack of six places, "r1" to "r6", in two rows; with `filled`, a cupcake stands on each. It stands 1.5 times
/// as large as its picture.
std::unique_ptr<kitchen::Thing> coolingRack(bool filled);
/// The serving plate of four places, "p1" to "p4"; it too stands 1.5 times as large.
std::unique_ptr<kitchen::Thing> servingPlate();

/// A case is set into its place in the tin: the ring goes and the case shows; the carried one is used up.
kitchen::Move setCase();
/// The cases of the target, a tin, rise and bake.
kitchen::Move bakeCases();
/// The cupcake on the target, a place of the plate, shows this layer.
kitchen::Move decorateCupcake(const std::string& layer);
/// The same, with the layer named by the carried thing.
kitchen::Move crownCupcake();

}  // namespace redvelvet
