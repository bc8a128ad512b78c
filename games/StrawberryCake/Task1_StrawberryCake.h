#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Coat.h"

namespace strawberry {

/// The whole recipe, from the dry mix to the last strawberry, as one timed run.
class Task1_StrawberryCake final : public kitchen::Level {
 public:
  Task1_StrawberryCake();

 private:
  void stirTheDryMix();
  void blendTheBatter();
  void fillThePan();
  void bakeTheCake();
  void halveTheCake();
  void frostTheCake();
  void decorate();

  /// A pass of the spatula over the cake: it comes into the hand from `start`, is pressed on the cake, and then
  /// spreads while the player swipes, resting at the gates. On the top its blade is first laid where the swipe starts.
  kitchen::Press& frostingPass(int frame, kitchen::Point start, std::vector<int> gates, int lastFrame,
                               kitchen::Coat::Zone across, kitchen::Move spreading);
  /// On this frame every effect stops, whichever is still sounding.
  void silenceAt(int frame);
};

}  // namespace strawberry
