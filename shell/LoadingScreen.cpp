/*
 * Animates the layers of one picture in a loop, working out each pose from the current frame
 * alone.
 */
#include "shell/LoadingScreen.h"

#include <algorithm>

#include "stage/Picture.h"

namespace shell {

using namespace stage;

namespace {

constexpr int loopFrames = 30;

}  // namespace

LoadingScreen::LoadingScreen() : Clip("loadingScreen") {
  pointerChildren = false;
  add<Picture>("shell/loadingBackdrop");
  const Picture& bowl = add<Picture>("shell/loadingBowl", Point{400, 318});
  bowl.layer("whisk").pivot = bowl.info().point("whiskTip");
  bowl.layer("drops").pivot = bowl.info().point("whiskTip");

  animate({1, loopFrames}, [this, &bowl](float) {
    // Frame 15 of 30 gives pi. The last frame gives 2 * pi, a full turn, so the loop closes
    // without a jump.
    const float turn = 2 * pi * static_cast<float>(currentFrame()) / loopFrames;
    Node& whisk = bowl.layer("whisk").moveTo({26 * std::sin(2 * turn), 4 * std::cos(2 * turn)});
    whisk.rotation = 14 + 12 * std::sin(2 * turn - 0.7F);

    // Runs from 0 to 1 twice in a loop: frames 9 and 24 both give 0.6.
    const float splash = std::fmod(turn / pi, 1.0F);
    bowl.layer("drops").setScale(blend(0.7F, 1.15F, splash)).alpha = std::sin(pi * splash);

    for (const int dot : {1, 2, 3}) {
      bowl.layer("dot" + std::to_string(dot)).y = -10 * std::max(0.0F, std::sin(turn - 0.8F * static_cast<float>(dot)));
    }
  });
  gotoAndPlay(2);
}

}  // namespace shell
