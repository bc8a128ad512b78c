#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Food.h"

namespace lemon {

/// The whole recipe, from the flour to the last lemon slice on the glazed cake, as one timed run carried tap by tap.
class Container_LemonCake final : public kitchen::Level {
 public:
  Container_LemonCake();

 private:
  void whiskTheDryThings();
  void creamTheButter();
  void mixTheBatter();
  void fillThePan();
  void bakeTheCake();
  void stirTheGlaze();
  void glazeTheCake();
  void decorate();

  /// The mixer is taken, stood in the big bowl and pressed; it runs from the frame after the press to `lastFrame`,
  /// while the card shows `hint` + 1.
  void beatWithTheMixer(int frame, int lastFrame, kitchen::Food result, int hint);
  /// From the frame after a press the card shows the next instruction while the motion plays.
  void stepHintAfter(int frame, int number, std::string sentence);
};

}  // namespace lemon
