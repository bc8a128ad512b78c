/*
 * Sums up the entry stored under 0 in the finished levels, with its figures, a grade and a bar
 * that fills up. The bar rests until a tick counter starts it; when it is full, its script moves
 * the "levelup" clip to frame 2, and that frame's script adds the twinkles. The rules choose
 * between a bar of stars and a plain one, and both answer in the same way.
 */
#include "kitchen/screens/ReportCard.h"

#include "stage/Stage.h"

namespace kitchen {
namespace {

constexpr int framesPerStar = 20;
// The pause before the bar starts, in ticks of the stage.
constexpr int ticksBeforeStars = 20;

/// Rests on frame 1; when played, it fills one star after the other and stops on the last that was earned.
std::unique_ptr<stage::Clip> starBar(int earned, std::function<void()> filled) {
  auto bar = std::make_unique<stage::Clip>("starBar");
  for (int star = 0; star < 5; ++star) {
    const Point at{static_cast<float>(star - 2) * 60, 0};
    bar->add(artwork::icon("noStar")).moveTo(at);
    Node& gold = bar->add(artwork::icon("star")).moveTo(at).setScale(0);
    // Star 0 moves on frames 2 to 20 and star 1 on 22 to 40. Each grows from nothing while it
    // turns from -144 degrees to upright.
    bar->animate({star * framesPerStar + 2, (star + 1) * framesPerStar},
                 [&gold](float t) { gold.setScale(ease::backOut(t)).rotation = (ease::cubicOut(t) - 1) * 144; });
  }
  bar->stopAt(1);
  // Three earned stars stop the bar on frame 60, where the third has just reached full size; the
  // later ones stay at scale 0.
  bar->stopAt(earned * framesPerStar);
  bar->script(earned * framesPerStar, std::move(filled));
  return bar;
}

/// Rests on frame 1; when played, its fill runs from the left end to the right over as many frames as the stars take
/// in all, and stops there, whatever was earned.
std::unique_ptr<stage::Clip> plainBar(const std::string& picture, std::function<void()> filled) {
  constexpr int last = 5 * framesPerStar;
  auto bar = std::make_unique<stage::Clip>("starBar");
  Node& fill = bar->add<stage::Picture>(picture).layer("fill");
  // The pivot is the middle of the left edge, so scaling across makes the fill grow to the right
  // only.
  fill.pivot = {fill.localBox().x, fill.localBox().centre().y};
  fill.scaleX = 0;
  bar->animate({2, last}, [&fill](float t) { fill.scaleX = t; });
  bar->stopAt(1);
  // Frame 100, the end of a fifth star, so both bars have the same full length.
  bar->stopAt(last);
  bar->script(last, std::move(filled));
  return bar;
}

}  // namespace

ReportCard::ReportCard(GameRoot& game, Action cook) : Screen("report", game) {
  // `at` throws if there is no such entry, so the result must be recorded before this screen is
  // built.
  const auto& [result, stars] = game.progress().finished.at(0);
  auto& levelup = add<stage::Clip>("levelup", 2);
  levelup.stopAt(1);
  levelup.add(artwork::themed("screens/card", rules().theme, {400, 232}));
  levelup.add(artwork::themed("screens/window", rules().theme, {222, 238}));
  addHeading("Shopping done!", {400, 62});

  const int gradeEarned = rules().report.gradeFor(result);
  // The clip has a frame for each grade, but only the prize that was earned is built.
  auto& grade = levelup.add<stage::Clip>("grade", 3);
  grade.moveTo({222, 238}).setScale(1.25F);
  grade.gotoAndStop(gradeEarned);
  artwork::popIn(grade.add(artwork::prize(gradeEarned)));

  levelup.add(artwork::themed("screens/tally", rules().theme, {530, 274}));
  artwork::addFigure(levelup, "Points", "cookingPoint", result.points, {436, 205, 234, 24});
  artwork::addFigure(levelup, "Time bonus", "bonusPoint", result.bonus, {436, 257, 234, 24});
  artwork::addFigure(levelup, "Total", "totalPoint", result.total(), {436, 313, 234, 32});

  // Runs when the filled bar sends the clip to its second frame.
  levelup.script(2, [&levelup] { levelup.add(artwork::twinkles({{146, 158}, {300, 326}, {140, 318}, {298, 170}})); });
  const std::string& plain = rules().report.plainBar;
  const auto toSecondFrame = [&levelup] { levelup.gotoAndStop(2); };
  // A game that names no picture for a plain bar gets the stars.
  auto made = plain.empty() ? starBar(stars, toSecondFrame) : plainBar(plain, toSecondFrame);
  stage::Clip& bar = levelup.add(std::move(made));
  bar.moveTo({530, 146});
  stage::current().onTick.connect(*this, [&bar, ticks = 0]() mutable {
    // The exact comparison starts the bar once, on tick 21; `>=` would send it back on every later
    // tick. It plays from frame 2 because frame 1 is a stop.
    if (++ticks == ticksBeforeStars + 1) bar.gotoAndPlay(2);
  });

  leadsOnBy(addButton("btnCooking", {"play", palette::coral, "Cook", 0.95F}, {400, 420}, std::move(cook)));
  addHome();
  addSoundToggle();
}

}  // namespace kitchen
