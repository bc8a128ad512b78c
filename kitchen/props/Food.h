#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

/// What is in a jar or a bowl. Its form decides how it falls and how it lies.
struct Food {
  enum class Form { liquid, batter, cream, powder, bits };

  Form form = Form::batter;
  Colour colour;
  /// Of the pieces stirred into it, if any: they show in its surface.
  Colour pieces = {0, 0, 0, 0};
  /// Of pieces of a second kind, which show between the first.
  Colour morePieces = {0, 0, 0, 0};

  bool hasPieces() const { return pieces.a > 0; }
  bool hasMorePieces() const { return morePieces.a > 0; }

  bool dry() const { return form == Form::powder || form == Form::bits; }
  bool operator==(const Food&) const = default;
};

constexpr Food liquid(Colour colour) { return {Food::Form::liquid, colour}; }
constexpr Food batter(Colour colour) { return {Food::Form::batter, colour}; }
constexpr Food whipped(Colour colour) { return {Food::Form::cream, colour}; }
constexpr Food powder(Colour colour) { return {Food::Form::powder, colour}; }
/// Chips, chopped nuts, sprinkles.
constexpr Food bits(Colour colour) { return {Food::Form::bits, colour}; }
/// The food with chopped nuts or chips of this colour stirred into it.
constexpr Food withPieces(Food food, Colour pieces) { return {food.form, food.colour, pieces}; }
/// The food with pieces of two kinds stirred into it, such as pepperoni and cheese.
constexpr Food withPieces(Food food, Colour pieces, Colour morePieces) {
  return {food.form, food.colour, pieces, morePieces};
}

}  // namespace kitchen
