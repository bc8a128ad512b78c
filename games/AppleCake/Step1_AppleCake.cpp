/*
 * Scripts the first level, from the eggs to the mixed batter, as steps on one numbered timeline.
 * The constructor calls addTheWetThings(), addTheDryThings() and mix() in the order of their
 * numbers, which start at 1, 140 and 239, and end() closes the level at 311. place() puts a thing
 * out under a name, and later steps find it by that name, so a renamed thing has to change in each
 * step that uses it.
 */
#include "games/AppleCake/Step1_AppleCake.h"

#include "games/AppleCake/Rules.h"
#include "games/AppleCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"
#include "kitchen/props/Vessel.h"
#include "stage/Picture.h"

namespace apple {

using namespace kitchen;

namespace {

// The recipe's bowl of apples uses the same colour, written out there as a number.
constexpr Colour choppedApple = rgb(0xf6e7a6);
constexpr Colour appleBatter = rgb(0xf3d08a);

std::unique_ptr<Vessel> bakingPowder() {
  auto jar = std::make_unique<Vessel>("props/powderJar");
  jar->fill(powder(palette::white), 1);
  return jar;
}

/// Chopped apples in a bowl: a heap of pieces, each with its red peel, over the contents, so that they read as apple
/// and not as peas. The heap goes as it pours.
std::unique_ptr<Vessel> choppedApples() {
  auto bowl = props::smallBowl(palette::mint, bits(choppedApple), 0.85F);
  auto heap = std::make_unique<Node>("portion");
  for (const Point at : {Point{-30, 0}, Point{30, 0}, Point{0, -5}, Point{-14, 8}, Point{15, 8}}) {
    heap->add<stage::Picture>("AppleCake/appleChunks", at);
  }
  // The bowl owns the heap from here on and `heap` is null, so the heap is reached through the
  // returned reference.
  Node& lying = bowl->addTopping(std::move(heap));
  lying.setScale(1.8F).moveTo({0, 12});
  return bowl;
}

/// The pieces land in the bowl as they fall, and lie on the batter until it is mixed.
Move chunksLand() {
  return {1, [](Motion& motion, const Cast& cast) {
            auto& bowl = cast.target<Vessel>();
            // The heaps fade in one after another, the first from 0.3 to 0.5 of the move and the
            // last from 0.54 to 0.74.
            for (int heap = 0; heap < 4; ++heap) {
              Node& chunks = bowl.addTopping("AppleCake/appleChunks");
              chunks.alpha = 0;
              motion.change(0.3F + 0.08F * static_cast<float>(heap), 0.5F + 0.08F * static_cast<float>(heap),
                            chunks.alpha, 1);
            }
          }};
}

}  // namespace

Step1_AppleCake::Step1_AppleCake() : Level("Step1_AppleCake", levelRules(19, 6, 0)) {
  addTheWetThings();
  addTheDryThings();
  mix();
  end(311);
  showsTheFirstCardFromTheStart();
}

void Step1_AppleCake::addTheWetThings() {
  scene(1);
  place("cloth", props::cloth(palette::butter), {402, 440});
  place("mixingBowl", props::mixingBowl(rgb(0xe98b5a)), {402, 440});
  place("blender", props::handMixer(), HandMixer::lying(78, 340));
  Thing& eggDish = place("tbowl", props::eggs(), {256, 330});
  // Gives the dish's last egg a name of its own, so that `tbowl.egg` and `tbowl.egg2` can tell the
  // two apart.
  eggDish.guests().back()->name = "egg2";
  place("vanilla", props::vanilla(), {560, 318});
  place("oil", props::oil(), {626, 330});
  place("sugar", props::sugar(), {714, 352});

  // Both eggs glow, and either may go first; the other is taken next.
  const Choice eggs = Choice::among({{"tbowl.egg", "egg1"}, {"tbowl.egg2", "egg2"}});
  // The sound's numbers count on the level's timeline, not from the step: 14 and 32 lie 8 and 26
  // after this step's 6, as 41 and 59 do after 33 below. A step that moves has to take them along.
  take(6, eggs, "dEgg").to("mixingBowl").hint("Add eggs").then(crack()).sound(SOUND_BREAK, 14, 32);
  // The empty dish goes while the second egg cracks.
  take(33, eggs, "dEgg")
      .to("mixingBowl")
      .hint("Add the other egg")
      .then(crack() + of("tbowl", leave()))
      .sound(SOUND_BREAK, 41, 59);
  take(60, "sugar", "dSugar").to("mixingBowl").hint("Pour in the sugar").then(pour());
  press(83, "vanilla").hint("Open the vanilla").then(uncap());
  take(84, "vanilla", "dVanilla").to("mixingBowl").hint("Add a few drops of vanilla").then(drip());
  take(112, "oil", "dOil").unlit().to("mixingBowl").hint("Pour in the oil").then(pour({.upTo = 0.35F}));
}

void Step1_AppleCake::addTheDryThings() {
  // The new scene keeps the bowl with the wet mixture and the mixer that mix() needs at 239; the
  // vanilla, the oil and the sugar are not carried over.
  scene(140, 12);
  keep("cloth");
  keep("mixingBowl");
  keep("blender");
  place("apple", choppedApples(), {222, 446, 1.2});
  place("flour", props::flour(), {712, 446});
  place("powder", bakingPowder(), {594, 366});
  place("spoon", props::spoon(), {604, 448, 0.8});

  take(147, "apple", "dApple")
      .to("mixingBowl")
      .hint("Add chopped apples")
      .then(pour({.amount = 0.6F, .afterwards = leave()}) + chunksLand());
  press(167, "flour").hint("Tap the flour").then(nudge());
  take(168, "flour", "dFlour").to("mixingBowl").hint("Pour in the flour").then(pour());
  press(192, "powder").unlit().hint("Open the baking powder").then(uncap());
  // One spoon goes back and forth, twice each way.
  take(193, "spoon", "fspoon")
      .to("powder")
      .hint("Scoop up some baking powder")
      .then(dipSpoon() >> scoop() >> backToHand());
  // backToHand() leaves the spoon held, which the next bring() counts on; the last trip, at 224,
  // ends in goHome() instead, before the mixer is taken up.
  bring(204, "mixingBowl")
      .holding("spoon", "fspoon")
      .hint("Tip it into the bowl")
      .then(pour({.ticks = 8, .afterwards = backToHand()}));
  bring(214, "powder")
      .holding("spoon", "fspoon")
      .hint("Scoop up a second spoonful")
      .then(dipSpoon() >> scoop() >> backToHand());
  bring(224, "mixingBowl")
      .holding("spoon", "fspoon")
      .hint("Tip that in too")
      .then(pour({.ticks = 8, .afterwards = goHome()}));
}

void Step1_AppleCake::mix() {
  take(239, "blender", "dBlender").to("mixingBowl").hint("Put the mixer in the bowl").then(dipMixer());
  // Works on the mixer where the step at 239 left it, in the bowl. The sound's numbers, 242 and
  // 287, lie between this step and the end at 311, and have to stay there if either moves.
  press(241, "blender")
      .unlit()
      .hint("Switch on the mixer")
      .then(mixTo(batter(appleBatter), 0.75F))
      .sound(SOUND_MIXER, 242, 287);
}

}  // namespace apple
