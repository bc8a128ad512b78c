#include "kitchen/shop/PickEffects.h"

#include <cmath>
#include <numbers>

#include "stage/Picture.h"
#include "stage/Text.h"

namespace kitchen {
namespace {

constexpr int sparkleFrames = 16;
constexpr int puffFrames = 17;
constexpr int popUpFrames = 8;
/// Rests on frame 1, parked out of sight at `parkedX`; its last frame parks it again and runs `done`.
std::unique_ptr<stage::Clip> effectClip(std::string name, int frames, float parkedX, std::function<void()> done = {}) {
  auto clip = std::make_unique<stage::Clip>(std::move(name), frames);
  clip->letPointerPass();
  clip->stopAt(1);
  stage::Clip& self = *clip;
  clip->script(frames, [&self, parkedX, done = std::move(done)] {
    self.gotoAndStop(1);
    self.x = parkedX;
    if (done) done();
  });
  clip->x = parkedX;
  return clip;
}

}  // namespace

std::unique_ptr<stage::Clip> sparkle(std::function<void()> done) {
  auto clip = effectClip("star1", sparkleFrames, -300, std::move(done));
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
      twinkle.setScale(1.3F * std::sin(t * std::numbers::pi_v<float>)).rotation = t * 90;
    });
  }
  Node& star = clip->add<stage::Picture>("shop/star").setScale(0);
  clip->animate({2, sparkleFrames}, [&star](float t) {
    star.setScale(t < 0.4F ? ease::backOut(t / 0.4F) * 0.8F : 0.8F * (1 - ease::quadIn((t - 0.4F) / 0.6F)));
  });
  return clip;
}

std::unique_ptr<stage::Clip> missPuff() {
  auto clip = effectClip("star2", puffFrames, -100);
  Node& puff = clip->add<stage::Picture>("shop/miss").setScale(0);
  clip->animate({2, puffFrames}, [&puff](float t) {
    puff.setScale(t < 0.3F ? ease::backOut(t / 0.3F) * 0.9F : 0.9F);
    puff.alpha = t < 0.7F ? 1 : 1 - (t - 0.7F) / 0.3F;
    // A little shake, as if to say no.
    puff.x = std::sin(t * 6 * std::numbers::pi_v<float>) * 5 * (1 - t);
  });
  return clip;
}

std::unique_ptr<stage::Clip> pointsPopUp() {
  auto clip = effectClip("star3", popUpFrames, -100);
  Node& pointText = clip->add<Node>("pointText");
  auto& text = pointText.add<stage::Text>("", stage::TextStyle{.size = 28, .colour = palette::mint, .outline = 3});
  text.name = "pText";
  pointText.visible = false;
  clip->animate({2, popUpFrames}, [&pointText](float t) {
    pointText.visible = true;
    pointText.y = -30 - 36 * ease::quadOut(t);
    pointText.alpha = t < 0.6F ? 1 : 1 - (t - 0.6F) / 0.4F;
  });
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
  field.style.colour = text.starts_with('-') ? palette::coral : palette::mint;
}

}  // namespace kitchen
