#include "kitchen/hud/Bubble.h"

#include <algorithm>

#include "stage/Picture.h"
#include "stage/Text.h"

namespace kitchen {
namespace {

/// The size of letters that hud/bubble is drawn for.
constexpr float drawnFor = 16;

}  // namespace

Bubble::Bubble(std::string name, float letterSize) : Node(std::move(name)), letterSize_(letterSize) {
  letPointerPass();
  hide();
}

void Bubble::show(std::string text, Point at) {
  if (visible && text == text_ && at == position()) return;
  text_ = std::move(text);
  visible = true;
  moveTo(at).setScale(letterSize_ / drawnFor);
  dropChildren();

  auto& bubble = add<stage::Picture>("hud/bubble");
  auto& words = add<stage::Text>(text_, stage::TextStyle{.size = drawnFor}, bubble.info().point("words"));
  const float half = std::max(words.localBox().width / 2, 12.0F);
  // Its body slides sideways to stay in view; the tail keeps pointing at the item.
  const float reach = half + bubble.layer("right").info().box.width;
  words.x = std::clamp(0.0F, reach - at.x / scaleX, (stage::view.width - at.x) / scaleX - reach);
  bubble.layer("left").x = words.x - half;
  bubble.layer("right").x = words.x + half;
  stage::Sprite& band = bubble.layer("band");
  band.x = words.x;
  band.scrollRect = Rect{-half - 1, -100, 2 * half + 2, 100};
}

}  // namespace kitchen
