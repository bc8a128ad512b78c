/*
 * Shows a row of level panels and lets the player start, repeat or finish. Each panel's state
 * comes from the progress at the time the screen is built: finished, locked behind an unfinished
 * level, or open. Open levels get a pointing hand and become the way on; once the last level is
 * finished, the Finish button takes over that part.
 */
#include "kitchen/screens/LevelMap.h"

namespace kitchen {
namespace {

const Theme lockedTheme{.strong = rgb(0xb9b2ad), .pale = rgb(0xe4e0dc)};

/// Frame 1 is a level not yet cooked; frame 2 holds a finished level's figures.
std::unique_ptr<Node> levelPanel(int number, const GameRoot& game, bool locked) {
  // Levels count from 1 and the list from 0.
  const LevelEntry& entry = game.rules().levels.at(static_cast<size_t>(number - 1));
  const Theme& theme = locked ? lockedTheme : game.rules().theme;
  const std::string suffix = std::to_string(number);
  auto panel = std::make_unique<stage::Clip>("level" + suffix, 2);
  panel->add(artwork::themed("screens/levelPanel", theme));
  Node& picture = panel->add(artwork::fitted(entry.picture, Rect::around({0, -68}, 128, 104)));
  panel->add(artwork::badge(number, theme, {-70, -128})).setScale(1.15F);
  panel->add(artwork::label(entry.title, 18, {0, 13}));

  const bool finished = game.progress().isFinished(number);
  panel->gotoAndStop(finished ? 2 : 1);
  // Finished is tested before locked, so a finished level shows its figures even if the one before
  // it is not finished.
  if (finished) {
    const LevelResult& result = game.progress().finished.at(number).result;
    panel->add(artwork::icon("done")).moveTo({66, -126});
    // The suffix keeps the field names of different levels apart: level 2 has "cookingPoint2".
    artwork::addFigure(*panel, "Points", "cookingPoint" + suffix, result.points, {-62, 34, 124, 15});
    artwork::addFigure(*panel, "Bonus", "bonusPoint" + suffix, result.bonus, {-62, 54, 124, 15});
    artwork::addFigure(*panel, "Total", "totalPoint" + suffix, result.total(), {-62, 76, 124, 19});
  } else if (locked) {
    picture.tint = rgb(0x8c8480);
    picture.alpha = 0.55F;
    panel->add(artwork::icon("padlock")).moveTo({0, 64});
  } else {
    artwork::sway(panel->add(artwork::icon("hat")).moveTo({0, 92}), stage::Property::rotation, -7, 7, 20);
    panel->add(artwork::twinkles({{-56, -92}, {58, -112}, {56, -34}}));
  }
  return panel;
}

}  // namespace

LevelMap::LevelMap(GameRoot& game) : Screen("map", game, game.rules().map.actsOn) {
  const int count = game.maxLevel();
  // Only the last level is asked about.
  const bool isGameFinish = game.progress().isFinished(count);
  addHeading(isGameFinish ? "All cooked!" : "Let's cook!", {400, 50});

  auto finish =
      std::make_unique<ButtonClip>("btnFinish", Face{"cup", palette::coral, "Finish", 0.86F}, ButtonLook::none);
  // nextLevel is given the number of the level to go on from, here the last one.
  Node& btnFinish = addButton(std::move(finish), {400, 440}, [this, count] { game_.nextLevel(count); });
  btnFinish.visible = isGameFinish;

  // The row is centred on x = 400. Three levels stand at 174, 400 and 626; four use the narrower
  // pitch and stand at 115, 305, 495 and 685.
  const float pitch = count > 3 ? 190 : 226;
  // Each pointAt replaces the button that leads on. Counting down, the lowest open level has the
  // last word.
  for (int number = count; number >= 1; --number) {
    addLevel(number, {400 + pitch * (static_cast<float>(number) - static_cast<float>(count + 1) / 2), 238});
  }
  // Must follow the loop, so that Finish replaces a choice made there.
  if (isGameFinish) pointAt(btnFinish);
  addLinks(rules().map.links);
  addHome();
  addSoundToggle();
}

void LevelMap::addLevel(int number, Point at) {
  const bool finished = game_.progress().isFinished(number);
  // Level 1 has none before it and is never locked.
  const bool locked = number > 1 && !game_.progress().isFinished(number - 1);
  add(levelPanel(number, game_, locked)).moveTo(at);

  const std::string suffix = std::to_string(number);
  const Point buttonAt = at + Point{0, 130};
  // Level 3 starts by going on from level 2, and level 1 by going on from 0.
  const auto start = [this, number] { game_.nextLevel(number - 1); };
  const Face cookFace{"play", locked ? lockedTheme.strong : palette::coral, "Cook", 0.66F};
  // Cook and Again share one spot, and `finished` decides which of them is visible.
  Node& cook = addButton(plainButton("cook" + suffix, cookFace), buttonAt, start);
  cook.visible = !finished;
  if (locked) cook.letPointerPass();
  addButton(plainButton("cookagain" + suffix, {"again", palette::sky, "Again", 0.62F}), buttonAt, start).visible =
      finished;
  if (!finished && !locked) pointAt(cook);
}

void LevelMap::pointAt(const Node& button) {
  leadsOnBy(button);
  // Taken from the button's box, so the button must already be in its place. The tip lies at nine
  // tenths of its width and half its height.
  const Point tip = button.box().at(0.9F, 0.5F);
  Node& hand = add(artwork::icon("hand")).moveTo(tip).letPointerPass();
  hand.rotation = -65;
  artwork::sway(hand, stage::Property::x, tip.x, tip.x + 9, 12);
}

}  // namespace kitchen
