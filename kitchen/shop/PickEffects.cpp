/*
 * Builds three effects on one pattern: a clip rests on frame 1 far off to the left, its pictures
 * are animated from frame 2, and the script on its last frame parks it again. A clip can therefore
 * be played many times through playAt(). For the pop-up, setPoints() has to come before the last
 * frame, where text and colour are copied into the trail.
 */
#include "kitchen/shop/PickEffects.h"

#include <cmath>
#include <numbers>

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "stage/Text.h"

namespace kitchen {
namespace {

constexpr int sparkleFrames = 16;
constexpr int puffFrames = 17;
constexpr int popUpFrames = 8;

/// Rests on frame 1, parked out of sight at `parkedX`; its last frame runs `done` and parks it again.
std::unique_ptr<stage::Clip> effectClip(std::string name, int frames, float parkedX,
                                        std::function<void(stage::Clip&)> done = {}) {
  auto clip = std::make_unique<stage::Clip>(std::move(name), frames);
  clip->letPointerPass();
  clip->stopAt(1);
  // The script is kept by the clip itself, so a plain reference to the clip serves there, while
  // the unique_ptr is handed to the caller.
  stage::Clip& self = *clip;
  clip->script(frames, [&self, parkedX, done = std::move(done)] {
    // Runs before the clip is parked, because leaveTrail() still needs the place where it was
    // shown.
    if (done) done(self);
    self.gotoAndStop(1);
    self.x = parkedX;
  });
  clip->x = parkedX;
  return clip;
}

/// What the pop-up said goes on rising and fading a little after the pop-up itself is over, so that it can be read.
void leaveTrail(const stage::Clip& popUp, const stage::Text& said) {
  Node* parent = popUp.parent();
  if (!parent) return;
  // In the parent's coordinates, since the trail is added there and so outlasts the pop-up's
  // parking. A pop-up at 300, 200 whose text has risen to -66 leaves a trail from y 134 up to 112.
  const Point at = popUp.position() + said.parent()->position();
  auto& trail = parent->add<stage::Text>(said.text, said.style, at);
  trail.name = "pointTrail";
  constexpr float seconds = 0.45F;
  stage::Tweens& tweens = stage::current().tweens();
  tweens.start(trail, {.property = stage::Property::y, .to = at.y - 22, .seconds = seconds, .easing = ease::quadOut});
  // The fade also removes the trail. `trail` refers to the node, not to a local copy, so the
  // callback may use it after this function has returned.
  tweens.start(trail,
               {.property = stage::Property::alpha, .from = 1, .to = 0, .seconds = seconds, .onComplete = [&trail] {
                  trail.drop();
                }});
}

}  // namespace

std::unique_ptr<stage::Clip> sparkle(std::function<void()> done) {
  // `done` is called unchecked, so it must not be empty.
  auto clip = effectClip("star1", sparkleFrames, -300, [done = std::move(done)](stage::Clip& /*self*/) { done(); });
  constexpr int twinkles = 8;
  constexpr float reach = 46;
  for (int index = 0; index < twinkles; ++index) {
    const float angle = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / twinkles;
    Node& twinkle = clip->add<stage::Picture>("effects/twinkle").setScale(0);
    // Every other one flies further, so that the burst is not a ring.
    const float far = reach * (index % 2 == 0 ? 1 : 0.7F);
    clip->animate({2, sparkleFrames}, [&twinkle, angle, far](float t) {
      const float out = ease::cubicOut(t);
      twinkle.moveTo({std::cos(angle) * far * out, std::sin(angle) * far * out});
      // The sine is zero at both ends, so each twinkle swells to 1.3 halfway and is gone by the
      // last frame.
      twinkle.setScale(1.3F * std::sin(t * std::numbers::pi_v<float>)).rotation = t * 90;
    });
  }
  Node& star = clip->add<stage::Picture>("shop/star").setScale(0);
  clip->animate({2, sparkleFrames}, [&star](float t) {
    // Springs up to 0.8 in the first 0.4 of the time, then shrinks to nothing; both halves meet at
    // 0.8, so there is no jump.
    star.setScale(t < 0.4F ? ease::backOut(t / 0.4F) * 0.8F : 0.8F * (1 - ease::quadIn((t - 0.4F) / 0.6F)));
  });
  return clip;
}

std::unique_ptr<stage::Clip> missPuff() {
  auto clip = effectClip("star2", puffFrames, -100);
  Node& puff = clip->add<stage::Picture>("shop/miss").setScale(0);
  clip->animate({2, puffFrames}, [&puff](float t) {
    puff.setScale(t < 0.3F ? ease::backOut(t / 0.3F) * 0.9F : 0.9F);
    // Full until 0.7 of the time, then down to zero at the end. Setting 1 explicitly brings the
    // puff back when it is played again.
    puff.alpha = t < 0.7F ? 1 : 1 - (t - 0.7F) / 0.3F;
    // A little shake, as if to say no.
    puff.x = std::sin(t * 6 * std::numbers::pi_v<float>) * 5 * (1 - t);
  });
  return clip;
}

std::unique_ptr<stage::Clip> pointsPopUp() {
  auto clip = effectClip("star3", popUpFrames, -100,
                         [](stage::Clip& self) { leaveTrail(self, self.get<stage::Text>("pointText.pText")); });
  Node& pointText = clip->add<Node>("pointText");
  auto& text = pointText.add<stage::Text>("", stage::TextStyle{.size = 28, .colour = palette::mint, .outline = 3});
  text.name = "pText";
  pointText.visible = false;
  clip->animate({2, popUpFrames}, [&pointText](float t) {
    pointText.visible = true;
    pointText.y = -30 - 36 * ease::quadOut(t);
  });
  // Hides the text whenever the clip returns to rest; the animation shows it again from frame 2.
  clip->script(1, [&pointText] { pointText.visible = false; });
  return clip;
}

void playAt(stage::Clip& effect, Point at) {
  effect.moveTo(at);
  effect.raise();
  effect.gotoAndPlay(2);
}

void setPoints(stage::Clip& popUp, const std::string& text) {
  auto& field = popUp.get<stage::Text>("pointText.pText");
  field.text = text;
  // Just a leading minus counts as a loss: "-50 pts" is coral, while "+100 pts" and an empty text
  // are mint.
  field.style.colour = text.starts_with('-') ? palette::coral : palette::mint;
}

}  // namespace kitchen
