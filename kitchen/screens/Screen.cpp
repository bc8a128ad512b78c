/*
 * Gives the screens their shared behaviour: a backdrop, buttons, links and a report. One pointer
 * handler serves all the buttons by looking up the target's name in a map of actions, so adding a
 * button means storing its action and then adding its node. A tick handler brings pressed buttons
 * back to rest.
 */
#include "kitchen/screens/Screen.h"

#include "kitchen/screens/SoundSymbol.h"
#include "stage/Stage.h"

namespace kitchen {

using stage::Pointer;

namespace {

const std::string homeName = "btnHome";

}  // namespace

Screen::Screen(std::string name, GameRoot& game, Pointer actsOn) : Clip(std::move(name)), game_(game) {
  add<stage::Picture>(rules().ownPicture("backdrop"));
  acting_ = on(actsOn, [this](const stage::PointerEvent& event) {
    // A target without an action is ignored.
    if (const auto action = actions_.find(event.target.name); action != actions_.end()) action->second();
  });
  on(Pointer::press, [this](const auto&) { _up = false; });
  on(Pointer::release, [this](const auto&) { _up = true; });
  stage::current().onTick.connect(*this, [this] { updateLooks(); });
}

void Screen::updateLooks() {
  // Only the look `pressed` needs this; the other looks change back by their own handlers or never
  // change.
  if (pressHeld() || rules().buttonLook != ButtonLook::pressed) return;
  for (ButtonClip* button : buttonClips_) button->gotoAndStop(1);
}

Node& Screen::addSilentButton(std::unique_ptr<Node> button, Point at, Action action) {
  // The name is the key, so a second button of the same name would replace the first one's action.
  // It is read here, before the button is moved away.
  actions_[button->name] = std::move(action);
  return add(std::move(button)).moveTo(at);
}

Node& Screen::addButton(std::unique_ptr<Node> button, Point at, Action action) {
  return addSilentButton(std::move(button), at, [this, action = std::move(action)] {
    click();
    action();
  });
}

ButtonClip& Screen::addButton(std::string buttonName, const Face& face, Point at, Action action) {
  auto button = std::make_unique<ButtonClip>(std::move(buttonName), face, rules().buttonLook);
  // A plain pointer, as the screen's tree owns the button; the button must stay there as long as
  // ticks arrive.
  buttonClips_.push_back(button.get());
  addButton(std::move(button), at, std::move(action));
  // `button` is empty after the move, so the stored pointer is used.
  return *buttonClips_.back();
}

void Screen::addHome() {
  addSilentButton(std::make_unique<ButtonClip>(homeName, Face{"home", palette::butter}, ButtonLook::none), {702, 40},
                  [this] {
                    // Without a host the press does nothing and makes no sound, which is why this
                    // is a silent button. With one, cancelling the shared handler turns off every
                    // named button, so home cannot act twice.
                    if (!game_.hasHost()) return;
                    // The screen stays until the host drops the game.
                    acting_.cancel();
                    click();
                    game_.backToBook();
                  });
}

void Screen::addSoundToggle() { add<SoundSymbol>(game_); }

void Screen::addLinks(const Links& links) {
  Point at{772, 453};
  for (const Link& link : links) {
    // The link is captured by value because the action outlives the loop. Its sound is optional,
    // hence the silent button.
    addSilentButton(linkButton(link.name), at, [this, link] {
      if (link.clicks) click();
      if (!link.setting.empty()) stage::current().services().links.follow(link.setting);
    });
    // The first link stands at x = 772, and the next at 728 and 684.
    at.x -= 44;
  }
}

void Screen::addHeading(std::string text, Point at) {
  add(artwork::themed("screens/ribbon", rules().theme, at)).add(artwork::lettering(std::move(text), 31, {0, -4}));
}

void Screen::report(stage::Report& report) const {
  // Left out on a screen that has called no leadsOnBy.
  if (!forward_.empty()) report["forward"] = forward_;
  if (actions_.contains(homeName)) report["home"] = homeName;
}

}  // namespace kitchen
