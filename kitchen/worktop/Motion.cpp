/*
 * Plays moves as beats on a time line from 0 to 1. Moves are joined into larger ones, whose plans
 * lay out beats when a motion is made, and `seek` then carries the motion forward, beginning and
 * posing the beats as their times come.
 */
#include "kitchen/worktop/Motion.h"

#include <algorithm>

namespace kitchen {

Move Move::naming(const std::vector<std::string>& more) && {
  names.insert(names.end(), more.begin(), more.end());
  return std::move(*this);
}

Move operator>>(const Move& first, const Move& second) {
  const int ticks = first.ticks + second.ticks;
  // 10 ticks followed by 30 turn at 0.25. The 1 keeps two moves without ticks from dividing by
  // zero.
  const float turn = static_cast<float>(first.ticks) / static_cast<float>(std::max(ticks, 1));
  const auto plan = [=](Motion& motion, const Cast& cast) {
    motion.perform(0, turn, first, cast);
    motion.perform(turn, 1, second, cast);
  };
  return Move{ticks, plan, first.names}.naming(second.names);
}

// Both fill the whole span, so the shorter is slowed to the longer: 10 ticks beside 30 take 30.
Move operator+(const Move& one, const Move& other) {
  const auto plan = [=](Motion& motion, const Cast& cast) {
    motion.perform(0, 1, one, cast);
    motion.perform(0, 1, other, cast);
  };
  return Move{std::max(one.ticks, other.ticks), plan, one.names}.naming(other.names);
}

Motion::Motion(const Move& move, const Cast& cast) {
  if (move.plan) move.plan(*this, cast);
}

void Motion::seek(float progress) {
  // Time never runs back: a smaller progress counts as the present one.
  progress_ = std::clamp(progress, progress_, 1.0F);
  while (!turningPoints_.empty() && *turningPoints_.begin() <= progress_) {
    // However long the leap, each start and end on the way is posed in order. The point is taken
    // out first, since posing may add new ones.
    poseAt(turningPoints_.extract(turningPoints_.begin()).value());
  }
  poseAt(progress_);
  if (progress_ < 1) return;
  for (const Ref<Node>& effect : temporaries_) {
    if (effect) effect->drop();
  }
}

void Motion::poseAt(float time) {
  const auto pose = [time](Beat& beat) {
    beat.over = time >= beat.to;
    // A finished beat is posed at exactly 1, which also spares a beat of no length the division by
    // zero.
    beat.pose(beat.over ? 1 : beat.curve((time - beat.from) / (beat.to - beat.from)));
  };
  // What is under way goes first, so that a new beat starts from where the last one ended.
  // By index, since a beat may lay out more.
  for (size_t i = 0; i < beats_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (beats_[i].pose && !beats_[i].over) pose(beats_[i]);
  }
  for (size_t i = 0; i < beats_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (beats_[i].pose || beats_[i].from > time) continue;
    beats_[i].pose = beats_[i].begin();
    pose(beats_[i]);
  }
}

void Motion::at(float when, std::function<void()> cue) {
  during(when, when, [cue = std::move(cue)](float) { cue(); });
}

void Motion::during(float from, float to, Poser pose, ease::Curve curve) {
  const auto begin = [pose = std::move(pose)] { return pose; };
  beginning(from, to, begin, curve);
}

void Motion::beginning(float from, float to, std::function<Poser()> begin, ease::Curve curve) {
  // A time past 1 is brought back to 1, so that the beat still comes at the end.
  beats_.push_back({std::min(from, 1.0F), std::min(to, 1.0F), std::move(begin), curve});
  turningPoints_.insert({beats_.back().from, beats_.back().to});
}

void Motion::glide(float from, float to, Node& node, Pose goal, float arc, ease::Curve curve) {
  const auto begin = [&node, goal, arc]() -> Poser {
    // The start is read when the beat begins, not when it is laid out, so a glide goes on from
    // where earlier beats left the node.
    return [&node, goal, arc, start = Pose::of(node), middle = node.drawnBox().centre()](float t) {
      const Pose size{0, 0, blend(start.scale, goal.scale, t), blend(start.rotation, goal.rotation, t), goal.mirrored};
      // The arc is highest halfway: with an arc of 20 the middle is lifted by 15 at a quarter of
      // the way and by 20 at half.
      const Point on = blend(start.transform()(middle), goal.transform()(middle), t) - Point{0, 4 * arc * t * (1 - t)};
      size.pinned(middle, on).applyTo(node);
      if (start.mirrored != goal.mirrored) {
        // It turns over on the way, about its middle, rather than flipping at once.
        node.scaleX = blend(start.mirrored ? -1.0F : 1.0F, goal.mirrored ? -1.0F : 1.0F, t) * size.scale;
        // The new `scaleX` has shifted the middle, so the node is moved back by that much.
        const Point drift = on - node.toParent()(middle);
        node.moveTo({node.x + drift.x, node.y + drift.y});
      }
    };
  };
  beginning(from, to, begin, curve);
}

void Motion::perform(float from, float to, Move move, const Cast& cast) {
  const auto begin = [move = std::move(move), cast]() -> Poser {
    // The inner motion is made only when its turn comes. It is shared, so that copies of the poser
    // keep one progress.
    return [inner = std::make_shared<Motion>(move, cast)](float t) { inner->seek(t); };
  };
  beginning(from, to, begin, ease::linear);
}

}  // namespace kitchen
