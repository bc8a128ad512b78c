#pragma once

#include <array>

#include "kitchen/level/Level.h"

namespace meatloaf {

/// The beef through the grinder, and the capsicums and onions chopped.
class Step1_MeatloafCake final : public kitchen::Level {
 public:
  Step1_MeatloafCake();

 private:
  /// What is chopped, and what its pieces are called.
  struct Vegetable {
    const char* plate = "";
    const char* name = "";
    const char* copy = "";
    const char* words = "";
    /// How the knife is held for the first stroke.
    float knifeTurn = 0;
    const char* piecesCopy = "";
    const char* piecesLabel = "";
    const char* piecesWords = "";
    kitchen::Point piecesAt = {};
    const char* piecesSentence = "";
  };
  /// One of them set on the board, cut, chopped twice and put in the bowl.
  struct Chopping {
    int onTheBoard = 0;
    int hint = 0;
    const char* sentence = "";
    const char* label = "";
    std::array<int, 2> strokes = {};
    int intoTheBowl = 0;
  };

  void grindTheBeef();
  void chopTheCapsicums();
  void chopTheOnions();
  /// The knife set on the board cuts the first time; two strokes more chop it. Hints from `hint` on.
  void chopOne(const Vegetable& vegetable, const Chopping& chopping, std::initializer_list<int> cuts);
  void cutSounds(std::initializer_list<int> frames);
  void chop(int take, int hint, const char* vegetable, float turn, int firstStroke, int secondStroke);
};

}  // namespace meatloaf
