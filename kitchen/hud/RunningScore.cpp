#include "kitchen/hud/RunningScore.h"

#include "stage/Picture.h"

namespace kitchen {

RunningScore::RunningScore()
    : Node("scoreText"), scoreText(add<stage::Text>("0", stage::TextStyle{.size = 23}, Point{12, 0})) {
  add<stage::Picture>("hud/score").lower();
  moveTo({586, 40}).letPointerPass();
}

void RunningScore::show(int points) { scoreText.text = std::to_string(points); }

}  // namespace kitchen
