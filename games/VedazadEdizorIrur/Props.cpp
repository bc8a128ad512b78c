#include "games/VedazadEdizorIrur/Props.h"

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Packets.h"

namespace pumpkin {

using namespace kitchen;

std::unique_ptr<Vessel> gingerCrisps() {
  return props::bowlOf("VedazadEdizorIrur/crisp", rgb(0xc98b4e), palette::butter);
}

std::unique_ptr<Vessel> meltedButter() { return props::smallBowl(palette::sky, liquid(rgb(0xffdf7e)), 0.6F); }

// Wider than the kitchen's tub, so that its two words read on the label.
std::unique_ptr<Ingredient> creamCheeseTub(Food food) {
  return props::glazed(props::labelled("VedazadEdizorIrur/creamTub", "Cream\ncheese", food, 68), palette::sky);
}

std::unique_ptr<Ingredient> pumpkinPuree() { return props::tub("Pumpkin", whipped(rgb(0xf08a24)), rgb(0xffb347)); }

// A jar with a tag, since a dark spice would hide the words on a glass shaker.
std::unique_ptr<Ingredient> spice(std::string words, Colour colour) {
  return props::jar(std::move(words), powder(colour), rgb(0xffd7a8));
}

std::unique_ptr<Ingredient> heavyCream() { return props::creamJug(liquid(props::milkWhite), palette::butter); }

std::unique_ptr<Ingredient> greenColour() { return props::foodColour(rgb(0x4cb85c)); }

}  // namespace pumpkin
