/*
 * Builds the closing screen as a timeline that is played once. The constructor takes the total and
 * the rating from the game's progress, lays out the scenery, and ties its movements to frames.
 * When play reaches the result frame, showResult fills in the score and adds the prize; report()
 * gives out the same two stored numbers.
 */
#include "kitchen/screens/GameOver.h"

#include "kitchen/screens/Confetti.h"

namespace kitchen {
namespace {

constexpr Point popupAt{596, 226};

/// The prize, with three stars for the best grade and one for the lowest, and a word of praise.
std::unique_ptr<Node> ratingPicture(int grade, const Theme& theme) {
  // Indexed by grade - 1, so the grade must lie between 1 and 3; `at` throws for another.
  constexpr std::array praise{"Master chef!", "Great cook!", "Good try!"};
  auto rating = std::make_unique<stage::Clip>("rating", 3);
  rating->gotoAndStop(grade);
  // popIn grows a node to the size it has at the call, so moveTo and setScale come first.
  artwork::popIn(rating->add(artwork::prize(grade)).moveTo({0, -62}).setScale(0.88F), 0.2F);
  for (int star = 0; star < 3; ++star) {
    const Point at{static_cast<float>(star - 1) * 50, star == 1 ? -151.0F : -143.0F};
    rating->add(artwork::icon("noStar")).moveTo(at).setScale(0.88F);
    // Grade 1 passes stars 0 to 2, grade 2 stars 0 and 1, and grade 3 star 0 alone. The empty star
    // is already in place, so an unearned one still shows.
    if (star > 3 - grade) continue;
    // The stars follow one another, with delays of 0.5, 0.7 and 0.9.
    artwork::popIn(rating->add(artwork::icon("star")).moveTo(at).setScale(0.88F), 0.5F + static_cast<float>(star) / 5);
  }
  rating->add(artwork::themed("screens/ribbon", theme, {0, 28}))
      .setScale(0.86F)
      .add(artwork::lettering(praise.at(static_cast<size_t>(grade - 1)), 35, {0, -4}));
  return rating;
}

}  // namespace

GameOver::GameOver(GameRoot& game)
    : Screen("final", game), totalScore_(game.progress().totalScore()), rating_(rules().rating.of(game.progress())) {
  const FinalRules& ending = rules().finalScreen;
  Node& rays = add<stage::Picture>("screens/rays", Point{222, 250});
  artwork::sway(rays, stage::Property::rotation, -20, 20, 150);
  Node& dish = add<stage::Picture>(rules().dish(), Point{222, 438});
  if (ending.dressDish) ending.dressDish(dish, game.progress());
  add(artwork::twinkles({{52, 190}, {384, 150}, {412, 270}, {110, 102}, {300, 72}}));
  add<Confetti>(rules().ownPicture("motif"));

  Node& finalPopup = add<Node>("finalPopup").moveTo(popupAt);
  finalPopup.add(artwork::themed("screens/prizePanel", rules().theme));
  finalPopup.add(artwork::label("Score", 20, {-104, 85}, stage::Align::left));
  // Empty until showResult looks the field up by this name.
  finalPopup.add(artwork::label("", 36, {106, 84}, stage::Align::right)).name = "finalScore";

  animate({2, 14}, [&dish](float t) { dish.setScale(blend(0.4F, 1.0F, ease::backOut(t))); });
  animate({2, ending.lastFrame}, [&rays](float t) { rays.setScale(1.5F * ease::cubicOut(t)); });
  // Drops in from above the view and overshoots a little before it settles at popupAt.
  animate({2, 15}, [&finalPopup](float t) { finalPopup.y = blend(-140.0F, popupAt.y, ease::backOut(t)); });
  script(ending.resultFrame, [this, &finalPopup] { showResult(finalPopup); });
  // The cue is optional and is captured by value, so the script does not depend on this local
  // variable.
  if (const auto cue = ending.fanfare) script(cue->frame, [this, cue] { game_.snd().playSound(cue->effect); });
  stopAt(ending.lastFrame);

  addButton(ending.playAgain, {"again", palette::coral, "Play again", 0.92F}, {596, 390},
            [this] { game_.createWelcome(); });
  addLinks(ending.links);
  addHome();
  addSoundToggle();
  // The movements above begin on frame 2, so play starts there, once they and the scripts are set
  // up.
  gotoAndPlay(2);
}

void GameOver::showResult(Node& finalPopup) {
  finalPopup.get<stage::Text>("finalScore").text = std::to_string(totalScore_);
  finalPopup.add(ratingPicture(rating_, rules().theme));
}

void GameOver::report(stage::Report& report) const {
  Screen::report(report);
  report["total"] = std::to_string(totalScore_);
  report["rating"] = std::to_string(rating_);
}

}  // namespace kitchen
