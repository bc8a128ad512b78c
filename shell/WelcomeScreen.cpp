/*
 * Brings in the title screen piece by piece and turns its two buttons into actions. The
 * constructor hides the buttons and starts the entry tweens; when the last of these completes,
 * onCompleteF shows the buttons and sets them pulsing. Clicks are heard on the screen as a whole
 * and told apart by their target.
 */
#include "shell/WelcomeScreen.h"

#include "shell/Sounds.h"
#include "stage/Stage.h"

namespace shell {

using namespace stage;
using book::ButtonClip;

WelcomeScreen::WelcomeScreen(sound::SoundController& snd, std::function<void()> onPlay)
    : Node("welcomeScreen"), snd(snd), onPlay_(std::move(onPlay)) {
  add<Picture>("shell/titleBackdrop");
  startEntry();
  btnMoreGames = &add<ButtonClip>("btnMoreGames", "shell/moreGamesButton", Point{712, 444});
  btnPlay = &add<ButtonClip>("btnPlay", "shell/playButton", Point{400, 418});
  btnPlay->visible = btnMoreGames->visible = false;

  on(Pointer::press, [](const PointerEvent& event) {
    // A press on the backdrop or a title piece gives null here and is ignored.
    if (auto* pressed = dynamic_cast<ButtonClip*>(&event.target)) pressed->showPressed(1);
  });
  // Both buttons are reset wherever the release lands, since it need not be on the one that was
  // pressed.
  on(Pointer::release, [this](const PointerEvent&) {
    btnPlay->showReleased();
    btnMoreGames->showReleased();
  });
  clicks_ = on(Pointer::click, [this](const PointerEvent& event) { onClick(event.target); });
}

void WelcomeScreen::startEntry() {
  const auto piece = [this](const char* name, const char* picture, Point from) -> Node& {
    Node& added = add<Picture>(picture, from);
    added.name = name;
    return added;
  };
  // Most of these tweens' starting values are set here, as the tweens name only their goals: mc1
  // travels from x = -180 to 161, and mc3 grows in place from scale 0 to 1.
  Node& mc3 = piece("mc3", "shell/titleCook", {400, 352}).setScale(0);
  Node& mc1 = piece("mc1", "shell/titleLeftDish", {-180, 392});
  Node& mc2 = piece("mc2", "shell/titleRightDish", {972, 392});
  Node& mc = piece("mc", "shell/titleName", {400, -159});

  Tweens& tweens = current().tweens();
  tweens.start(mc1, {.property = Property::x, .to = 161, .seconds = 0.5F, .delay = 0.2F, .easing = ease::elasticOut});
  tweens.start(mc2,
               {.property = Property::x, .to = 633.75F, .seconds = 0.5F, .delay = 0.2F, .easing = ease::elasticOut});
  tweens.start(mc3, {.property = Property::scale, .to = 1, .seconds = 0.5F, .delay = 0.5F, .easing = ease::elasticOut});
  // Ends last, at 1 + 0.3 = 1.3 s against 0.5 + 0.5 = 1 s for mc3, so its completion stands for
  // the whole entry.
  tweens.start(mc, {.property = Property::y,
                    .to = 156.5F,
                    .seconds = 0.3F,
                    .delay = 1,
                    .easing = ease::backOut,
                    .onComplete = [this] { onCompleteF(); }});
}

void WelcomeScreen::onCompleteF() {
  Tweens& tweens = current().tweens();
  const auto fadeIn = [&tweens](Node& button, float seconds) {
    button.visible = true;
    tweens.start(button,
                 {.property = Property::alpha, .from = 0, .to = 1, .seconds = seconds, .easing = ease::quadOut});
  };
  const auto pulse = [&tweens](Node& button, float scale, float delay) {
    tweens.start(button, {.property = Property::scale,
                          .from = 1,
                          .to = scale,
                          .seconds = 0.7F,
                          .delay = delay,
                          .easing = ease::quadOut,
                          .yoyo = true});
  };
  tweens.start(*btnPlay, {.property = Property::scale, .from = 5, .to = 1, .seconds = 0.5F, .easing = ease::bounceOut});
  fadeIn(*btnPlay, 0.3F);
  // The delay equals the 0.5 s of the bounce above, so the two tweens of the same scale follow
  // each other and do not compete.
  pulse(*btnPlay, 1.2F, 0.5F);
  fadeIn(*btnMoreGames, 0.7F);
  pulse(*btnMoreGames, 1.1F, 0.7F);
}

void WelcomeScreen::onClick(const Node& target) {
  if (&target == btnMoreGames) {
    current().services().links.follow("moreGames");
    snd.playSound(SOUND_CLICK111);
  } else if (&target == btnPlay) {
    snd.playSound(SOUND_CLICK111);
    // Cancelled before the callback, so a second click cannot ask for the book again. This ends
    // clicks on btnMoreGames too.
    clicks_.cancel();
    onPlay_();
  }
}

}  // namespace shell
