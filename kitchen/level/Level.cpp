/*
 * Runs a level as a timeline whose rows stop it until the player acts. While a level is
 * constructed, its rows, scenes and motions are turned into frame scripts, and their checks are
 * put off until build runs them over the finished script. In play, reaching a row's frame disarms
 * the last step and arms the new one, which then gets the pointer events and a call on each tick.
 * startGame is that tick: it drives the clock, the motions, the hint card and the end delay, until
 * finishLevel stores the placings and emits the result.
 */
#include "kitchen/level/Level.h"

#include <algorithm>

#include "stage/Stage.h"

namespace kitchen {
namespace {

constexpr float countLetters = 24;

/// The glow's kind as a report names it: the level's, the one for each of several, a row's own, or a softened one.
std::string glowKind(const stage::Glow& glow, const LevelRules& rules) {
  // The order decides: a glow that equals both the level's and the choice glow is reported as the
  // level's. A rule left unset matches no glow.
  if (glow == rules.glow) return "level";
  if (glow == rules.choiceGlow) return "choice";
  if (glow == Step::softened(glow.colour)) return "soft";
  return "own";
}

/// Each glowing node under `node`, by its name within the outermost thing that holds it.
void listGlows(const Node& node, const std::string& within, const LevelRules& rules, std::string& list) {
  // A node without a name passes its parent's on. A glowing node "rim" in a thing "bowl" is listed
  // as "bowl.rim", and a glowing unnamed child of the bowl as "bowl".
  std::string name = within;
  if (within.empty() && dynamic_cast<const Thing*>(&node))
    name = node.name;
  else if (!within.empty() && !node.name.empty())
    name += "." + node.name;
  if (node.glow) list += (list.empty() ? "" : ";") + name + ":" + glowKind(*node.glow, rules);
  for (const auto& child : node.children()) listGlows(*child, name, rules, list);
}

/// The level and frame being built. Kept outside the level, which is gone when its constructor's error is caught.
std::string beingBuilt;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

Level::Level(std::string name, LevelRules rules)
    : Clip(std::move(name)),
      rules_(std::move(rules)),
      worktop_(add<Worktop>()),
      hitAreas_(add<Node>()),
      hint(add<HintCard>()),
      nextHint_(add<HintCard>()),
      clock_(add<LevelClock>(rules_.seconds, rules_.ticksPerSecond, rules_.dial)),
      bakingTimerTxt(add<Bubble>("bakingTimerTxt", countLetters)),
      nextCount_(add<Bubble>("nextCount", countLetters)),
      tooltips_(*this, rules_.tooltips),
      staging_(worktop_),
      hand_(*this, worktop_),
      roomDecor_(add<stage::Picture>(rules_.room)) {
  // An error in a derived constructor before its first scene is reported against frame 1.
  noteBuilding(1);
  nextHint_.name = "nextHint";
  nextHint_.ahead = true;
  nextCount_.ahead = true;
  roomDecor_.room().lower();
  if (rules_.showsScore) {
    scoreText_ = &add<RunningScore>(rules_.pointsPerAction);
    scoreText_->standLeftOf(clock_.toStage()(clock_.drawnBox()));
  }
  // Holds the level on its first frame until restOnFirstFrame has counted the ticks and plays on
  // from frame 2.
  if (rules_.opensAfter > 0) stopAt(1);
}

std::unique_ptr<Level> Level::build(const std::function<std::unique_ptr<Level>()>& make) {
  beingBuilt.clear();
  try {
    std::unique_ptr<Level> level = make();
    // The checks run in order of frame, not of writing, and each notes its own frame first, so
    // that an error caught below starts with the level's name and that frame. The exchange leaves
    // the level without checks, as they are needed only once.
    for (const auto& [frame, check] : std::exchange(level->checks_, {})) {
      level->noteBuilding(frame);
      check();
    }
    return level;
  } catch (const stage::MissingAsset& error) {
    throw stage::MissingAsset(beingBuilt + error.what());
  } catch (const std::logic_error& error) {
    throw std::logic_error(beingBuilt + error.what());
  }
}

void Level::noteBuilding(int frame) const { beingBuilt = name + ", frame " + std::to_string(frame) + ": "; }

void Level::checkNames(int frame, const Move& move) {
  for (const std::string& path : move.names) checks_.emplace(frame, [this, path] { worktop_.check(path); });
}

void Level::scene(int frame, int ticks) {
  noteBuilding(frame);
  // The opening scene is set at once, whatever ticks were asked for: scene(1) passes 0, not the
  // default 14.
  staging_.scene(frame, frame == 1 ? 0 : ticks);
}

void Level::show(int frame, Move move) {
  // Must come before the move is handed on, since the checks copy its names.
  checkNames(frame, move);
  staging_.show(frame, std::move(move));
}

void Level::showDuring(Span frames, Move move) {
  checkNames(frames.first, move);
  staging_.showDuring(frames, std::move(move));
}

void Level::showFrom(int frame, std::vector<std::string> names) {
  // Looked up as of this frame, because call can give a name a meaning that starts at a certain
  // frame.
  for (const std::string& path : names) checks_.emplace(frame, [this, path, frame] { worktop_.check(path, frame); });
  script(frame, [this, frame, names = std::move(names)] {
    for (const std::string& path : names) {
      if (Node* shown = worktop_.lookUp(path, frame)) shown->visible = true;
    }
  });
}

void Level::showFrom(int frame, const Choice& places) {
  std::vector<std::string> names;
  names.reserve(places.targets().size());
  for (const Target& place : places.targets()) names.push_back(place.path);
  showFrom(frame, std::move(names));
}

void Level::call(int frame, std::string newName, std::string_view oldName) {
  auto* thing = dynamic_cast<Thing*>(worktop_.lookUp(oldName, frame));
  // Thrown both for an unknown name and for a node that is not a Thing. The old name is looked up
  // right away, not in a later check, so it must already be known here.
  if (!thing) throw std::logic_error(name + ": nothing is called '" + std::string(oldName) + "'");
  call(frame, std::move(newName), *thing);
}

void Level::addStep(std::unique_ptr<Step> step) {
  // Counted before this step joins the list, so the first row on a frame passes and a second one
  // fails. It is thrown from the check so that the error names the row's own frame.
  const bool taken = std::ranges::count(steps_, step->frame(), &Step::frame) > 0;
  checks_.emplace(step->frame(), [taken, row = step.get()] {
    if (taken) throw std::logic_error("it has two rows");
    row->check();
  });
  staging_.markStop(step->frame());
  // The old step is disarmed before the new one takes its place, and armed_ is set before arm
  // runs, so isArmed already holds for the row within it. The raw pointer stays good as steps_
  // grows, since the step itself does not move.
  script(step->frame(), [this, row = step.get()] {
    stop();
    disarm();
    armed_ = row;
    row->arm();
    foreseeAfter(*row);
  });
  steps_.push_back(std::move(step));
}

void Level::end(int frame) {
  staging_.markStop(frame);
  script(frame, [this] {
    stop();
    // Without any delay the level finishes on arrival; otherwise startGame sees endGame and counts
    // the delay.
    if (rules_.endDelay == 0 && rules_.endDelayMilliseconds == 0) return finishLevel();
    endGame = true;
  });
}

void Level::end(int frame, int hintNumber, std::string sentence) {
  end(frame);
  // Its picture stays the last row's.
  script(frame, [this, hintNumber, sentence = std::move(sentence)] { hint.say(hintNumber, sentence); });
}

void Level::showsTheFirstCardFromTheStart() {
  script(1, [this] {
    if (Step* first = rowAfter(0)) first->foretell();
  });
}

void Level::sound(int effect, int from, int to) {
  script(from, [this, effect] { snd().playSound(effect); });
  script(to, [this, effect] { snd().stopSound(effect); });
}

void Level::jump(int frame, Onward onward) {
  // This check takes a copy of onward, so it must be made before the script below moves it away.
  checks_.emplace(frame, [this, onward] { onward.check(*this); });
  script(frame, [this, onward = std::move(onward)] { onward.move(*this); });
}

void Level::labelAlone(int frame, std::string text) {
  // The next frame gets an empty label if it shares this frame's, so that the text ends here; a
  // different label already set there is left alone.
  if (labelAt(frame + 1) == labelAt(frame)) label(frame + 1, "");
  label(frame, std::move(text));
}

void Level::hidePointer(Span frames) {
  script(frames.first, [this] {
    hand_.keepPointerHidden(true);
    stage::current().pointer().hide();
  });
  showPointerOn(frames.last);
}

void Level::hidePointerFromTheTake(Span frames) {
  // Checked late, so the row may be written after this call. rowDone finds it again by its frame.
  checks_.emplace(frames.first, [this, first = frames.first] {
    if (std::ranges::count(steps_, first, &Step::frame) == 0) throw std::logic_error("no row takes the tool");
  });
  hidesPointerWhenDone_.insert(frames.first);
  showPointerOn(frames.last);
}

void Level::rowDone(const Step& row) {
  if (!hidesPointerWhenDone_.contains(row.frame())) return;
  hand_.keepPointerHidden(true);
  stage::current().pointer().hide();
}

void Level::showPointerOn(int frame) {
  script(frame, [this] {
    hand_.keepPointerHidden(false);
    // A thing in the hand keeps it hidden until it is let go.
    if (!hand_.item()) stage::current().pointer().show();
  });
}

void Level::handCursorOver(Span frames) {
  script(frames.first, [this] { handCursor = true; });
  // Cleared one frame after the last, so that the last still shows it: frames 3 to 5 set it on 3
  // and clear it on 6.
  script(frames.last + 1, [this] { handCursor = false; });
}

void Level::onArrival() { staging_.reach(currentFrame()); }

void Level::onMouseClick(const stage::PointerEvent& event) {
  if (rules_.tooltips.hidesOnPress) tooltips_.hide();
  if (armed_) armed_->onPress(event);
}

void Level::onUp(const stage::PointerEvent& event) {
  if (rules_.tooltips.hidesOnRelease) tooltips_.hide();
  if (armed_) armed_->onRelease(event);
}

void Level::onRoll(const stage::PointerEvent& event) {
  if (rules_.rollOutReleases) return onUp(event);
  if (rules_.tooltips.hidesOnRelease) tooltips_.hide();
}

void Level::showTooltip(const stage::PointerEvent& event) {
  tooltips_.mouseOverText(currentLabel(), event.target.name);
  if (armed_) armed_->onMove(event);
}

void Level::startGame() {
  // Where the clock stops at the end, it counts before the end is tested: with an endDelay of 3 it
  // takes the first tick after the end frame, stands still on the second, and the level finishes
  // on the third. Otherwise it counts after the test, so the finishing tick is not counted.
  if (rules_.clockStopsAtEnd && !clockStopped_) clock_.tick();
  if (endGame && rules_.clockStopsAtEnd) clockStopped_ = true;
  if (endGame && endDelayOver()) return finishLevel();
  if (!rules_.clockStopsAtEnd) clock_.tick();
  if (rules_.opensAfter > 0 && currentFrame() == 1) restOnFirstFrame();
  motions().tick();
  followWorktop();
  roomDecor_.giveWayTo(worktop_);
  if (armed_) armed_->onTick();
  if (scoreText_) scoreText_->show(gameScore);
}

void Level::restOnFirstFrame() {
  // The card tells what comes first while the level rests.
  if (++ticksOnFirstFrame_ == 1 && !steps_.empty() && !armed_) {
    (*std::ranges::min_element(steps_, {}, &Step::frame))->foretell();
  }
  if (ticksOnFirstFrame_ == rules_.opensAfter) gotoAndPlay(2);
}

bool Level::endDelayOver() {
  // Used only without a delay in milliseconds, which takes precedence over one in ticks.
  if (rules_.endDelayMilliseconds == 0) return ++endCounter == rules_.endDelay;
  // True only on the first call, so one timer is started however many ticks pass before it runs.
  if (!std::exchange(endTimerStarted_, true)) {
    stage::current().clock().after(*this, rules_.endDelayMilliseconds, [this] { endTimerRan_ = true; });
  }
  return endTimerRan_;
}

void Level::followWorktop() {
  if (!armed_) return;
  armed_->followTargets();
  // A step that was armed while a motion was still playing was drawn with its things in mid-air.
  if (std::exchange(hintDrawnAfter_, motions().ended()) != motions().ended()) hint.draw(armed_->hintPicture());
}

void Level::foreseeAfter(const Step& step) {
  // The next new sentence, which takes longest to set; a row without one shows the last.
  const Step* next = nullptr;
  // With rows on 10, 20 and 30, of which 20 has no sentence, arming 10 readies the card of 30.
  for (const auto& row : steps_) {
    if (row->hasSentence() && row->frame() > step.frame() && (!next || row->frame() < next->frame())) next = row.get();
  }
  if (next) return next->foreseeOn(nextHint_);
  nextHint_.visible = false;
}

void Level::finishLevel() {
  // Cleared first so that later ticks do not finish the level again. The placings are stored
  // before the signal, so its receivers find them in the progress.
  endGame = false;
  placings_.store(worktop_);
  const int secondsLeft = clock_.secondsLeft();
  // With 42 seconds left and a bonusFactor of 10, the bonus is 420.
  onFinish.emit({rules_.fixedPoints + gameScore, secondsLeft, secondsLeft * rules_.bonusFactor});
}

stage::HitArea& Level::addHitArea(std::string areaName) {
  auto& area = hitAreas_.add<stage::HitArea>(std::move(areaName), Rect{});
  area.handCursor = true;
  return area;
}

void Level::disarm() {
  // armed_ is null before the step's own disarm runs, so a nested call does nothing and isArmed is
  // already false.
  if (armed_) std::exchange(armed_, nullptr)->disarm();
}

Step* Level::rowAfter(int frame) const {
  Step* next = nullptr;
  for (const auto& row : steps_) {
    if (row->frame() > frame && (!next || row->frame() < next->frame())) next = row.get();
  }
  return next;
}

void Level::showCount(std::string text, Point at) {
  // A hide still pending from the last count would otherwise take this one away too early.
  countHiding_.cancel();
  bakingTimerTxt.show(std::move(text), at);
}

void Level::foreseeCount(std::string text, Point at) { nextCount_.show(std::move(text), at); }

void Level::hideCountSoon() {
  nextCount_.hide();
  // Long enough for the last number to be read.
  constexpr int milliseconds = 300;
  countHiding_ = stage::current().clock().after(*this, milliseconds, [this] { bakingTimerTxt.hide(); });
}

std::vector<Rect> Level::hudBoxes() const {
  // What shows of each, not the figures readied unseen beside it.
  const auto shownBox = [](const Node* node) { return node ? node->toStage()(node->drawnBox()) : Rect{}; };
  // Four boxes in a fixed order; a part that is absent, such as the score where the rules do not
  // show it, gives a default Rect.
  return {shownBox(&hint), shownBox(&clock_), shownBox(find("soundBn")), shownBox(scoreText_)};
}

void Level::report(stage::Report& report) const {
  report["frame"] = std::to_string(currentFrame());
  report["hint"] = std::to_string(hint.number());
  report["points"] = std::to_string(gameScore);
  report["clock"] = clock_.text();
  report["count"] = bakingTimerTxt.text();
  report["tooltip"] = tooltips_.text();
  std::string& glows = report["glow"];
  for (const auto& thing : worktop_.children()) listGlows(*thing, "", rules_, glows);
  std::string& armed = report["armed"];
  for (const Offer::Spot& spot : offer().spots) {
    armed += (armed.empty() ? "" : ";") + spot.name + ":";
    // Rounded to whole numbers: an area at 10.4, 20.6 of 30 by 40 is written after the spot's name
    // as "10,21,30,40".
    for (const float number : {spot.area.x, spot.area.y, spot.area.width, spot.area.height}) {
      armed += (armed.back() == ':' ? "" : ",") + std::to_string(std::lround(number));
    }
  }
}

}  // namespace kitchen
