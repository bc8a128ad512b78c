/*
 * Sends a level on from a stop, either along its own timeline or after a child clip has played its
 * frames.
 */
#include "kitchen/actions/Onward.h"

namespace kitchen {

void Onward::move(stage::Clip& level) const {
  switch (kind) {
    case Kind::play:
      return level.play();
    case Kind::step:
      return level.nextFrame();
    case Kind::playFrom:
      return level.gotoAndPlay(label);
    case Kind::stopOn:
      return level.gotoAndStop(label);
  }
}

void Onward::check(const stage::Clip& level) const {
  // Playing on and stepping use no label, so only the two kinds that jump to one are checked.
  if (kind != Kind::playFrom && kind != Kind::stopOn) return;
  if (!level.hasLabel(label)) throw std::logic_error("no frame has the label '" + label + "'");
}

void HandBack::start(Node& level, std::function<void()> done) const {
  auto clip = std::make_unique<stage::Clip>(symbol);
  clip->script(frames.last, [self = clip.get(), done = std::move(done)] {
    self->drop();
    done();
  });
  level.add(std::move(clip)).gotoAndPlay(frames.first);
}

}  // namespace kitchen
