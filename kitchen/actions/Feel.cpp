/*
 * Ties a sign, a looping effect and a motion to one gesture. `begin` sets them up and has to come
 * first, since it stores the cast and the queue that `follow` needs. `moving` and `resting` trade
 * the sign for the sound and back, and `end` carries the motion to its last state.
 */
#include "kitchen/actions/Feel.h"

#include "kitchen/level/Level.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

void fade(Node& sign, float to) {
  stage::current().tweens().start(sign, {.property = stage::Property::alpha, .to = to, .frames = 5});
}

}  // namespace

void Feel::begin(Level& level, const std::string& sign, const Node* at, std::optional<int> effect, const Move& move,
                 const Cast& cast, std::optional<Point> where) {
  begun_ = true;
  if (at) {
    const Rect box = at->toStage()(at->drawnBox());
    auto& shown = level.add<stage::Picture>(sign, where.value_or(box.centre()));
    shown.decoration = true;
    shown.alpha = 0;
    fade(shown, 1);
    signShown_ = true;
    // It bobs, to be noticed.
    stage::current().tweens().start(shown, {.property = stage::Property::y,
                                            .from = shown.y,
                                            .to = shown.y - 8,
                                            .frames = 18,
                                            .easing = ease::quadInOut,
                                            .yoyo = true});
    sign_ = &shown;
  }
  effect_ = effect;
  if (effect_) {
    // The effect runs from here on at volume 0, so `moving` and `resting` need only change the
    // volume.
    level.snd().playSound(*effect_);
    level.snd().setSoundVolume(0);
  }
  progress_ = 0;
  move_ = move;
  cast_.emplace(cast);
  queue_ = &level.motions();
  motion_.reset();
}

void Feel::moving(Level& level) {
  // The exchange lets a fade start only when the state changes, so repeated calls do not start it
  // afresh.
  if (sign_ && std::exchange(signShown_, false)) fade(*sign_, 0);
  if (effect_) level.snd().setSoundVolume(level.allowedVolume());
}

void Feel::resting(Level& level) {
  if (sign_ && !std::exchange(signShown_, true)) fade(*sign_, 1);
  if (effect_) level.snd().setSoundVolume(0);
}

void Feel::follow(float progress) {
  // After 0.6, a progress of 0.4 does nothing; 1.3 is taken as 1.
  if (progress <= progress_) return;
  progress_ = std::min(progress, 1.0F);
  if (!motion_ && move_.plan && cast_) {
    // A thing still gliding into place would otherwise be taken round from mid-air.
    queue_->hurry();
    motion_ = std::make_unique<Motion>(move_, *cast_);
  }
  if (motion_) motion_->seek(progress_);
}

void Feel::end(Level& level) {
  // A second `end`, or one with no `begin` before it, does nothing.
  if (!std::exchange(begun_, false)) return;
  if (sign_) sign_->drop();
  if (effect_) {
    level.snd().stopSound(*effect_);
    level.snd().setSoundVolume(level.allowedVolume());
  }
  // This plays what is left of the motion, creating it first if the hand never got it going, so
  // the cast may be cleared only afterwards.
  follow(1);
  motion_.reset();
  cast_.reset();
}

}  // namespace kitchen
