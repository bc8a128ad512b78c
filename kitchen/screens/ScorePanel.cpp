/*
 * Lays out the result of the current level: its picture with a tick mark, its title and its
 * figures. All of it is read from the progress while the screen is built, and the Next button goes
 * on from that same level.
 */
#include "kitchen/screens/ScorePanel.h"

namespace kitchen {

ScorePanel::ScorePanel(GameRoot& game) : Screen("score", game) {
  const int level = game.progress().currentLevel;
  // Levels count from 1, so currentLevel must be at least 1; `at` throws outside the list.
  const LevelEntry& entry = rules().levels.at(static_cast<size_t>(level - 1));
  const LevelResult& result = game.progress().lastResult();
  add(artwork::themed("screens/card", rules().theme, {400, 232}));
  addHeading("Well done!", {400, 62});

  Node& window = add(artwork::themed("screens/window", rules().theme, {222, 238}));
  artwork::popIn(window.add(artwork::fitted(entry.picture, Rect::around({0, 8}, 186, 186))));
  // Pops in a little after the picture that it marks.
  artwork::popIn(window.add(artwork::icon("done")).moveTo({96, -106}).setScale(1.4F), 0.3F);
  add(artwork::twinkles({{146, 158}, {300, 326}, {140, 318}}));

  add(artwork::lettering(entry.title, 34, {530, 144}, rules().theme.strong));
  add(artwork::themed("screens/tally", rules().theme, {530, 264}));
  artwork::addFigure(*this, "Points", "score", result.points, {436, 195, 234, 24});
  artwork::addFigure(*this, "Time bonus", "bonus", result.bonus, {436, 247, 234, 24});
  artwork::addFigure(*this, "Total", "total", result.total(), {436, 303, 234, 32});

  leadsOnBy(addButton("btnNext", {"play", palette::coral, "Next", 0.95F}, {400, 420},
                      [this, level] { game_.nextLevel(level); }));
  addHome();
  addSoundToggle();
}

}  // namespace kitchen
