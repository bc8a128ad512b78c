#pragma once

#include "kitchen/game/GameRoot.h"
#include "kitchen/screens/Artwork.h"
#include "kitchen/screens/Buttons.h"

namespace kitchen {

/// A screen of a game: the game's backdrop, and buttons that are told apart by their names.
class Screen : public stage::Clip, public stage::Reporter {
 public:
  using Action = std::function<void()>;

  /// `forward` is the button that leads on towards the game's end, `home` the one that leads to the book.
  void report(stage::Report& report) const override;

 protected:
  Screen(std::string name, GameRoot& game, stage::Pointer actsOn = stage::Pointer::click);

  const GameRules& rules() const { return game_.rules(); }

  /// It clicks, and then acts.
  Node& addButton(std::unique_ptr<Node> button, Point at, Action action);
  /// A large button with the game's look.
  ButtonClip& addButton(std::string buttonName, const Face& face, Point at, Action action);
  Node& addSilentButton(std::unique_ptr<Node> button, Point at, Action action);
  void addHome();
  void addSoundToggle();
  /// In a row from the bottom right corner.
  void addLinks(const Links& links);
  /// On a ribbon at the top.
  void addHeading(std::string text, Point at = {400, 56});
  void leadsOnBy(const Node& button) { forward_ = button.name; }

  /// Sent on every tick.
  virtual void updateLooks();
  bool pressHeld() const { return !_up; }

  GameRoot& game_;

 private:
  void click() { game_.snd().playSound(rules().sound.click); }

  std::map<std::string, Action> actions_;
  std::vector<ButtonClip*> buttonClips_;
  stage::Subscription acting_;
  std::string forward_;
  bool _up = true;
};

}  // namespace kitchen
