#include "games/ZadezudIzoDireRire/Step2_ZadezudIzoDireRire.h"

#include "games/ZadezudIzoDireRire/Pops.h"
#include "games/ZadezudIzoDireRire/Rules.h"
#include "kitchen/motions/Adding.h"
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

}  // namespace

Step2_ZadezudIzoDireRire::Step2_ZadezudIzoDireRire() : Level("Step2_ZadezudIzoDireRire", levelRules(120, 20, 9)) {
  crumbleTheCake();
  rollTheBalls();
  makeThePops();
  end(260);
}

void Step2_ZadezudIzoDireRire::crumbleTheCake() {
  scene(1);
  place("cakePlate", props::plate(), Pose{170, 440, 0.8});
  place("cake", std::make_unique<Thing>("props/cakeLayer"), Pose{170, 430, 0.7}).colour("crumb", strawberryCrumb);
  place("knife", std::make_unique<Thing>("props/knife"), {370, 440});
  place("mBowl", props::mixingBowl(palette::sky), {540, 440});
  place("whiteIcing", props::tub("White\nicing", whipped(rgb(0xfffaf0)), palette::lilac), {710, 440});

  take(10, "knife", "dKnife").to("cake").hint(1, "Cut the cake in half").then(nudge() >> goHome());
  take(20, "cake", "dHalfCake")
      .to("mBowl")
      .hint(2, "Put the cake in the bowl")
      .then(of("cake", leave()) +
            cue([](const Cast& cast) { cast.target<Vessel>().fill(powder(strawberryCrumb), 0.35F); }));
  press(30, "mBowl").hint(3, "Tap to crumble the cake").then(nudge() >> cue([](const Cast& cast) {
                                                               cast.target<Vessel>().fill(bits(strawberryCrumb), 0.45F);
                                                             }));
  take(40, "whiteIcing", "dWhiteIcing")
      .to("mBowl")
      .hint(4, "Add the white icing")
      .then(cue([](const Cast& cast) { cast.target<Vessel>().addTopping(whipped(rgb(0xfffaf0))); }) >> goHome());
  press(50, "mBowl").hint(5, "Tap to mix it in").then(nudge() >> cue([](const Cast& cast) {
                                                        auto& bowl = cast.target<Vessel>();
                                                        bowl.fill(batter(strawberryCrumb), 0.5F);
                                                      }));
}

void Step2_ZadezudIzoDireRire::rollTheBalls() {
  scene(60);
  keep("mBowl", Pose{120, 440, 0.85});
  place("spoon", props::spoon(), Pose{250, 436, 1, -80});
  place("plate", props::plate(), Pose{530, 436, 1.3});
  for (int number = 1; number <= 6; ++number) {
    Thing& ball =
        place("phit" + std::to_string(number), cakeBall(), {static_cast<float>(405 + 50 * (number - 1)), 446});
    ball.alpha = 0.35F;
  }
  // Faint until a portion is put there; a scene shows its things whole as it begins.
  show(61, cue([this](const Cast&) {
         for (int number = 1; number <= 6; ++number) worktop().thing("phit" + std::to_string(number)).alpha = 0.35F;
       }));
  const Choice freeSpots =
      Choice::among(spots("phit")).openWhile([this](Thing& ball) { return !placed_.contains(&ball); });
  const Choice newBall = Choice::among(spots("phit")).openWhile([this](Thing& ball) {
    return placed_.contains(&ball) && !rolled_.contains(&ball);
  });
  int hintNumber = 6;
  for (int ball = 0; ball < 6; ++ball) {
    const int frame = 70 + 10 * ball;
    press(frame, "mBowl")
        .holding("spoon", "dHand")
        .unlit()
        .hint(hintNumber, ball == 0 ? "Scoop up some of the mix" : "Scoop up some more")
        .then(nudge());
    bring(frame + 2, freeSpots)
        .lit()
        .holding("spoon", "dHand")
        .hint(hintNumber, "Put it on the plate")
        .then(cue([this](const Cast& cast) {
          cast.target().alpha = 1;
          placed_.insert(&cast.target());
        }));
    press(frame + 4, newBall)
        .hint(hintNumber + 1, "Tap to roll it into a ball")
        .then(nudge() + cue([this](const Cast& cast) { rolled_.insert(&cast.target()); }));
    hintNumber += 2;
  }
  show(131, of("spoon", goHome()));
  wait(135, "plate").hint(18, "Let the balls chill").counting({.period = 300, .from = 4, .to = -1});
  wait(137, "plate").hint(18, "In the fridge").counting({.period = 1000, .from = 4, .to = 0});
}

void Step2_ZadezudIzoDireRire::makeThePops() {
  scene(140);
  for (int number = 1; number <= 6; ++number)
    keep("phit" + std::to_string(number), Pose{static_cast<float>(275 + 42 * (number - 1)), 436});
  place("gPlate", std::make_unique<Thing>("props/bagGlass"), {60, 440});
  place("stick", lollyStick(), Pose{60, 436});
  place("yBowl", props::smallBowl(palette::white, liquid(candyPink), 0.6F), {170, 440});
  place("stand", popStand(), Pose{640, 440, 0.7});
  for (int number = 1; number <= 6; ++number) {
    Thing& pop = place("pop" + std::to_string(number), cakePop(),
                       Pose{static_cast<float>(640 - 87 + 35 * (number - 1)), 419, 0.7});
    pop.alpha = 0;
  }
  place("pop", cakePop(), Pose{170, 330, 0.7}).visible = false;

  // The holes stand empty until a pop is stood in one.
  show(141, cue([this](const Cast&) {
         for (int number = 1; number <= 6; ++number) worktop().thing("pop" + std::to_string(number)).alpha = 0;
       }));
  const Choice freeBalls =
      Choice::among(spots("phit")).openWhile([this](Thing& ball) { return !onSticks_.contains(&ball); });
  const Choice freeHoles =
      Choice::among(spots("pop")).openWhile([this](Thing& pop) { return !standing_.contains(&pop); });
  int hintNumber = 19;
  for (int pop = 0; pop < 6; ++pop) {
    const int frame = 150 + 16 * pop;
    press(frame, "yBowl")
        .holding("stick", "dPipe")
        .unlit()
        .hint(hintNumber++, "Dip the stick in the candy")
        .then(nudge());
    bring(frame + 2, freeBalls)
        .lit()
        .holding("stick", "dPipe")
        .hint(hintNumber++, "Push it into a ball")
        .then(cue([this](const Cast& cast) {
          cast.target().alpha = 0;
          onSticks_.insert(&cast.target());
        }));
    press(frame + 4, "yBowl")
        .holding("pop", "dL1")
        .unlit()
        .hint(hintNumber++, "Dip the pop in the candy")
        .then(nudge());
    bring(frame + 6, freeHoles)
        .lit()
        .holding("pop", "dL2")
        .hint(hintNumber++, "Stand it in the stand")
        .then(cue([this](const Cast& cast) {
          cast.target().alpha = 1;
          standing_.insert(&cast.target());
        }));
  }
  wait(250, "stand").hint(43, "Let the candy set").counting({.period = 300, .from = 5, .to = -1});
}

}  // namespace cakepops
