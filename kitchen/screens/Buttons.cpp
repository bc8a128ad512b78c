/*
 * Draws a button from a Face and wraps the drawings in one of two kinds of node. ButtonClip keeps
 * two frames and switches between them by the pointer handlers that its look asks for, while
 * plainButton hands three ready drawings to a stage button. Link buttons are small round
 * ButtonClips that stay on their resting frame.
 */
#include "kitchen/screens/Buttons.h"

#include "kitchen/screens/Artwork.h"
#include "stage/Button.h"

namespace kitchen {
namespace {

enum class State { up, over, down };

// An empty caption picks the round body, so Face needs no flag for its shape.
std::unique_ptr<Node> draw(const Face& face, State state) {
  const bool round = face.caption.empty();
  auto body = std::make_unique<stage::Picture>(round ? "screens/roundButton" : "screens/longButton");
  body->colour("body", state == State::over ? blend(face.colour, palette::white, 0.25F) : face.colour);
  body->setScale(face.size * (state == State::over ? 1.05F : 1));

  Node& sign = body->add(artwork::icon(face.icon));
  if (!round) {
    sign.x = -72;
    // Captions over seven characters get smaller letters to fit beside the icon: "Play again" has
    // ten and is set at 26, "Cook" at 36.
    body->add(artwork::lettering(face.caption, face.caption.size() > 7 ? 26 : 36, {22, -1}));
  }
  if (state == State::down) {
    // Parts named "side..." stay put while the others sink by 4, which makes the face look pushed
    // into its rim.
    for (const auto& part : body->children()) part->y += part->name.starts_with("side") ? 0 : 4;
    body->tint = rgb(0xe8e0dc);
  }
  return body;
}

}  // namespace

ButtonClip::ButtonClip(std::string name, const Face& face, ButtonLook look) : Clip(std::move(name)) {
  pointerChildren = false;
  handCursor = true;
  const auto resting = draw(face, State::up);
  // Measured once from the resting drawing, since the drawing for `over` is 5% larger.
  area_ = resting->box();
  place({1, 1}, "normal", [face] { return draw(face, State::up); });
  place({2, 2}, "active", [face, look] { return draw(face, look == ButtonLook::hover ? State::over : State::down); });
  stopAt(1);

  if (look == ButtonLook::pressed || look == ButtonLook::pressedUntilUp) {
    on(stage::Pointer::press, [this](const auto&) { gotoAndStop(2); });
  }
  // The look `pressed` has no handler here that leads back to frame 1; Screen::updateLooks does
  // that.
  if (look == ButtonLook::pressedUntilUp) on(stage::Pointer::release, [this](const auto&) { gotoAndStop(1); });
  if (look == ButtonLook::hover) {
    on(stage::Pointer::over, [this](const auto&) { gotoAndStop(2); });
    on(stage::Pointer::out, [this](const auto&) { gotoAndStop(1); });
  }
}

std::unique_ptr<Node> plainButton(std::string name, const Face& face) {
  return std::make_unique<stage::Button>(std::move(name), draw(face, State::up), draw(face, State::over),
                                         draw(face, State::down));
}

std::unique_ptr<Node> linkButton(const std::string& name) {
  static const std::map<std::string, std::string> icons{
      {"button_FB", "chat"},   {"vennix", "globe"},    {"googlePlayBtn", "bag"}, {"instructionsBtn", "question"},
      {"btnGame1", "balloon"}, {"btnGame2", "puzzle"}, {"btnMoreGame", "more"}};
  // A name that is missing from the table makes `at` throw.
  return std::make_unique<ButtonClip>(name, Face{.icon = icons.at(name), .colour = palette::cream, .size = 0.68F},
                                      ButtonLook::none);
}

}  // namespace kitchen
