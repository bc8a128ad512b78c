#pragma once

#include <array>

#include "kitchen/actions/Wait.h"
#include "kitchen/game/Progress.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/worktop/Motion.h"

/// What the brownies are made of and on, beyond the kitchen's everyday stock.
namespace brownies {

inline constexpr kitchen::Colour cocoaBrown = kitchen::rgb(0x7b4428);
inline constexpr kitchen::Colour meltedChocolate = kitchen::rgb(0x5a2a16);
inline constexpr kitchen::Food brownieBatter = kitchen::batter(kitchen::rgb(0x6a341c));
inline constexpr kitchen::Food chocolateFrosting = kitchen::whipped(kitchen::rgb(0x4a2010));

/// The six toppings in the order they go on, each the name of the layer that it shows on a square.
inline constexpr std::array<const char*, 6> toppings{"walnuts", "candies", "almonds", "chips", "sprinkles", "peacans"};
/// What the level keeps of the tray when it ends, for the final screen.
inline constexpr const char* servedTray = "served tray";

/// A hob with the knobs "btnOn", "btnMed" and "btnOff" on its front; its left ring takes a pot.
std::unique_ptr<kitchen::Thing> stove();
std::unique_ptr<kitchen::Vessel> stockpot();
/// A chopping board, which takes one thing.
std::unique_ptr<kitchen::Thing> choppingBoard();
/// A bar of chocolate, and a block of butter: each shows "whole" until it is cut.
std::unique_ptr<kitchen::Thing> chocolateBar();
std::unique_ptr<kitchen::Thing> butterBlock();
std::unique_ptr<kitchen::Thing> walnutsJar();
/// A bowl of one of the toppings, by its name.
std::unique_ptr<kitchen::Vessel> toppingBowl(std::string_view topping);
/// One square of brownie, plain until a topping's layer shows.
std::unique_ptr<kitchen::Thing> brownieSquare();
/// The serving tray: the baked brownie, which is the nine squares "b1" to "b9" on the places "c1" to "c9" under
/// the slab's own picture until it is cut, and six free places "t1" to "t6" to serve squares on.
std::unique_ptr<kitchen::Thing> servingTray();
/// A plate with six free places for squares, "s1" to "s6".
std::unique_ptr<kitchen::Thing> squaresPlate();

/// A count from "10" down to "00", a step every `period` ticks, in a bubble at `at`: kept by the level's own tick from
/// the one that reaches its stop, so "10" shows on the `period`-th, and the level goes on on the tick after "00".
kitchen::Count countDownFromTen(int period, kitchen::Point at);

/// The item, a knife, chops the target four times; then the target shows `cutLayer` in place of "whole".
kitchen::Move chopFourTimes(const std::string& cutLayer);
/// What is in the target, a bowl, melts into this as the wait runs.
kitchen::Move meltInto(kitchen::Food melted);
/// The item, a small bowl, empties its pieces into the target.
kitchen::Move tipIn();
/// What the item brought lies in the target, a small bowl, as pieces of this food.
kitchen::Move lieIn(kitchen::Food pieces);
/// The item, a spatula with frosting, spreads it over the target, the slab on the tray.
kitchen::Move spreadOverSlab();
/// The item, a knife, cuts the target, the slab on the tray, into its nine squares.
kitchen::Move cutIntoSquares();
/// The item, a bowl of topping, tips over the target, a place on the plate, whose square then shows the topping.
kitchen::Move topTheSquare(const std::string& topping);
/// The item, a square, stands on the target, a place on the tray, and is named by its topping.
kitchen::Move serveTheSquare();

/// The final screen's dish: the tray as it was served, the plain squares left where they were and each topped one on
/// the place the player chose.
void setOutTheServedTray(kitchen::Node& dish, const kitchen::Progress& progress);

}  // namespace brownies
