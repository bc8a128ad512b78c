/*
 * Shows the points on a badge and keeps a second text one step ahead: with 50 points a step,
 * show(100) also sets 150 in the text marked as ahead.
 */
#include "kitchen/hud/RunningScore.h"

#include "stage/Picture.h"

namespace kitchen {

namespace {

constexpr stage::TextStyle figures{.size = 23};
constexpr Point figuresAt{12, 0};
/// Between the badge and what it stands beside.
constexpr float apart = 6;

}  // namespace

RunningScore::RunningScore(int pointsAStep)
    : Node("scoreText"),
      pointsAStep_(pointsAStep),
      scoreText(add<stage::Text>("0", figures, figuresAt)),
      nextScore_(add<stage::Text>(std::to_string(pointsAStep), figures, figuresAt)) {
  add<stage::Picture>("hud/score").lower();
  nextScore_.ahead = true;
  moveTo({586, 40}).letPointerPass();
}

void RunningScore::standLeftOf(Rect other) {
  // How far the drawing reaches to the right of the badge's origin. With 50 here and the other box
  // starting at 660, the badge moves to 604 and ends at 654.
  const float overhang = toStage()(drawnBox()).right() - position().x;
  moveTo({other.x - apart - overhang, position().y});
}

void RunningScore::show(int points) {
  scoreText.text = std::to_string(points);
  nextScore_.text = std::to_string(points + pointsAStep_);
}

}  // namespace kitchen
