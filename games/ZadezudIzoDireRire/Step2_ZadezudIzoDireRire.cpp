#include "games/ZadezudIzoDireRire/Step2_ZadezudIzoDireRire.h"

#include "games/ZadezudIzoDireRire/PopMoves.h"
#include "games/ZadezudIzoDireRire/Pops.h"
#include "games/ZadezudIzoDireRire/Rules.h"
#include "games/ZadezudIzoDireRire/Sounds.h"
#include "kitchen/effects/TimerSound.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"
#include "kitchen/props/Vessel.h"

namespace cakepops {

using namespace kitchen;

namespace {

constexpr Colour candyPink = rgb(0xf7a8c0);

/// The six places on the plate, and the six holes of the stand, left to right.
std::vector<Target> spots(const std::string& prefix) {
  std::vector<Target> all;
  for (int number = 1; number <= 6; ++number)
    all.push_back({prefix + std::to_string(number), "hit" + std::to_string(number)});
  return all;
}

/// Six balls on a plate whose foot is at `plate`: three at the back and three in front, each row shifted half a gap
/// against the other and far enough apart that no ball, nor any faint place, covers another.
Pose ballOnThePlate(int number) {
  const int place = number - 1;
  const float across = static_cast<float>(place % 3 - 1) * 54 + (place < 3 ? -12.0F : 12.0F);
  return {across, place < 3 ? -28.0F : 8.0F};
}

/// The refrigerating clock ticks, rings alone, and falls silent as it stops. It is played from its second frame as its
/// stop is reached, so that it ticks at once, rings 114 ticks later on its 116th and stops 11 after that on its 127th:
/// the timer's own frames, which start at the first, are one behind the clock's.
TimerSoundFrames refrigeratingClock() {
  return {
      .tick = SOUND_CLOCK, .ring = SOUND_CLOCK1, .ticksOn = {1}, .ringsOn = 115, .lastFrame = 126, .silentAtEnd = true};
}

/// The cake is cut on the plate's frames, and crumbled, iced and mixed on the large bowl's, each played to its end
/// before the level goes on.
constexpr Span cutting{2, 23};
constexpr Span crumbling{3, 27};
constexpr Span icingIn{28, 45};
constexpr Span mixing{46, 71};
/// The stop that the bowl's mixing hands the level to, as the crumbling hands it to the icing's.
constexpr const char* firstScoop = "mAni4";

/// The frames of the large bowl's scoop for each ball (0 to 5): each scoop ends nine frames after the last.
Span scoopOf(int ball) { return {72 + 9 * ball, 80 + 9 * ball}; }

/// The frames of the candy bowl's dips, 0 to 11: a stick's dip of ten frames, then a pop's of twelve.
Span dipOf(int dip) {
  const int start = 2 + 22 * (dip / 2);
  return dip % 2 == 0 ? Span{start, start + 9} : Span{start + 10, start + 21};
}

/// A ball on the plate, played from its second frame, runs to its eighth.
constexpr Span ballRolls{2, 8};

constexpr Point platePlace{540, 446};
constexpr Point platePlaceForSticks{410, 440};

}  // namespace

Step2_ZadezudIzoDireRire::Step2_ZadezudIzoDireRire() : Level("Step2_ZadezudIzoDireRire", levelRules(120, 31, 20, 9)) {
  crumbleTheCake();
  rollTheBalls();
  makeThePops();
  end(260);
}

void Step2_ZadezudIzoDireRire::crumbleTheCake() {
  scene(1);
  Thing& cakePlate = place("cakePlate", props::plate(), Pose{170, 440, 0.8});
  cakePlate.hold("cake", std::make_unique<Thing>("props/cakeLayer"), Pose{0, -8, 0.85F})
      .colour("sponge", strawberryCrumb);
  for (const char* half : {"half1", "cake2"}) {
    cakePlate.hold(half, std::make_unique<Thing>("ZadezudIzoDireRire/halfCake"), Pose{0, -8, 0.85F})
        .colour("sponge", strawberryCrumb);
  }
  worktop().thing("cakePlate.cake2").scaleX = -0.85F;
  // The halves wait inside the whole cake until the knife goes through it.
  show(2, cue([this](const Cast&) {
         worktop().thing("cakePlate.half1").visible = false;
         worktop().thing("cakePlate.cake2").visible = false;
       }));
  place("knife", std::make_unique<Thing>("props/knife"), {370, 440});
  place("mBowl", props::mixingBowl(palette::sky), {540, 440});
  // Larger than the kitchen's tub, and one word, so that its label reads.
  place("whiteIcing", props::tub("Icing", whipped(rgb(0xfffaf0)), palette::lilac), {716, 442, 1.3F});

  take(10, "knife", "dKnife")
      .to("cakePlate.cake")
      .hint(1, "Cut the cake in half")
      .tooltip("fr_knife", "Knife", {370, 388})
      .awaiting("cakePlate", cutting, playOn())
      .then(chopInHalves("cakePlate.half1", "cakePlate.cake2"));
  take(20, "cakePlate.cake2", "dHalfCake")
      .to("mBowl")
      .hint(2, "Put half of the cake in the bowl")
      .tooltip("fr_strawberryCake", "Strawberry cake", {196, 360})
      .then(leave() + cue([](const Cast& cast) { cast.target<Vessel>().fill(powder(strawberryCrumb), 0.35F); }));
  press(30, "mBowl")
      .hint(3, "Tap to crumble the cake")
      .awaiting("mBowl", crumbling, stopOn("mAni2"))
      .then(nudge() >> cue([](const Cast& cast) { cast.target<Vessel>().fill(bits(strawberryCrumb), 0.45F); }));
  take(40, "whiteIcing", "dWhiteIcing")
      .to("mBowl")
      .hint(4, "Add the white icing")
      .tooltip("mAni2", "White icing", {710, 372})
      .awaiting("mBowl", icingIn, playOn())
      .then(cue([](const Cast& cast) { cast.target<Vessel>().addTopping(whipped(rgb(0xfffaf0))); }) >> goHome());
  press(50, "mBowl")
      .hint(5, "Tap to mix it in")
      .awaiting("mBowl", mixing, stopOn(firstScoop))
      .then(nudge() >> cue([](const Cast& cast) {
              auto& bowl = cast.target<Vessel>();
              bowl.fill(batter(strawberryCrumb), 0.5F);
            }));
}

void Step2_ZadezudIzoDireRire::rollTheBalls() {
  scene(60);
  keep("mBowl", Pose{120, 440, 0.85});
  place("spoon", props::spoon(), Pose{262, 446});
  Thing& plate = place("plate", props::plate(), Pose{platePlace.x, platePlace.y, 1.05F});
  for (int number = 1; number <= 6; ++number)
    plate.hold("phit" + std::to_string(number), cakeBall(), ballOnThePlate(number)).alpha = 0.35F;
  place("clock2", props::kitchenTimer(palette::coral), {380, 404});
  // Faint until a portion is put there; a scene shows its things whole as it begins.
  show(61, cue([this](const Cast&) {
         for (int number = 1; number <= 6; ++number)
           worktop().thing("plate.phit" + std::to_string(number)).alpha = 0.35F;
       }));
  const Choice freeSpots =
      Choice::among(spots("plate.phit")).openWhile([this](Thing& ball) { return !placed_.contains(&ball); });
  const Choice newBall = Choice::among(spots("plate.phit")).openWhile([this](Thing& ball) {
    return placed_.contains(&ball) && !rolled_.contains(&ball);
  });
  labelAlone(70, firstScoop);
  int hintNumber = 6;
  for (int ball = 0; ball < 6; ++ball) {
    const int frame = 70 + 10 * ball;
    // The bowl glows for the hand, and the portion is on the hand only once the bowl's scoop has played.
    press(frame, "mBowl")
        .holding("spoon", "dHand")
        .hint(hintNumber, ball == 0 ? "Scoop up some of the mix" : "Scoop up some more")
        .awaiting("mBowl", scoopOf(ball), playOn())
        .then(scoop());
    // Laid on a free place by a press there; the places do not glow.
    bring(frame + 2, freeSpots)
        .byTaps()
        .holding("spoon", "dHand")
        .hint(hintNumber, "Put it on the plate")
        .then(cue([this](const Cast& cast) {
                cast.target().alpha = 1;
                placed_.insert(&cast.target());
                // The portion is on the plate now.
                cast.item().layer("portion").visible = false;
              }) >>
              goHome());
    press(frame + 4, newBall)
        .hint(hintNumber + 1, "Tap to roll it into a ball")
        .then(nudge() + cue([this](const Cast& cast) { rolled_.insert(&cast.target()); }));
    hintNumber += 2;
  }
  show(131, of("spoon", goHome()));
  wait(135, "plate").hint(18, "Let the balls chill").counting({.period = 300, .from = 4, .to = -1}).then(chill());
  script(137, [this] { add<TimerSound>("clock2Sound", snd(), refrigeratingClock()); });
  wait(137, "clock2").lasting(refrigeratingClock().lastFrame - 1).then(runDown() + onto("plate", chill()));
}

void Step2_ZadezudIzoDireRire::makeThePops() {
  scene(140);
  keep("plate", Pose{platePlaceForSticks.x, platePlaceForSticks.y, 0.95F});
  // Six sticks stand in their glass; the one in the hand is the stick that was taken.
  place("gPlate", glassOfSticks(), Pose{60, 440, 0.8F});
  place("stick", lollyStick(), Pose{60, 434, 1.28F}).layer("candy").visible = true;
  place("yBowl", props::smallBowl(palette::white, liquid(candyPink), 0.6F), {170, 440});
  // The stand keeps clear of the plate of balls, so that the two do not hide each other.
  constexpr float standX = 660;
  constexpr float standScale = 0.7F;
  place("stand", popStand(), Pose{standX, 440, standScale});
  for (int number = 1; number <= 6; ++number) {
    const float hole = (static_cast<float>(number) - 3.5F) * standHolesApart * standScale;
    Thing& pop = place("pop" + std::to_string(number), cakePop(), Pose{standX + hole, 419, standScale});
    pop.alpha = 0;
  }
  place("pop", cakePop(), Pose{170, 330, 0.7});
  place("ballPop", std::make_unique<Thing>("ZadezudIzoDireRire/ballOnStick"), Pose{170, 330, 0.7});

  // The holes stand empty until a pop is stood in one.
  show(141, cue([this](const Cast&) {
         for (int number = 1; number <= 6; ++number) worktop().thing("pop" + std::to_string(number)).alpha = 0;
         worktop().thing("stick").visible = false;
         worktop().thing("pop").visible = false;
         worktop().thing("ballPop").visible = false;
       }));
  // Only a stick still in the glass can be taken.
  const Choice sticks =
      Choice::among(spots("gPlate.p")).openWhile([this](Thing& stick) { return !takenSticks_.contains(&stick); });
  const Choice freeBalls =
      Choice::among(spots("plate.phit")).openWhile([this](Thing& ball) { return !onSticks_.contains(&ball); });
  const Choice freeHoles =
      Choice::among(spots("pop")).openWhile([this](Thing& pop) { return !standing_.contains(&pop); });
  int hintNumber = 19;
  for (int pop = 0; pop < 6; ++pop) {
    const int frame = 150 + 16 * pop;
    // Dipped on a press with its tip in the candy; the dipped stick comes back to the hand once the bowl's dip has
    // played.
    take(frame, sticks, "dPipe")
        .to("yBowl")
        .byTaps()
        .staysInHand()
        .awaiting("yBowl", dipOf(2 * pop), playOn())
        .hint(hintNumber++, pop == 0 ? "Take a stick and dip it in the candy" : "Dip another stick in the candy")
        .tooltip("fr_lStick", "Lollipop stick", {60, 330})
        .then(cue([this](const Cast& cast) {
                takenSticks_.insert(&cast.item());
                cast.item().visible = false;
              }) +
              nudge());
    // The stick goes into a ball, and the pop into a hole, on the press.
    bring(frame + 2, freeBalls)
        .byTaps()
        .lit()
        .holding("stick", "dPipe")
        .hint(hintNumber++, "Push it into a ball")
        .tooltip("fr_cakePop", "Cake ball", {440, 360})
        .awaiting("plate.phit", ballRolls, playOn())
        .then(cue([this](const Cast& cast) {
          // The stick is in the ball now, and the pop is what the hand takes next.
          cast.item().visible = false;
          cast.target().alpha = 0;
          onSticks_.insert(&cast.target());
        }));
    press(frame + 4, "yBowl")
        .holding("ballPop", "dL1")
        .unlit()
        .hint(hintNumber++, "Dip the pop in the candy")
        .tooltip("fr_meltedCandies", "Melted candy", {170, 370})
        .awaiting("yBowl", dipOf(2 * pop + 1), playOn())
        // It comes out coated, as the pop that the next stop hands over.
        .then(cue([](const Cast& cast) { cast.item().visible = false; }) + nudge());
    // Stood in a free hole by a press there; the holes do not glow.
    bring(frame + 6, freeHoles)
        .byTaps()
        .holding("pop", "dL2")
        .hint(hintNumber++, "Stand it in the stand")
        .then(cue([this](const Cast& cast) {
          cast.item().visible = false;
          cast.target().alpha = 1;
          standing_.insert(&cast.target());
        }));
  }
  wait(250, "stand").hint(43, "Let the candy set").counting({.period = 300, .from = 5, .to = -1});
}

}  // namespace cakepops
