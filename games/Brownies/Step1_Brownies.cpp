#include "games/Brownies/Step1_Brownies.h"

#include "games/Brownies/Pantry.h"
#include "games/Brownies/Rules.h"
#include "games/Brownies/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Spoons.h"

namespace brownies {

using namespace kitchen;

namespace {

constexpr Food chocolatePieces = bits(meltedChocolate);
constexpr Food butterPieces = bits(rgb(0xfff1a8));
constexpr Food meltedMix = liquid(meltedChocolate);
constexpr Food cocoaMix = batter(rgb(0x4f2413));
constexpr Food eggyMix = batter(rgb(0x6a3a20));
constexpr Pose bowlSpot{400, 446};
/// Where the spoon waits, over the cocoa or over the bowl, until the hand moves.
constexpr Point overTheCocoa{230, 260};
constexpr Point overTheBowl{400, 300};

/// The stove's knob lights, lit or put out at once, as a switch answers.
Move knobs(std::vector<std::string> lit, std::vector<std::string> dark = {}) {
  return cue([lit = std::move(lit), dark = std::move(dark)](const Cast& cast) {
    for (const std::string& knob : lit) {
      Node& shown = cast.target().layer(knob);
      shown.visible = true;
      shown.alpha = 1;
    }
    for (const std::string& knob : dark) cast.target().layer(knob).visible = false;
  });
}

/// Four strokes of the knife after the put on `put`: each sounds from its start to its end, in frames after it.
void knifeStrokes(Level& level, int put, const std::array<std::pair<int, int>, 4>& strokes) {
  for (const auto& [from, to] : strokes) level.sound(SOUND_CUT, put + from, put + to);
}

}  // namespace

Step1_Brownies::Step1_Brownies() : Level("Step1_Brownies", levelRules(160)) {
  showsTheFirstCardFromTheStart();
  // The chocolate chopped and the butter cubed, on the board.
  place("board", choppingBoard(), {400, 452});
  place("chocolate", chocolateBar(), {170, 440});
  place("butter", butterBlock(), {180, 330});
  place("knife", props::knife(), {640, 452});
  place("chocoDish", props::smallBowl(palette::sky), {560, 330});
  place("butterDish", props::smallBowl(palette::butter), {700, 330});

  take(10, "chocolate", "Dchoco").to("board").hint(1, "Put the chocolate on the board").then(putOn());
  take(14, "knife", "Dknife").to("board.chocolate").hint(2, "Chop the chocolate").then(chopFourTimes("chopped"));
  knifeStrokes(*this, 15, {{{1, 7}, {8, 14}, {15, 21}, {22, 29}}});
  take(46, "board.chocolate", "Dchoco1")
      .to("chocoDish")
      .hint(3, "Put the chopped chocolate in the blue dish")
      .then(lieIn(chocolatePieces));
  take(64, "butter", "Dbutter").to("board").hint(4, "Put the butter on the board").then(putOn());
  take(68, "knife", "Dknife").to("board.butter").hint(5, "Cut the butter into cubes").then(chopFourTimes("cubes"));
  knifeStrokes(*this, 69, {{{1, 6}, {7, 12}, {13, 18}, {19, 25}}});
  take(96, "board.butter", "Dbutter1")
      .to("butterDish")
      .hint(6, "Put the cubes in the yellow dish")
      .then(lieIn(butterPieces));

  // Melted together in a bowl over simmering water.
  scene(114, 14);
  place("stove", stove(), {220, 452});
  place("pot", stockpot(), {154, 386});
  place("jug", props::creamJug(liquid(rgb(0xbfe6f7)), palette::sky), {470, 446});
  place("heatBowl", props::smallBowl(palette::mint), {600, 452});
  keep("chocoDish", Pose{470, 320});
  keep("butterDish", Pose{600, 320});
  place("whisk", props::whisk(), {706, 372, 0.9F});
  labelAlone(130, "fr_on");
  // On lights the off knob too, ready to be turned; medium lights its own beside them, and off puts out all three.
  press(130, "stove.btnOn").hint(7, "Switch the stove on").then(knobs({"litOn", "litOff"}) + reveal("flame"));
  take(134, "jug", "Djug")
      .to("pot")
      .hint(8, "Pour water into the pot")
      .then(pour({.upTo = 0.6F}))
      .sound(SOUND_WATER, 136, 149);
  labelAlone(170, "counter2");
  wait(170, "pot").hint(9, "Wait for the water to boil").lasting(49).then(reveal("steam"));
  labelAlone(171, "fr_med");
  press(171, "stove.btnMed").hint(10, "Turn the heat down to medium").then(knobs({"litMed"}));
  take(176, "heatBowl", "Dbowl").to("pot").hint(11, "Set the bowl over the pot").then(putOn());
  take(190, "chocoDish", "Dchocobowl").to("heatBowl").hint(12, "Add the chocolate").then(tipIn());
  take(220, "butterDish", "Dbutterbowl").to("heatBowl").hint(13, "Add the butter").then(tipIn());
  labelAlone(250, "counter1");
  wait(250, "heatBowl")
      .hint(14, "Let them melt")
      // "10" on the tenth tick, "00" on the 110th, and on the next the whisk.
      .counting(countDownFromTen(10, {300, 190}))
      .then(meltInto(meltedMix));
  take(252, "whisk", "Dwhisk").turned(-50).to("heatBowl").hint(15, "Stir with the whisk").then(dipSpoon());
  press(254, "heatBowl").then(with("whisk", stirTo(meltedMix, 0.55F) >> goHome())).sound(SOUND_MIX, 255, 292);
  labelAlone(300, "fr_off");
  press(300, "stove.btnOff")
      .hint(16, "Switch the stove off")
      .then(knobs({}, {"litOn", "litMed", "litOff"}) + conceal("flame") + onto("pot", conceal("steam")));

  // Off the heat, then the cocoa in two spoonfuls, and the sugar.
  scene(306, 10);
  keep("stove");
  keep("pot");
  place("cloth", props::cloth(palette::coral), {600, 452});
  take(316, "heatBowl", "Dchocomix").to("cloth").hint(17, "Take the bowl off the pot").then(putOn());

  scene(330, 14);
  keep("cloth", bowlSpot);
  place("cocoaTin", props::cocoa(), {110, 330});
  place("cocoa", props::smallBowl(palette::butter), {230, 340});
  place("spoon", props::spoon(), {640, 452, 0.9F});
  place("sugar", props::sugar(), {640, 320});
  place("whisk", props::whisk(), {690, 396, 0.9F});
  press(346, "cocoaTin")
      .cardPointsTo("cocoa")
      .hint(18, "Tip some cocoa into the dish")
      .then(with("cocoaTin", onto("cocoa", pour({.upTo = 0.6F}))));
  // Each scoop and the spoonful poured between is a press of the pointer on the cocoa or the bowl, wherever the
  // spoon lies.
  take(347, "spoon", "Dspoon")
      .to("cocoa")
      .hitBy(Hit::pointer)
      .hint(19, "Scoop up some cocoa")
      .then(dipSpoon() >> scoop());
  press(370, "heatBowl")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .hint(20, "Stir it into the bowl")
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = backToHand()}));
  press(384, "cocoa")
      .holding("spoon", "Dspoon", overTheCocoa)
      .onlyByPressing()
      .hint(19, "Scoop up more")
      .then(dipSpoon() >> scoop());
  bring(398, "heatBowl")
      .holding("spoon", "Dspoon", overTheBowl)
      .hint(20, "Add it to the bowl")
      .then(pour({.amount = 0.6F, .ticks = 12}));
  // Hidden from the first scoop on, and shown by the press that puts the tool down.
  hidePointer({348, 398});
  // The sound toggle takes no clicks while a scoop or a pour waits.
  locksToggleOn({348, 370, 384});
  take(420, "sugar", "Dsugar").to("heatBowl").hint(21, "Add the sugar").then(pour());
  take(450, "whisk", "Dwhisk").turned(-55).to("heatBowl").hint(22, "Whisk it in").then(dipSpoon());
  press(452, "heatBowl").then(with("whisk", stirTo(cocoaMix, 0.6F) >> goHome())).sound(SOUND_MIX, 453, 489);

  // The vanilla and three eggs.
  scene(495, 14);
  keep("cloth");
  place("vanilla", props::vanilla(), {200, 420});
  place("eggs", props::eggs(3), {630, 330});
  keep("whisk", Pose{690, 396, 0.9F});
  press(510, "vanilla").hint(23, "Open the vanilla").then(uncap());
  take(511, "vanilla", "Dvanilla").to("heatBowl").hint(24, "Add the vanilla").then(drip());
  const std::array<std::pair<int, const char*>, 3> eggs{
      {{540, "Crack in an egg"}, {575, "Crack in the next egg"}, {610, "Crack in the last egg"}}};
  int hintNumber = 25;
  for (const auto& [frame, sentence] : eggs) {
    take(frame, "eggs.egg", "Degg")
        .to("heatBowl")
        .hint(hintNumber++, sentence)
        .then(crack())
        .sound(SOUND_BREAK, frame + (frame == 540 ? 8 : 6), frame + 36);
  }
  take(650, "whisk", "Dwhisk").turned(-55).to("heatBowl").hint(28, "Whisk them in").then(dipSpoon());
  press(652, "heatBowl").then(with("whisk", stirTo(eggyMix, 0.7F) >> goHome())).sound(SOUND_MIX, 653, 690);

  // The flour, the salt and the walnuts, and a last stir.
  scene(700, 14);
  keep("cloth");
  place("flour", props::flour(), {200, 330});
  place("salt", props::salt(), {610, 330});
  place("walnuts", walnutsJar(), {180, 452});
  keep("whisk", Pose{690, 396, 0.9F});
  take(716, "flour", "Dflour").to("heatBowl").hint(29, "Add the flour").then(pour());
  take(746, "salt", "Dsalt").to("heatBowl").hint(30, "Shake in the salt").then(shake());
  take(776, "walnuts", "Dwalnuts").to("heatBowl").hint(31, "Add the walnuts").then(pour());
  take(806, "whisk", "Dwhisk").turned(-55).to("heatBowl").hint(32, "Stir the batter").then(dipSpoon());
  press(808, "heatBowl").then(with("whisk", stirTo(brownieBatter, 0.8F) >> goHome())).sound(SOUND_MIX, 809, 846);
  end(876);
}

}  // namespace brownies
