/*
 * Slides a card from hiddenY to shownY, holds it there and slides it back, and drops the node only
 * when the last tween completes.
 */
#include "shell/Notice.h"

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "stage/Text.h"

namespace shell {

using namespace stage;

namespace {

constexpr float hiddenY = -60;
constexpr float shownY = 48;
constexpr int shownMilliseconds = 4000;

}  // namespace

Notice::Notice(const std::string& message) : Node("notice") {
  current().services().device.warn(message);
  letPointerPass().moveTo({view.centre().x, hiddenY});
  const Picture& card = add<Picture>("shell/notice");
  add<Text>(message, TextStyle{.size = 21}, card.info().point("message")).name = "message";

  current().tweens().start(*this, {.property = Property::y, .to = shownY, .seconds = 0.35F, .easing = ease::backOut});
  // Counted from construction, so the 350 ms slide is included and the card rests for about 3650
  // ms.
  current().clock().after(*this, shownMilliseconds, [this] {
    current().tweens().start(
        *this, {.property = Property::y, .to = hiddenY, .seconds = 0.3F, .easing = ease::quadIn, .onComplete = [this] {
                  drop();
                }});
  });
}

}  // namespace shell
