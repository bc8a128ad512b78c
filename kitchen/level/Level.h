#pragma once

#include <set>

#include "kitchen/actions/Hold.h"
#include "kitchen/actions/Press.h"
#include "kitchen/actions/Rub.h"
#include "kitchen/actions/Swipe.h"
#include "kitchen/actions/Take.h"
#include "kitchen/actions/Wait.h"
#include "kitchen/game/GameSound.h"
#include "kitchen/game/Progress.h"
#include "kitchen/hud/HintBox.h"
#include "kitchen/hud/LevelClock.h"
#include "kitchen/hud/RunningScore.h"
#include "kitchen/hud/Tooltips.h"
#include "kitchen/level/Hand.h"
#include "kitchen/level/KeptPlacings.h"
#include "kitchen/level/RoomDecor.h"
#include "kitchen/level/Staging.h"
#include "sound/SoundController.h"
#include "stage/Report.h"

namespace kitchen {

/// One stage of a recipe: a timeline that stops wherever the player must act. A game's level derives from it and,
/// in its constructor, sets out its scenes and writes its rows; docs/games.md shows how.
class Level : public stage::Clip, public stage::Reporter {
 public:
  Level(std::string name, LevelRules rules);
  /// Makes a level and checks its script. An unknown name, label or picture is an error that names level and frame.
  static std::unique_ptr<Level> build(const std::function<std::unique_ptr<Level>()>& make);

  // Setting out the worktop.

  /// From this frame on the worktop holds what is placed or kept next; all else slides away.
  void scene(int frame, int ticks = 14);
  template <class T>
  T& place(std::string thingName, std::unique_ptr<T> thing, Pose pose) {  // NOLINT(performance-unnecessary-value-param)
    T& placed = *thing;
    staging_.place(std::move(thingName), std::move(thing), pose);
    return placed;
  }
  /// A thing of an earlier scene is in this one too, where it stands or at a new spot.
  void keep(std::string_view thingName, std::optional<Pose> pose = {}) { staging_.keep(thingName, pose); }
  /// From this frame on, `newName` means that thing too.
  void call(int frame, std::string newName, Thing& thing) { worktop_.call(std::move(newName), thing, frame); }
  void call(int frame, std::string newName, std::string_view oldName);

  // Rows.

  Press& press(int frame, Choice target) { return row<Press>(frame, std::move(target)); }
  Take& take(int frame, Choice source, std::string copy) {
    return row<Take>(frame, std::move(source), std::move(copy));
  }
  /// A drop with no take before it; say what it is `holding`.
  Drop& bring(int frame, Choice target) { return row<Drop>(frame, std::move(target)); }
  Wait& wait(int frame, Choice subject) { return row<Wait>(frame, std::move(subject)); }
  /// The level stops while its hint card plays in over these ticks, and then goes one frame on.
  HintBox& hintBox(int frame, int ticks) { return row<HintBox>(frame, ticks); }
  Rub& rub(int frame, Choice target) { return row<Rub>(frame, std::move(target)); }
  Hold& hold(int frame, Choice target) { return row<Hold>(frame, std::move(target)); }
  /// The swipe starts on this frame; say what it goes `across` and `through` which frame.
  Swipe& swipe(int frame, Choice target) { return row<Swipe>(frame, std::move(target)); }
  template <class Kind, class... Args>
  Kind& row(int frame, Args&&... args) {
    auto step = std::make_unique<Kind>(*this, frame, std::forward<Args>(args)...);
    Kind& added = *step;
    addStep(std::move(step));
    return added;
  }
  void end(int frame);
  /// The same, with a last card that says the dish is done.
  void end(int frame, int hintNumber, std::string sentence);
  /// The card shows the first row's hint from the level's first frame, before that row is reached.
  void showsTheFirstCardFromTheStart();

  // Frames that the level plays through.

  /// A motion that starts on this frame. Name its cast with `of`, `with` or `onto`.
  void show(int frame, Move move);
  /// A motion that follows these frames, and so pauses whenever the level does. Its cast is the last row's.
  void showDuring(Span frames, Move move);
  /// These things, out of sight until then, show at once as this frame is reached: places that matter only from the
  /// step that fills them, so that they are not taken before for places to fill.
  void showFrom(int frame, std::vector<std::string> names);
  /// The same for the targets of a step.
  void showFrom(int frame, const Choice& places);
  void sound(int effect, int from, int to);
  /// On this frame the level goes on at once: it plays, or jumps to a label.
  void jump(int frame, Onward onward);
  /// A label that holds for this one frame.
  void labelAlone(int frame, std::string text);
  /// The pointer is hidden from the first of these frames and shown on the last, whatever is carried between; a thing
  /// in the hand there keeps it hidden until it is let go.
  void hidePointer(Span frames);
  /// The pointer stays as it is on reaching the first of these frames, and is hidden once the row there is done (the
  /// take of a tool); then as `hidePointer`.
  void hidePointerFromTheTake(Span frames);
  /// The hand cursor shows over the whole level on these frames.
  void handCursorOver(Span frames);
  /// While the level stands on one of these frames, its sound toggle takes no clicks.
  void locksToggleOn(std::initializer_list<int> frames) { toggleLockedOn_.insert(frames); }
  bool locksToggle() const { return toggleLockedOn_.contains(currentFrame()); }

  // What the player made, kept from one level for another.

  /// When the level ends, where the decorations stand on the spots of this thing is kept as the dish's placings.
  void keepPlacings(std::string thingName, std::string dish) { placings_.keep(std::move(thingName), std::move(dish)); }
  void keepWrittenPlacings(std::string dish, std::function<std::vector<Placing>()> written) {
    placings_.keepWritten(std::move(dish), std::move(written));
  }
  /// When the level starts, `lay` gets the dish's placings from the level that kept them last; none if none has.
  void recallPlacings(std::string dish, KeptPlacings::Lay lay) { placings_.recall(std::move(dish), std::move(lay)); }
  /// Called by the game before the level shows: where placings are kept and found.
  void keepsIn(Progress& progress) { placings_.keepIn(progress); }

  // Called by the container.

  void init(sound::SoundController& snd) { snd_ = &snd; }
  void init(GameSound& snd) {
    snd_ = &snd;
    game_ = &snd;
  }
  void onMouseClick(const stage::PointerEvent& event);
  void onUp(const stage::PointerEvent& event);
  void onRoll(const stage::PointerEvent& event);
  void showTooltip(const stage::PointerEvent& event);
  void startGame();
  /// Sent once, when the end delay has run.
  stage::Signal<const LevelResult&> onFinish;

  // Used by the steps.

  const LevelRules& rules() const { return rules_; }
  Worktop& worktop() const { return worktop_; }
  MotionQueue& motions() { return staging_.motions(); }
  Hand& hand() { return hand_; }
  const Hand& hand() const { return hand_; }
  HintCard& hintCard() const { return hint; }
  Tooltips& tooltips() { return tooltips_; }
  sound::SoundController& snd() const { return *snd_; }
  /// What a level may raise a volume to.
  int allowedVolume() const { return game_ ? game_->allowedVolume() : GameSound::gameVolume; }
  stage::HitArea& addHitArea(std::string areaName);
  void disarm();
  /// The first row after this frame; null if there is none.
  Step* rowAfter(int frame) const;
  bool isArmed(const Step& step) const { return armed_ == &step; }
  void updateMyScore() { gameScore += rules_.pointsPerAction; }
  void perform(Move move, const Cast& cast, int ticks, std::function<void()> ended = {}) {
    staging_.perform(std::move(move), cast, ticks, std::move(ended));
  }
  /// Told by each row as it is done.
  void rowDone(const Step& row);
  /// Whether the pointer on this frame waits for its row to be done before it hides.
  bool hidesPointerOnlyWhenDone(int frame) const { return hidesPointerWhenDone_.contains(frame); }
  Thing* lastItem() const { return staging_.lastItem(); }
  /// The frames from this one to the next stop, scene or shown motion.
  int framesAfter(int frame) const { return staging_.framesAfter(frame); }
  void showCount(std::string text, Point at);
  /// Readies, unseen, the count that is likely to show next.
  void foreseeCount(std::string text, Point at);
  int secondsLeft() const { return clock_.secondsLeft(); }
  void hideCountSoon();

  // For tools and tests.

  Offer offer() const { return armed_ ? armed_->offer() : Offer{}; }
  /// Whether this is the middle frame of a motion that follows the frames.
  bool midwayThroughKeyedMotion() const { return staging_.midwayAt(currentFrame()); }
  /// What lies over the worktop and must be kept clear of.
  std::vector<Rect> hudBoxes() const;
  void report(stage::Report& report) const override;

 private:
  void addStep(std::unique_ptr<Step> step);
  void checkNames(int frame, const Move& move);
  void noteBuilding(int frame) const;
  void onArrival() override;
  void followWorktop();
  /// Readies, unseen, the card of the next row after this one that says something new, so that its pictures are made
  /// before it shows.
  void foreseeAfter(const Step& step);
  void finishLevel();
  void showPointerOn(int frame);
  void restOnFirstFrame();
  /// Whether the end delay has run. Called on every tick from the end frame on.
  bool endDelayOver();

  LevelRules rules_;
  Worktop& worktop_;
  Node& hitAreas_;
  HintCard& hint;
  HintCard& nextHint_;
  LevelClock& clock_;
  Bubble& bakingTimerTxt;
  Bubble& nextCount_;
  RunningScore* scoreText_ = nullptr;
  Tooltips tooltips_;
  Staging staging_;
  Hand hand_;
  RoomDecor roomDecor_;
  sound::SoundController* snd_ = nullptr;
  const GameSound* game_ = nullptr;
  KeptPlacings placings_;

  std::vector<std::unique_ptr<Step>> steps_;
  /// By frame. They run when the whole script is there, since a row may name what comes after it.
  std::multimap<int, std::function<void()>> checks_;
  Step* armed_ = nullptr;
  /// How many motions had ended when the hint card was last drawn.
  int hintDrawnAfter_ = 0;
  stage::Subscription countHiding_;
  int gameScore = 0;
  bool endGame = false;
  int endCounter = 0;
  /// Set from the first tick after the end frame, where the clock stands still then.
  bool clockStopped_ = false;
  bool endTimerStarted_ = false;
  bool endTimerRan_ = false;
  int ticksOnFirstFrame_ = 0;
  std::set<int> toggleLockedOn_;
  /// The frames of the rows whose being done hides the pointer.
  std::set<int> hidesPointerWhenDone_;
};

}  // namespace kitchen
