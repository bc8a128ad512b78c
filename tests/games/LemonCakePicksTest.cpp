#include "tests/games/Picks.h"

namespace {

using stage::Point;
using stage::Rect;

using picks::At;
using picks::Gesture;

class LemonPicks : public picks::Fingers<InLevel> {
 public:
  LemonPicks() : Fingers("LemonCake") {}

  using InLevel::on;

  void playTo(int levelNumber, int frame) { player.playTo(levelNumber, frame); }
  /// The hit area that the stop has armed under this name.
  Rect armed(const std::string& name) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == name) return spot.area;
    }
    throw std::logic_error(name + " is not armed");
  }
  Point inside(const std::string& area) { return armed(area).centre(); }
  /// Beside an armed area, where what is carried reaches over it but the pointer is off it.
  Point overlapping(const std::string& area) {
    const Rect target = armed(area);
    app.move(target.centre());
    const Rect copy = app.stage().pointer().carried()->box();
    const float right = copy.x + copy.width - target.centre().x;
    const float left = target.centre().x - copy.x;
    const Point at = right > left ? Point{target.x - right / 2, target.centre().y}
                                  : Point{target.x + target.width + left / 2, target.centre().y};
    app.move(at);
    EXPECT_FALSE(target.contains(at));
    EXPECT_TRUE(app.stage().pointer().carried()->box().overlaps(target));
    return at;
  }
  /// The thing is taken by a press, carried with the finger down onto the area and let go there.
  void letGoOn(const std::string& item, const std::string& area) {
    act(Gesture::pressOnly, inside(item));
    app.tick();
    act(Gesture::releaseOnly, inside(area));
  }
  /// The thing is taken by a tap.
  void take(const std::string& item) {
    act(Gesture::tap, inside(item));
    app.tick();
  }
  float carriedTurn() { return app.stage().pointer().carried()->children().front()->rotation; }
};

using Pick = PickIn<LemonPicks>;

class LemonPick : public PickTable<LemonPicks> {};

TEST_P(LemonPick, IsJudgedAsItsStopSays) { judge(); }

// A take is a press on the thing; a drop is a second press while the carried copy reaches over the target, and a
// drop that misses, or a finger lifted over the target, leaves the thing in the hand.
INSTANTIATE_TEST_SUITE_P(
    TakesAndDrops, LemonPick,
    testing::Values(Pick{"TheFlourIsTakenOnThePress", 1, 32,
                         [](LemonPicks& t) { t.act(Gesture::pressOnly, t.inside("flour")); }, 33, 1, 0, "Dflour",
                         "hidden"},
                    Pick{"APressBesideTheFlourTakesNothing", 1, 32,
                         [](LemonPicks& t) { t.act(Gesture::tap, At::away); }, 32, 1, 0, "", "shown"},
                    Pick{"TheFlourOverTheBowlWithThePointerOffItGoesInOnThePress", 1, 32,
                         [](LemonPicks& t) {
                           t.take("flour");
                           t.act(Gesture::pressOnly, t.overlapping("bowl"));
                         },
                         34, 1, 0, "", "shown"},
                    Pick{"TheFlourPressedAwayStaysInTheHand", 1, 32,
                         [](LemonPicks& t) {
                           t.take("flour");
                           t.act(Gesture::tap, At::away);
                         },
                         33, 1, 0, "Dflour", "hidden"},
                    Pick{"TheFlourLetGoOverTheBowlStaysInTheHand", 1, 32,
                         [](LemonPicks& t) { t.letGoOn("flour", "bowl"); }, 33, 1, 0, "Dflour", "hidden"},
                    Pick{"TheCakeOverTheStandWithThePointerOffItIsSetOnIt", 1, 1053,
                         [](LemonPicks& t) {
                           t.take("cakePan");
                           t.act(Gesture::pressOnly, t.overlapping("stand"));
                         },
                         1055, 37, 0, "", "shown"},
                    Pick{"TheSliceOverTheCakeWithThePointerOffItIsLaidOn", 1, 1331,
                         [](LemonPicks& t) {
                           t.take("lemons.lemon2");
                           t.act(Gesture::pressOnly, t.overlapping("stand"));
                         },
                         1333, 42, 0, "", "shown"}),
    nameOf<LemonPicks>);

// A press on a target counts with the pointer inside it, on the press; the spoon and the knife stay in the hand, the
// pointer hidden, until then.
INSTANTIATE_TEST_SUITE_P(
    Presses, LemonPick,
    testing::Values(
        Pick{"ThePowderIsScoopedOnThePress", 1, 76,
             [](LemonPicks& t) { t.act(Gesture::pressOnly, t.inside("bPowder")); }, 77, 2, 0, "", "hidden"},
        Pick{"TheSpoonOverThePowderWithThePointerOffItScoopsNothing", 1, 76,
             [](LemonPicks& t) { t.act(Gesture::tap, t.overlapping("bPowder")); }, 76, 2, 0, "Dspoon", "hidden"},
        Pick{"AFingerLiftedOnThePowderScoopsNothing", 1, 76,
             [](LemonPicks& t) { t.act(Gesture::liftedOn, t.inside("bPowder")); }, 76, 2, 0, "Dspoon", "hidden"},
        Pick{"TheLoadedSpoonIsTippedOnThePressOnTheBowl", 1, 91,
             [](LemonPicks& t) { t.act(Gesture::pressOnly, t.inside("bowl")); }, 92, 3, 0, "", "hidden"},
        Pick{"TheLoadedSpoonOverTheBowlWithThePointerOffItTipsNothing", 1, 91,
             [](LemonPicks& t) { t.act(Gesture::tap, t.overlapping("bowl")); }, 91, 3, 0, "Dspoon", "hidden"},
        Pick{"AFingerLiftedOnTheBowlTipsNothing", 1, 91,
             [](LemonPicks& t) { t.act(Gesture::liftedOn, t.inside("bowl")); }, 91, 3, 0, "Dspoon", "hidden"},
        Pick{"TheWhiskWhisksOnThePressOnTheBowl", 1, 228,
             [](LemonPicks& t) { t.act(Gesture::pressOnly, t.inside("bowl")); }, 229, 7, 0, "", "shown"},
        Pick{"TheMixerBeatsOnAPressOnTheBowlBelowIt", 1, 393,
             [](LemonPicks& t) {
               const Rect bowl = t.armed("bigBowl");
               t.act(Gesture::pressOnly, {bowl.x + 12, bowl.y + bowl.height - 12});
             },
             394, 11, 0, "", "shown"},
        Pick{"TheCurdIsScoopedOnThePress", 1, 1138, [](LemonPicks& t) { t.act(Gesture::pressOnly, t.inside("curd")); },
             1139, 38, 0, "", "hidden"},
        Pick{"TheLoadedKnifeSpreadsOnThePressOnTheCake", 1, 1147,
             [](LemonPicks& t) { t.act(Gesture::pressOnly, t.inside("stand")); }, 1148, 39, 0, "", "hidden"},
        Pick{"AFingerLiftedOnTheCakeSpreadsNothing", 1, 1147,
             [](LemonPicks& t) { t.act(Gesture::liftedOn, t.inside("stand")); }, 1147, 39, 0, "Dknife", "hidden"}),
    nameOf<LemonPicks>);

// Each oven switch acts at its own stop alone, and nothing cuts the bake or the cooling short.
INSTANTIATE_TEST_SUITE_P(
    TheOven, LemonPick,
    testing::Values(
        Pick{"TheOnSwitchActsOnThePress", 1, 799,
             [](LemonPicks& t) { t.act(Gesture::pressOnly, t.on("ovenButton.onBtn")); }, 800, 26, 0, "", "shown"},
        Pick{"TheOffSwitchDoesNothingAtTheOnStop", 1, 799,
             [](LemonPicks& t) { t.act(Gesture::tap, t.on("ovenButton.offBtn")); }, 799, 26, 0, "", "shown"},
        Pick{"TheOvenDoesNothingAtTheOnStop", 1, 799, [](LemonPicks& t) { t.act(Gesture::tap, t.on("oven")); }, 799, 26,
             0, "", "shown"},
        Pick{"TheOnSwitchDoesNothingWhileItBakes", 1, 805,
             [](LemonPicks& t) { t.act(Gesture::tap, t.on("ovenButton.onBtn")); }, 805, 27, 0, "", "shown"},
        Pick{"TheOffSwitchDoesNothingWhileItBakes", 1, 805,
             [](LemonPicks& t) { t.act(Gesture::tap, t.on("ovenButton.offBtn")); }, 805, 27, 0, "", "shown"},
        Pick{"TheOnSwitchDoesNothingAtTheOffStop", 1, 842,
             [](LemonPicks& t) { t.act(Gesture::tap, t.on("ovenButton.onBtn")); }, 842, 28, 0, "", "shown"},
        Pick{"TheOffSwitchActsOnThePress", 1, 842,
             [](LemonPicks& t) { t.act(Gesture::pressOnly, t.on("ovenButton.offBtn")); }, 843, 28, 0, "", "shown"},
        Pick{"TheRackDoesNothingWhileTheCakeCools", 1, 851, [](LemonPicks& t) { t.act(Gesture::tap, t.on("rack")); },
             851, 31, 0, "", "shown"}),
    nameOf<LemonPicks>);

TEST_F(LemonPicks, EachToolIsCarriedTurnedAsItsStopSays) {
  struct Turn {
    int stop;
    const char* thing;
    float degrees;
  };
  // The spoon and the knife come back into the hand loaded, still turned as when they were taken; the glaze's spoon
  // turns as its drop is armed.
  for (const Turn& turn :
       {Turn{75, "spoon", -10.3F}, Turn{91, nullptr, -10.3F}, Turn{226, "whisk", -80.8F}, Turn{391, "mixer", 2.8F},
        Turn{496, "mixer", 2.8F}, Turn{640, "mixer", 2.8F}, Turn{751, "spatula", -23.8F}, Turn{944, "spoon", -62.2F},
        Turn{1137, "knife", 15}, Turn{1147, nullptr, 15}}) {
    SCOPED_TRACE(turn.stop);
    playTo(1, turn.stop);
    if (turn.thing) take(turn.thing);
    app.tick();
    ASSERT_NE(app.stage().pointer().carried(), nullptr);
    EXPECT_NEAR(carriedTurn(), turn.degrees, 0.01F);
  }
}

}  // namespace
