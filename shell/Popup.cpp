/*
 * Builds the dimmed backdrop and the dialog, and joins each button to the answer it was given. The
 * popup does not remove itself when answered; that is left to the callbacks.
 */
#include "shell/Popup.h"

#include "book/ButtonClip.h"
#include "shell/Sounds.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace shell {

using namespace stage;
using book::ButtonClip;

Popup::Popup(const std::string& name, sound::SoundController& snd, std::function<void()> onYes,
             std::function<void()> onNo)
    : Node(name) {
  Node& alphaPatch = add<Fill>(view, rgb(0x123f4a));
  Node& popup = add<Node>("popup").moveTo(view.centre());
  popup.add<Picture>("shell/" + name);

  const auto addButton = [&](const char* buttonName, const char* picture, Point at, std::function<void()> answer) {
    auto& button = popup.add<ButtonClip>(buttonName, picture, at);
    button.on(Pointer::press, [&button](const PointerEvent&) { button.showPressed(); });
    // Heard on the whole popup and not on the button, so a button that was pressed and then let go
    // of elsewhere on the popup still comes back up.
    on(Pointer::release, [&button](const PointerEvent&) { button.showReleased(); });
    // The controller is held by reference and must outlive the popup, while the answer is moved in
    // and owned here.
    button.on(Pointer::click, [&snd, answer = std::move(answer)](const PointerEvent&) {
      snd.playSound(SOUND_CLICK111);
      answer();
    });
  };
  addButton("btnYes", "shell/yesButton", {-88, 100}, std::move(onYes));
  addButton("btnNo", "shell/noButton", {88, 100}, std::move(onNo));

  Tweens& tweens = current().tweens();
  tweens.start(popup, {.property = Property::scale, .from = 0, .to = 1, .seconds = 0.3F, .easing = ease::cubicOut});
  tweens.start(alphaPatch, {.property = Property::alpha, .from = 0, .to = 0.7F, .seconds = 0.3F});
  snd.playSound(SOUND_POPUP);
}

}  // namespace shell
