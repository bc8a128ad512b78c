#pragma once

#include "kitchen/actions/Choice.h"
#include "kitchen/actions/Onward.h"
#include "kitchen/hud/HintCard.h"
#include "kitchen/level/Offer.h"
#include "kitchen/worktop/Motion.h"
#include "stage/Shapes.h"

namespace kitchen {

class Level;

/// One row of a level: on its frame the level stops and this is armed, with hit areas over its targets, their glow
/// and its hint. When it is completed it disarms at once, scores, starts its motion and moves the level on.
class Step {
 public:
  Step(Level& level, int frame, Choice choice);
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  virtual ~Step() = default;

  int frame() const { return frame_; }
  /// The glow that a row that `staysLit` leaves on its target.
  static stage::Glow softened(stage::Colour colour) { return {colour, 6, 6, 1.3F}; }

  /// Called on every arrival on its frame, when the level has stopped and made it the armed step.
  virtual void arm();
  virtual void disarm();
  /// Lays the hit areas and the glow on the targets as they now stand.
  void followTargets();

  virtual void onPress(const stage::PointerEvent& /*event*/) {}
  virtual void onRelease(const stage::PointerEvent& /*event*/) {}
  virtual void onMove(const stage::PointerEvent& /*event*/) {}
  virtual void onTick() {}

  virtual Offer offer() const;
  virtual HintPicture hintPicture() const = 0;
  /// Shows its hint before it is armed, for a level that rests before it plays.
  void foretell() { showHint(); }
  /// Whether it says a sentence of its own; one that does not keeps the last.
  bool hasSentence() const { return hint_.has_value(); }
  /// Shows on a card that is not seen the hint that it would show if it were armed now.
  void foreseeOn(HintCard& card) const;
  /// Throws if the row names a thing or a label that the level does not have.
  virtual void check() const;

 protected:
  virtual Offer::Gesture gesture() const = 0;
  /// Whether its open targets glow just now: a lit row's do, unless the row takes it off for a while.
  virtual bool glowsNow() const { return lit_; }

  /// Null if nothing has that name just now.
  Node* node(size_t target) const;
  Rect areaOf(size_t target) const { return spots_[target].area->area; }
  bool isOpen(size_t target) const;
  /// Whether the target is a part of a thing that a motion still moves. Such a part gets its hit area only once the
  /// thing rests, since a small part that is pressed on the way may be far from there a tick later.
  bool partInMotion(size_t target) const;
  /// The first target that is still open and whose hit area holds the point.
  std::optional<size_t> openTargetAt(Point point) const;
  /// Who takes part in a motion that plays on the first target as it stands: the last thing carried, and the
  /// target's thing and part.
  Cast castOnTarget() const;
  /// The first open target as the hint card shows it: the whole thing, with the sign on the part that is meant.
  HintPicture pictureOfTarget(std::string sign) const;

  /// Completes the step on that target. Whatever is in the hand is let go, there, and becomes the motion's item.
  void complete(size_t target, std::optional<Point> letGoAt = {});
  /// The second half of `complete`: starts the motion and moves the level on.
  void perform(const Cast& cast);
  /// Starts the row's motion over these ticks, with its sound.
  void performMove(const Cast& cast, int ticks);
  /// Disarms and scores.
  void finish(size_t target);
  void showHint();
  void addTooltip(const std::string& label, const std::string& text, Point at, const std::string& area);
  void addSound(int effect, int from, int to);

  Level& level_;
  int frame_;
  Choice choice_;

  struct Hint {
    /// 0 is the one after the last.
    int number;
    std::string sentence;
  };
  std::optional<Hint> hint_;
  /// The step that shows this row's hint and tooltip: for a drop, its take.
  Step* opening_ = this;
  bool lit_ = true;
  /// Whether its glow is left on the targets once it is done.
  bool staysLit_ = false;
  /// Whether the free targets lose their glow with the done one.
  bool dimsAllWhenDone_ = false;
  /// Whether the free targets keep their glow through other rows, until the next row of the phase.
  bool freeGlowThrough_ = false;
  /// Whether a press must lie on what the target draws, rather than anywhere in its hit area.
  bool onDrawnShape_ = false;
  std::function<std::vector<Node*>(Thing& target)> glowParts_;
  /// In place of the level's glow, for this row alone.
  std::optional<stage::Glow> ownGlow_;
  bool partLarge_ = false;
  bool scored_ = true;
  Move move_;
  /// An effect heard while the motion plays.
  std::optional<int> soundDuring_;
  std::optional<HandBack> handBack_;
  Onward onward_;

 private:
  template <class Self>
  friend class Row;
  friend class Take;

  struct Spot {
    stage::HitArea* area;
    std::vector<Ref<Node>> glowing = {};
  };

  /// Has the parts of what the row is likely to change made before it changes.
  void readyWhatChanges();

  std::vector<Spot> spots_;
  std::vector<Ref<Node>> changing_;
  /// Set while it is disarmed because it was done, rather than left.
  bool finishing_ = false;
};

/// The words that every kind of row understands.
template <class Self>
class Row : public Step {
 public:
  using Step::Step;

  /// The card's number and sentence. A row without one keeps the last sentence and still shows its own picture.
  Self& hint(int number, std::string sentence) {
    opening_->hint_ = Hint{number, std::move(sentence)};
    return self();
  }
  Self& hint(std::string sentence) { return hint(0, std::move(sentence)); }
  /// A card of the row's own, where a drop would otherwise keep showing its take's.
  Self& ownHint(int number, std::string sentence) {
    hint_ = Hint{number, std::move(sentence)};
    return self();
  }

  /// Labels the row's frame, and names the item while the pointer is on one of its hit areas, or on the one given.
  Self& tooltip(const std::string& label, const std::string& text, Point at, const std::string& area = {}) {
    opening_->addTooltip(label, text, at, area);
    return self();
  }

  /// What is seen when the row is done, fitted to the frames up to the next stop or scene.
  Self& then(Move move) {  // NOLINT(performance-unnecessary-value-param): it is moved
    move_ = std::move(move);
    return self();
  }
  /// Plays an effect on one frame and stops it on another.
  Self& sound(int effect, int from, int to) {
    addSound(effect, from, to);
    return self();
  }

  /// Plays an effect from when the row is done, as its motion starts, until the motion ends: a mixer heard while it
  /// mixes, not while it only waits to.
  Self& soundDuring(int effect) {
    soundDuring_ = effect;
    return self();
  }

  /// How the level goes on; by default it plays.
  Self& goesOn(Onward onward) {  // NOLINT(performance-unnecessary-value-param): it is moved
    onward_ = std::move(onward);
    return self();
  }
  /// The level stands until a hand-back clip has played these frames of its own, and then goes on.
  Self& awaiting(std::string symbol, Span frames, Onward onward) {
    handBack_ = HandBack{std::move(symbol), frames};
    return goesOn(std::move(onward));
  }

  Self& unscored() {
    scored_ = false;
    return self();
  }
  /// Earns the level's points, even for a take, which otherwise earns nothing.
  Self& scored() {
    scored_ = true;
    return self();
  }
  Self& lit(bool lit = true) {
    lit_ = lit;
    return self();
  }
  Self& unlit() { return lit(false); }
  /// Its targets glow so rather than as the level's rules say, such as the places for a tool in a colour of their own.
  Self& glowing(stage::Glow glow) {
    ownGlow_ = glow;
    return self();
  }
  /// The glow is left on the target when the row is done, softer, until a later row on the same target takes it off.
  Self& staysLit() {
    staysLit_ = true;
    return self();
  }
  /// When one of its several targets is done, the free ones lose their glow too, until the next row of the phase
  /// lays it again: a phase whose targets all go dark while each one's animation plays.
  Self& dimsAllWhenDone() {
    dimsAllWhenDone_ = true;
    return self();
  }
  /// When one of its several targets is done, the free ones keep their glow through the rows that come before the
  /// next row of the phase, which lays it again: places that glow on while the player goes back for more.
  Self& freeGlowThrough() {
    freeGlowThrough_ = true;
    return self();
  }
  /// A press counts only on what the target draws, or would draw if it were shown: a ring's hole, or the clear
  /// corners of a round bowl's box, are not the bowl.
  Self& onDrawnShape() {
    onDrawnShape_ = true;
    return self();
  }
  /// The card shows the target, a part of a thing, by itself and large, rather than small on the whole thing.
  Self& cardShowsThePartLarge() {
    partLarge_ = true;
    return self();
  }
  /// The glow falls on these parts of the target, such as the slices on a board, rather than on all of it.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved
  Self& glowOn(std::function<std::vector<Node*>(Thing& target)> parts) {
    glowParts_ = std::move(parts);
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace kitchen
