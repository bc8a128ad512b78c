#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Food.h"

namespace blueberry {

/// The whole recipe, from the flour to six muffins on a plate, as one timed run carried tap by tap.
class Task1_BlueberryMuffins final : public kitchen::Level {
 public:
  Task1_BlueberryMuffins();

 private:
  void mixTheDryThings();
  void whiskTheWetThings();
  void ladleTheBatter();
  void sugarTheTops();
  void bakeTheMuffins();
  void serveTheMuffins();

  /// The frames of one stir: the ladle is taken, the bowl is pressed, and the stirring falls silent.
  struct Stirring {
    int take;
    int press;
    int lastFrame;
  };
  /// The ladle stirs what `into` holds into `result`, sounding from the frame after the press.
  void stirWithTheLadle(Stirring frames, float turn, const std::string& into, kitchen::Food result, int hint);
};

}  // namespace blueberry
