/*
 * Lays out the making of the batter as one timeline of numbered frames: props are placed by name,
 * and takes, presses and rubs tie what the player does to a frame and to the move that follows.
 * The dry things gather in bowl1 and everything else in bowl2, until bowl1 is emptied into bowl2
 * near the end. Names link the calls, and each prop is placed before it is kept or taken. The
 * three turns of the mixer share blend().
 */
#include "games/BananaCake/Step1_BananaCake.h"

#include "games/BananaCake/Pantry.h"
#include "games/BananaCake/Rules.h"
#include "games/BananaCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Spoons.h"

namespace banana {

using namespace kitchen;

namespace {

constexpr Colour flourWhite = rgb(0xfffaee);
constexpr Colour creamedButter = rgb(0xfbe7b0);
constexpr Colour bananaBatter = rgb(0xf5d98a);
constexpr Pose bowlSpot{400, 440};
// For the scenes in which the eggs or the walnuts stand at {400, 318}, right above the bowl: it is
// drawn smaller and a little lower to leave them room.
constexpr Pose bowlBehind{400, 452, 0.85};

/// Walnut halves come down with the stream and lie on the batter, so that what lies there is known for walnuts.
Move walnutsLand() {
  return {22, [](Motion& motion, const Cast& cast) {
            auto& bowl = cast.target<Vessel>();
            constexpr int halves = 5;
            for (int half = 0; half < halves; ++half) {
              Node& walnut = bowl.addTopping("BananaCake/walnut");
              walnut.setScale(0);
              const float lands = 0.3F + 0.07F * static_cast<float>(half);
              motion.during(
                  lands, lands + 0.2F, [&walnut](float t) { walnut.setScale(1.7F * t); }, ease::quadOut);
            }
          }};
}

}  // namespace

// The frames rise through the whole constructor, from the first take at 12 to the end at 555, and
// a new action has to fit between its neighbours. The 120 is the time in seconds: at 25 ticks a
// second, 3000 ticks.
Step1_BananaCake::Step1_BananaCake() : Level("Step1_BananaCake", levelRules(120)) {
  // The dry things are whisked together in the small bowl.
  place("cloth", props::cloth(palette::butter), bowlSpot);
  place("bowl1", props::mixingBowl(palette::mint), bowlSpot);
  place("flour", props::flour(), {630, 300});
  place("bSoda", props::sodaJar(), {145, 340});
  place("spoon", props::spoon(), {262, 448, 0.8});
  place("salt", props::salt(), {650, 444});
  place("whisk", props::whisk(), {118, 452});

  take(12, "flour", "Dflour")
      .to("bowl1")
      .hint(1, "Pour in the flour")
      .tooltip("flour", "Flour", {630, 193})
      .then(pour());
  // The jar is uncapped before the spoon dips into it at 42, and gets its cap back after the
  // spoonful at 55.
  press(41, "bSoda").hint(2, "Open the baking soda").tooltip("backng", "Baking soda", {145, 242}).then(uncap());
  take(42, "spoon", "Dspoon")
      .turned(-31.6F)
      .to("bSoda")
      .hint(3, "Take a spoonful")
      .tooltip("backng1", "Baking soda", {145, 242})
      .then(dipSpoon() >> scoop());
  // The spoon lets the pointer through, so the jar is named while the spoon is carried to it, and after it the bowl
  // while the soda is carried there.
  labelAlone(43, "backng1");
  tooltips().add({.label = "backng1", .area = "bSoda", .text = "Baking soda", .at = {145, 242}});
  // The spoon is still in the hand from frame 42, so this is a press on the bowl with the spoon
  // held over it, not a second take. Afterwards the spoon goes home while the jar is capped.
  press(55, "bowl1")
      .holding("spoon", "Dspoon", {300, 272})
      .hint(4, "Add it to the flour")
      .tooltip("backng1", "Baking soda", {145, 242})
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = goHome() + onto("bSoda", recap())}));
  take(72, "salt", "Dsalt").to("bowl1").hint(5, "Shake in the salt").tooltip("salt", "Salt", {650, 377}).then(shake());
  // Only puts the whisk into the bowl; the rubbing at 103 does the mixing, so the two belong
  // together in this order.
  take(101, "whisk", "Dwhisk").turned(-62.7F).to("bowl1").hint(6, "Whisk it all together").then(dipSpoon());
  rub(103, "bowl1").lasting(36).sounding(SOUND_MIX).then(stirTo(powder(flourWhite), 0.55F));

  // The butter and the sugars are beaten in the big bowl.
  scene(108, 12);
  // A second cloth and bowl with names of their own, although they stand on the same spot: bowl1
  // comes back at frame 394 with the flour mixture.
  place("cloth2", props::cloth(palette::butter), bowlSpot);
  place("bowl2", props::mixingBowl(palette::sky), bowlSpot);
  place("butter", props::butter(), {236, 318});
  place("sugar", props::sugar(), {650, 352});
  place("bSugar", props::jar("Brown\nsugar", powder(rgb(0xc58a4e))), {150, 446});

  // The dotted name takes the butter out of the prop called "butter", so its holder stays where it
  // is.
  take(138, "butter.butter", "Dbutter")
      .to("bowl2")
      .hint(7, "Add the butter")
      .tooltip("butter", "Butter", {236, 272})
      .then(plopIn());
  take(140, "sugar", "Dsugar")
      .to("bowl2")
      .hint(8, "Pour in the white sugar")
      .tooltip("sugar", "White sugar", {650, 263})
      .then(pour());
  take(169, "bSugar", "Dbrownsugar")
      .to("bowl2")
      .hint(9, "Pour in the brown sugar")
      .tooltip("bsugar", "Brown sugar", {150, 349})
      .then(pour());
  scene(186, 10);
  keep("cloth2");
  keep("bowl2");
  place("blender", props::handMixer(), HandMixer::lying(560, 400));
  // With frame 196 the mixer is taken at 196 and pressed at 198, and its sound runs from 199 to
  // 229, before the next scene begins at 232.
  blend(196, 10, "Beat it with the mixer", {.first = 199, .last = 229}, batter(creamedButter), 0.45F);

  // The eggs and the bananas.
  scene(232, 12);
  keep("cloth2", bowlBehind);
  keep("bowl2", bowlBehind);
  keep("blender");
  place("eggs", props::eggs(), {400, 318});
  place("banana", mashedBanana(), {168, 430});
  // So that the mash is known for banana.
  place("bananas", std::make_unique<Thing>("props/banana"), {70, 384, 0.8});

  // Both eggs are taken by the same name, one after the other. Each sound starts four frames after
  // its take, and this one ends at 274, just before the second take at 275.
  take(242, "eggs.egg", "Degg")
      .to("bowl2")
      .hint(11, "Crack in an egg")
      .tooltip("egg", "Eggs", {400, 257})
      .then(crack())
      .sound(SOUND_BREAK, 246, 274);
  take(275, "eggs.egg", "Degg")
      .to("bowl2")
      .hint(12, "Crack in the other egg")
      .tooltip("egg", "Eggs", {400, 257})
      // The emptied egg bowl leaves, so that nothing stands behind the mixer in the bowl.
      .then(crack() + of("eggs", leave()))
      .sound(SOUND_BREAK, 279, 308);
  // The dish is set down where it was placed, and only then leaves; the two positions have to
  // agree.
  take(325, "banana", "Dbanana")
      .to("bowl2")
      .hint(13, "Add the mashed banana")
      .tooltip("banana", "Mashed banana", {168, 357})
      .then(pour({.afterwards = setDownAt({168, 430}) >> leave()}));
  blend(353, 14, "Mix it again", {.first = 356, .last = 390}, batter(bananaBatter), 0.6F);

  // The flour mixture and the buttermilk, and the walnuts last.
  scene(394, 10);
  keep("cloth2", bowlSpot);
  keep("bowl2", bowlSpot);
  // Placed in the first scene and not kept in those between, bowl1 is brought back by name,
  // smaller and to the right. The pour at 405 sets it down with this same pose, scale included.
  keep("bowl1", Pose{640, 444, 0.8});
  keep("blender", HandMixer::lying(30, 330));
  place("buttermilk", buttermilk(), {232, 448});

  take(405, "bowl1", "Dmix")
      .to("bowl2")
      .hint(15, "Add the flour mixture")
      .tooltip("fmixture", "Flour mixture", {640, 333})
      .then(pour({.afterwards = setDownAt({640, 444, 0.8}) >> leave()}));
  take(431, "buttermilk", "Dbuttermilk")
      .to("bowl2")
      .hint(16, "Pour in the buttermilk")
      .tooltip("buttermilk", "Buttermilk", {232, 332})
      .then(pour());
  blend(457, 17, "Mix it all together", {.first = 460, .last = 499}, cakeBatter, 0.75F);

  scene(504, 10);
  keep("cloth2", bowlBehind);
  keep("bowl2", bowlBehind);
  place("walnuts", walnuts(), {400, 318});
  place("woodenSpoon", props::woodenSpoon(), {650, 452});

  // The walnut halves appear during the pour: the first starts at 0.3 of its move, the fifth at
  // 0.3 + 4 × 0.07 = 0.58, reaching full size at 0.78.
  take(515, "walnuts", "Dwalnuts")
      .to("bowl2")
      .hint(18, "Add the walnuts")
      .tooltip("walnut", "Walnuts", {400, 245})
      .then(pour({.amount = 0.6F, .afterwards = setDownAt({400, 318}) >> leave()}) + walnutsLand());
  take(539, "woodenSpoon", "Dwoodenspoon")
      .turned(-55)
      .to("bowl2")
      .hint(19, "Stir them in with the spoon")
      .then(dipSpoon());
  // The 48 is not a stretch of the timeline, since 541 + 48 = 589 would lie beyond the end at 555.
  // The colour and level reached here are those with which Step2_BananaCake fills its bowl.
  rub(541, "bowl2").lasting(48).sounding(SOUND_MIX).then(stirTo(walnutBatter, 0.8F));
  end(555);
}

// Uses two stops, at frame and frame + 2, and the callers start the sound at frame + 3. The level
// is the height of the food afterwards, and it rises from call to call: 0.45, 0.6, 0.75.
void Step1_BananaCake::blend(int frame, int hintNumber, const std::string& sentence, Span running, Food result,
                             float level) {
  take(frame, "blender", "Dblender").to("bowl2").hint(hintNumber, sentence).then(dipMixer());
  // The press is on the mixer itself, which by now stands in the bowl.
  press(frame + 2, "blender").then(mixTo(result, level)).sound(SOUND_MIX1, running.first, running.last);
}

}  // namespace banana
