/*
 * Sets the first level out as a timeline: the constructor registers stops (a thing to take, a
 * place to press, a wait) at rising frame numbers, and play later moves from stop to stop. The
 * ground beef goes into the bowl b1, which is kept through both chopping scenes to receive the
 * vegetables. chopOne() lays out the whole course of one vegetable and serves four times, with its
 * frames and hint numbers passed in. Hints run from 1 to 25 without a gap, so a stop put in
 * between shifts the numbers after it.
 */
#include "games/MeatloafCake/Step1_MeatloafCake.h"

#include "games/MeatloafCake/Moves.h"
#include "games/MeatloafCake/Props.h"
#include "games/MeatloafCake/Rules.h"
#include "games/MeatloafCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"

namespace meatloaf {
namespace {

using namespace kitchen;

constexpr Pose grinderSpot{500, 424};
/// Under the grinder's outlet.
constexpr Pose bowlUnderGrinder{368, 440, 0.62F};
constexpr Pose bowlAside{132, 446, 0.62F};
/// At the back of the worktop, so that a knife held upright over it stays in the view.
constexpr Pose boardSpot{404, 388};
constexpr Pose knifeSpot{452, 456, 0.9F};
constexpr Pose vegetables{664, 446, 0.85F};
constexpr Point knifeTip{452, 400};

}  // namespace

// The order of these calls matters: the chopping scenes keep the bowl that grindTheBeef() places,
// and the onions keep the board and knife that the capsicums bring in. end(227) lies past the last
// stop, 220.
Step1_MeatloafCake::Step1_MeatloafCake() : Level("Step1_MeatloafCake", levelRules(80, 15, 21)) {
  grindTheBeef();
  chopTheCapsicums();
  chopTheOnions();
  end(227);
}

void Step1_MeatloafCake::grindTheBeef() {
  scene(1);
  place("b1", props::mixingBowl(palette::mint), {150, 446, 0.62F});
  place("grinder", grinder(), grinderSpot);
  place("b2", plateOfTwo("MeatloafCake/beef", "beef"), {690, 446, 0.8F});

  hintBox(4, shortHintBox);
  take(5, "b1", "dB1")
      .to("grinder")
      .hint(1, "Put the bowl under the grinder")
      .tooltip("fr_largeBowl", "Large bowl", {357.25, 279.2})
      .then(setDownAt(bowlUnderGrinder));
  // Both pieces answer to b2.beef. The plate gives up the front one first, so the same path at
  // frame 15 means the piece that is left.
  take(7, "b2.beef", "dBeef")
      .to("grinder")
      .hint(2, "Put the beef in the grinder")
      .tooltip("fr_beef", "Beef", {690, 350})
      .then(intoTheTray());
  press(9, "grinder.btn").hint(3, "Switch the grinder on").then(pressTheButton());
  // A wait asks nothing of the player: after its 34 it goes on from the label mAni1 at frame 13,
  // which leads to the next take at 15.
  wait(10, "grinder").lasting(34).goesOn(playFrom("mAni1")).then(grind("b1", groundBeef, 0.3F));
  label(13, "mAni1");
  take(15, "b2.beef", "dBeef")
      .to("grinder")
      .hint(4, "Put in the other piece")
      .tooltip("fr_beef", "Beef", {690, 350})
      .then(intoTheTray());
  // The grinder is still on, so the second piece goes through by itself.
  wait(17, "grinder").lasting(34).goesOn(playFrom("mAni2")).then(grind("b1", groundBeef, 0.55F));
  label(21, "mAni2");
  press(24, "grinder.btnDown").hint(5, "Switch the grinder off").then(releaseTheButton());
}

void Step1_MeatloafCake::chopTheCapsicums() {
  scene(26, 12);
  keep("b1", bowlAside);
  place("cuttingBoard", cuttingBoard(), boardSpot);
  place("knife", props::knife(rgb(0x3fb3ab)), knifeSpot);
  place("b3", plateOfTwo("MeatloafCake/capsicum", "capsicum"), vegetables);

  const Vegetable capsicum{.plate = "b3",
                           .name = "capsicum",
                           .copy = "dG",
                           .words = "Capsicum",
                           .knifeTurn = -90,
                           .piecesCopy = "dGpiece",
                           .piecesLabel = "fr_choppedCapsicum",
                           .piecesWords = "Chopped capsicum",
                           .piecesAt = {420.6, 281.3},
                           .piecesSentence = "Put the pieces in the bowl"};
  chopOne(capsicum, {35, 6, "Put a capsicum on the board", "fr_capsicum", {45, 50}, 79},
          {41, 49, 54, 57, 60, 63, 66, 69, 72, 75});
  chopOne(capsicum, {81, 11, "Now the other capsicum", "fr_capsicum", {91, 96}, 125},
          {87, 95, 100, 103, 106, 109, 112, 115, 118, 121});
}

void Step1_MeatloafCake::chopTheOnions() {
  scene(128, 8);
  keep("b1", bowlAside);
  keep("cuttingBoard", boardSpot);
  keep("knife", knifeSpot);
  place("b5", plateOfTwo("MeatloafCake/onion", "onion"), vegetables);

  const Vegetable onion{.plate = "b5",
                        .name = "onion",
                        .copy = "dOnion",
                        .words = "Onion",
                        .knifeTurn = 0,
                        .piecesCopy = "dOnionPiece",
                        .piecesLabel = "fr_choppedOnion",
                        .piecesWords = "Chopped onion",
                        .piecesAt = {419.6, 248.3},
                        .piecesSentence = "Put the onion in the bowl"};
  chopOne(onion, {137, 16, "Put an onion on the board", "fr_onions", {152, 156}, 178},
          {142, 146, 147, 155, 159, 162, 165, 168, 171});
  // The strokes and cuts lie 43 frames after those of the first onion (142 becomes 185), but the
  // take into the bowl only 42 (178 becomes 220), so the numbers cannot be had from one offset.
  chopOne(onion, {180, 21, "Now the other onion", "fr_onion", {195, 199}, 220},
          {185, 189, 190, 198, 202, 205, 208, 211, 214});
}

// Five stops, each with its own hint. For the first capsicum, with onTheBoard 35 and hint 6, they
// are: onto the board at 35 (hint 6), the knife at 37 (7), the strokes at 45 and 50 (8 and 9), and
// the pieces into the bowl at 79 (10). The next vegetable therefore starts five hints on, at 11.
void Step1_MeatloafCake::chopOne(const Vegetable& vegetable, const Chopping& chopping,
                                 std::initializer_list<int> cuts) {
  take(chopping.onTheBoard, std::string(vegetable.plate) + "." + vegetable.name, vegetable.copy)
      .to("cuttingBoard")
      .hint(chopping.hint, chopping.sentence)
      .tooltip(chopping.label, vegetable.words, {664, 340})
      .then(putOn());
  chop(chopping.onTheBoard + 2, chopping.hint + 1, vegetable.name, vegetable.knifeTurn, chopping.strokes[0],
       chopping.strokes[1]);
  cutSounds(cuts);
  // Since putOn() the vegetable belongs to the board, so its path now starts with the board's
  // name, not the plate's.
  take(chopping.intoTheBowl, std::string("cuttingBoard.") + vegetable.name, vegetable.piecesCopy)
      .to("b1")
      .hint(chopping.hint + 4, vegetable.piecesSentence)
      .tooltip(vegetable.piecesLabel, vegetable.piecesWords, vegetable.piecesAt)
      .then(plopIn());
}

// The list is read here and now; a script keeps just its own frame and `this`, so the temporary
// list at the call may go.
void Step1_MeatloafCake::cutSounds(std::initializer_list<int> frames) {
  // Each cut is a short one-shot that rings out by itself.
  for (const int frame : frames) script(frame, [this] { snd().playSound(SOUND_CUT); });
}

// Takes the vegetable from "whole" to "halves" to "pieces", each cut starting from the part that
// the last one left. The knife turns a right angle between the first cut and the first stroke: the
// capsicum has -90, then 0, and the onion 0, then -90. The second stroke is at 0 for both.
void Step1_MeatloafCake::chop(int takeFrame, int hint, const char* vegetable, float turn, int firstStroke,
                              int secondStroke) {
  const bool capsicum = std::string_view(vegetable) == "capsicum";
  Take& knife = take(takeFrame, "knife", "dKnife");
  knife.turned(turn);
  knife.to("cuttingBoard")
      .hint(hint, capsicum ? "Cut it with the knife" : "Slice it with the knife")
      .tooltip("fr_knife", "Knife", knifeTip)
      .then(cutThrough("whole", "halves"));
  press(firstStroke, "cuttingBoard")
      .holding("knife", "dKnife")
      .onlyByPressing()
      .turned(capsicum ? 0 : -90)
      .unlit()
      .hint(hint + 1, "Chop it")
      .then(cutThrough("halves", "pieces"));
  // The pieces stay pieces here. goHome() waits for this last stroke because both strokes need the
  // knife still in hand, and the take that follows needs the hand free.
  press(secondStroke, "cuttingBoard")
      .holding("knife", "dKnife")
      .onlyByPressing()
      .turned(0)
      .unlit()
      .hint(hint + 2, "Chop it finer")
      .then(cutThrough("pieces", "pieces") >> goHome());
}

}  // namespace meatloaf
