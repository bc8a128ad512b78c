#pragma once

#include "kitchen/props/Ingredient.h"

/// Ingredients, in what they are kept in.
namespace kitchen::props {

using Made = std::unique_ptr<Ingredient>;

constexpr Colour milkWhite = rgb(0xfffdf6);

/// Writes the words into the picture's area "label", as large as they fit, up to the size `largest`.
Made labelled(std::string_view picture, std::string words, Food food, float tilt = 105, float largest = 15);
/// Tints the picture's slot "body".
Made glazed(Made ingredient, Colour colour);

inline Made jar(std::string words, Food food, Colour tag = rgb(0xffc4cd)) {
  return glazed(labelled("props/jar", std::move(words), food), tag);
}
inline Made shaker(std::string words, Food food) { return labelled("props/shaker", std::move(words), food, 140); }
inline Made tub(std::string words, Food food, Colour band = palette::mint) {
  return glazed(labelled("props/tub", std::move(words), food, 68), band);
}
inline Made paperBag(std::string words, Food food, Colour paper = rgb(0xf7a8bd)) {
  return glazed(labelled("props/paperBag", std::move(words), food, 88), paper);
}
inline Made milkBottle(std::string words, Food food = liquid(milkWhite), Colour band = palette::butter) {
  return glazed(labelled("props/milkBottle", std::move(words), food, 95), band);
}
/// A bottle of syrup, such as chocolate: the milk bottle's shape, with a drop of what it holds for its sign.
inline Made syrupBottle(std::string words, Food food, Colour band) {
  return glazed(labelled("props/syrupBottle", std::move(words), food, 95), band);
}
inline Made carton(std::string words, Food food, Colour print = palette::butter) {
  return glazed(labelled("props/carton", std::move(words), food, 90), print);
}
inline Made creamJug(Food food = liquid(milkWhite), Colour glaze = palette::lilac) {
  return glazed(std::make_unique<Ingredient>("props/creamJug", food, 52), glaze);
}

inline Made sugar() { return jar("Sugar", powder(palette::white)); }
inline Made salt() { return shaker("Salt", powder(palette::white)); }
inline Made powderedSugar() { return paperBag("Powdered\nsugar", powder(palette::white)); }
inline Made flour() { return std::make_unique<Ingredient>("props/flourSack", powder(rgb(0xfffaee)), 85); }
inline Made cocoa() { return std::make_unique<Ingredient>("props/cocoaTin", powder(rgb(0x94603f)), 88); }
inline Made oil() { return std::make_unique<Ingredient>("props/oilBottle", liquid(rgb(0xffd84d))); }
/// A can of cooking spray, for `sprayOil()`; its body takes the colour given.
inline Made sprayCan(Colour can = palette::butter) {
  auto made = std::make_unique<Ingredient>("props/sprayCan", liquid(rgb(0xf0cf6a)));
  made->colour("body", can);
  return made;
}
inline Made vanilla() { return std::make_unique<Ingredient>("props/vanilla", liquid(rgb(0xa15f30)), 115); }
inline Made foodColour(Colour colour) { return std::make_unique<Ingredient>("props/foodColour", liquid(colour), 150); }

/// Each of its guests is called "egg", so that the name always means the next one.
std::unique_ptr<Thing> eggs(int count = 2, Colour dish = palette::butter);
/// Up to four eggs in a row of cups, called "egg1", "egg2" and so on, so that the player may take any one.
std::unique_ptr<Thing> eggTray(int count = 4, Colour tray = palette::mint);
/// In foil, until `unwrap()`. The block inside is called "cheese".
std::unique_ptr<Thing> creamCheese();
/// The stick on the dish is called "butter".
std::unique_ptr<Thing> butter(Colour dish = palette::mint);

}  // namespace kitchen::props
