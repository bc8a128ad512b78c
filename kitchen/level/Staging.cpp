/*
 * Files scenes, moves and marks under frame numbers, then plays them out as reach is called with a
 * later and later frame. A show waits in toShow_ and is passed on to motions_ when its frame
 * comes; a move with a span of frames waits in toFollow_ and is sought by frame instead. Both take
 * their cast from last_, which perform keeps up to date.
 */
#include "kitchen/level/Staging.h"

#include <algorithm>
#include <numeric>

namespace kitchen {

void Staging::scene(int frame, int ticks) {
  sceneFrame_ = frame;
  marks_.insert(frame);
  // A list keeps its elements where they are as it grows, so references to earlier scenes stay
  // good.
  toShow_.emplace(frame, Shown{scenes_.emplace_back().change(ticks), false});
}

Scene& Staging::lastScene() {
  // Placing or keeping a thing before the first scene opens one at frame 1, with no ticks for the
  // change.
  if (scenes_.empty()) scene(1, 0);
  return scenes_.back();
}

void Staging::place(std::string thingName, std::unique_ptr<Thing> thing, Pose pose) {
  thing->name = thingName;
  Thing& placed = worktop_.stock(std::move(thing));
  lastScene().add(placed, pose);
  worktop_.call(std::move(thingName), placed, sceneFrame_);
}

void Staging::keep(std::string_view thingName, std::optional<Pose> pose) {
  auto* thing = dynamic_cast<Thing*>(worktop_.lookUp(thingName, sceneFrame_));
  if (!thing) throw std::logic_error("nothing is called '" + std::string(thingName) + "'");
  lastScene().add(*thing, pose);
}

void Staging::show(int frame, Move move) {
  marks_.insert(frame);
  toShow_.emplace(frame, Shown{std::move(move), true});
}

void Staging::showDuring(Span frames, Move move) {
  marks_.insert(frames.first);
  toFollow_.push_back({frames, std::move(move)});
}

int Staging::framesAfter(int frame) const {
  const auto next = marks_.upper_bound(frame);
  // Only later marks count, and 0 means there is none. With marks at 1, 5 and 9, frame 5 gives 4
  // and frame 9 gives 0.
  return next == marks_.end() ? 0 : *next - frame;
}

bool Staging::midwayAt(int frame) const {
  return std::ranges::any_of(toFollow_, [frame](const Following& following) {
    return frame == std::midpoint(following.frames.first, following.frames.last);
  });
}

void Staging::reach(int frame) {
  worktop_.setFrame(frame);
  for (auto following = toFollow_.begin(); following != toFollow_.end();) {
    const Span frames = following->frames;
    if (frame >= frames.first) {
      // The motion is built when its span is first reached, so it takes the cast as it is then,
      // not as it was at setup.
      if (!following->motion) {
        motions_.hurry();
        following->motion = std::make_unique<Motion>(following->move, last_);
      }
      // The 1 added makes the first frame show some movement and the last one the finished pose:
      // frames 5 to 8 give 0.25, 0.5, 0.75 and 1.
      following->motion->seek(static_cast<float>(frame - frames.first + 1) /
                              static_cast<float>(frames.last - frames.first + 1));
    }
    following = frame >= frames.last ? toFollow_.erase(following) : std::next(following);
  }
  // Entries under the same frame come out in the order they went in, so a scene declared before a
  // motion also starts before it.
  while (!toShow_.empty() && toShow_.begin()->first <= frame) {
    Shown shown = std::move(toShow_.extract(toShow_.begin()).mapped());
    motions_.add(std::move(shown.move), last_, shown.stretches ? framesAfter(frame) : 0);
  }
}

void Staging::perform(Move move, const Cast& cast, int ticks, std::function<void()> ended) {
  last_.itemOrNull = cast.itemOrNull;
  last_.targetOrNull = cast.targetOrNull;
  last_.part = cast.part;
  motions_.add(std::move(move), cast, ticks, std::move(ended));
}

}  // namespace kitchen
