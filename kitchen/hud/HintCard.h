#pragma once

#include "kitchen/Basics.h"
#include "stage/Text.h"

namespace kitchen {

/// What a hint card shows: `item`, an arrow and `target`, with a ring on its `part` where that is a small place on
/// it; or `target` alone with a sign on its `part`.
struct HintPicture {
  const Node* item = nullptr;
  const Node* target = nullptr;
  /// A picture such as "hud/tap", whose origin is where it points.
  std::string sign = {};
  /// Null puts the sign beside the target.
  Node* part = nullptr;
  /// For a swipe: the places that it crosses, as shares of the part's box on the stage, in order. The sign's
  /// stroke is then drawn along them.
  std::vector<Point> across = {};
  /// Where the item is shown with what holds it among like things, such as a muffin in its tin, the one to take:
  /// it is ringed there.
  const Node* taken = nullptr;
  /// The part is shown by itself, as a thing tapped whole, rather than small on its whole: slices on a long board.
  bool partLarge = false;
  /// For a tap whose yield goes on into another thing, as a tin tips into a dish: the target is shown tapped, with
  /// an arrow to that thing.
  const Node* pointsTo = nullptr;
};

/// The card that shows the present instruction, in the pictures that are on the worktop and one short sentence.
class HintCard final : public Node {
 public:
  HintCard();

  /// The number of the instruction; 0 before the first.
  int number() const { return number_; }
  bool hasPicture() const { return !picture_.localBox().empty(); }

  void say(int number, std::string sentence);
  void draw(const HintPicture& picture);

 private:
  Node& fit(const Node& original, Rect into, float largest = 1.2F);
  static bool isSmallPartOf(const Node& part, const Node& whole);
  /// Rings the place on the likeness of `whole` that `part` stands for, if it is small enough to need it.
  void ringPlace(const Node& part, const Node& whole, const Node& likeness);
  /// False if the part draws nothing of its own.
  bool drawPartLarge(const Node& part, const Node& tool, const std::string& sign);
  static bool isTooSmallToRing(const Node& part, const Node& whole);
  /// A small part of `whole` among its neighbours, large, with a ring on it: the one of like things to take.
  void drawCloseUp(const Node& part, const Node& whole);
  /// The thing in hand, an arrow and where it goes.
  void drawCarried(const HintPicture& picture);
  /// The thing tapped, an arrow and where what it gives goes.
  void drawTappedToward(const HintPicture& picture);
  void addSign(const std::string& sign, Point at);
  /// Lays the sign's stroke from the first of the places to the last.
  void drawAlong(const HintPicture& picture, const Node& shown, const Node& likeness);
  /// Sets the sentence's letters and returns how many lines it takes.
  int fitSentence();

  int number_ = 0;
  Node& picture_;
  stage::Text& sentence_;
};

}  // namespace kitchen
