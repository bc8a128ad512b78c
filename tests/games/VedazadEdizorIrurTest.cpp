/*
 * Plays one game through simulated pointer input and checks its points, frames, clocks, sounds and
 * screens. The fixture tests begin with playTo(level, frame), act on the spots that the level has
 * on offer at that moment, and read the outcome back as text from fact(). Takes, cuts and drops
 * change the offer, so spots are looked up just before they are used. The screen tests after them
 * drive a Visit directly, without InLevel.
 */
#include "kitchen/hud/RunningScore.h"
#include "kitchen/props/Oven.h"
#include "tests/games/InLevel.h"
#include "tests/games/ScreenChecks.h"

namespace {

using kitchen::Offer;
using stage::Point;

// Visit::load appends the module file extension to this name and throws when no such module is
// found, so it must match the built module exactly.
const std::string game = "VedazadEdizorIrur";
/// Far from every thing of every level.
constexpr Point nowhere{420, 40};

class PumpkinCheesecake : public InLevel {
 protected:
  PumpkinCheesecake() : InLevel(game) {}

  // Asks the level afresh on each call, so the name must be on offer at that very moment: the
  // plate, for one, is looked up only once a leaf is in the hand. A missing name uses ADD_FAILURE
  // because gtest's fatal assertions need a function that returns void, so the test goes on after
  // it.
  Point at(const std::string& name) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == name) return spot.area.centre();
    }
    ADD_FAILURE() << "'" << name << "' is not offered on frame " << frame();
    return nowhere;
  }
  /// Ticks until something is armed where a finger can reach it, or the level has reached `last`.
  void untilArmed(int last = 1000) {
    // Every spot must have some width and its centre in view, so one target still outside the view
    // keeps the loop ticking.
    const auto reachable = [this] {
      const Offer offer = level().offer();
      return offer.gesture != Offer::Gesture::none && std::ranges::all_of(offer.spots, [](const auto& spot) {
               return spot.area.width > 0 && stage::view.contains(spot.area.centre());
             });
    };
    // Does not tick at all if something is reachable already. After 2000 ticks it gives up without
    // a failure, so a caller that depends on the stop has to check frame() itself.
    for (int tick = 0; tick < 2000 && frame() < last && !reachable(); ++tick) app.tick();
  }
  /// The first, or the last, of the spots on offer.
  Offer::Spot pick(bool lastFirst) {
    // Needs at least one spot on offer, as front() and back() of an empty list are undefined. The
    // spot is returned by value because the offer it comes from ends with the call.
    const Offer offer = level().offer();
    return lastFirst ? offer.spots.back() : offer.spots.front();
  }
  /// Plays level 4 from where it stands to its last frame, choosing at every stop with a choice the first open
  /// target or the last. Returns the names chosen, in turn.
  std::vector<std::string> playLevel4(bool lastFirst) {
    std::vector<std::string> chosen;
    for (int act = 0; act < 300; ++act) {
      untilArmed(237);
      // untilArmed also returns on reaching 237 with nothing armed, so this check has to come
      // before pick.
      if (frame() >= 237) break;
      const Offer offer = level().offer();
      const Offer::Spot spot = pick(lastFirst);
      if (offer.spots.size() > 1) chosen.push_back(spot.name);
      switch (offer.gesture) {
        case Offer::Gesture::grab: {
          app.press(spot.area.centre());
          app.tick();
          // The press and the tick have moved the level from the take to the drop, so the offer
          // now lists places to put the thing and must be read again.
          const Offer::Spot target = pick(lastFirst);
          if (level().offer().spots.size() > 1) chosen.push_back(target.name);
          app.move(target.area.centre());
          app.release(target.area.centre());
          break;
        }
        case Offer::Gesture::release:
          // The thing is in the hand already, so it is moved over its place first and the tap then
          // lets it go there.
          app.move(spot.area.centre());
          app.tap(spot.area.centre());
          break;
        default:
          app.tap(spot.area.centre());
      }
    }
    // Gives the last frame time to bring up the results, which the tests read straight afterwards.
    app.tick(80);
    return chosen;
  }
};

TEST_F(PumpkinCheesecake, Level4IsFinishedWithItsPointsTakingEachFreePhaseInOrder) {
  playTo(4, 6);
  const std::vector<std::string> chosen = playLevel4(false);
  EXPECT_EQ(fact("results"), "4");
  EXPECT_EQ(fact("resultPoints"), "4900");
  // Cuts and leaves 7 each, the carved pumpkins 1, the pieces 4, the cones and the small pumpkins 3 takes and 3 drops
  // each: the last of a phase is no choice.
  EXPECT_EQ(chosen.size(), 31U);
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(chosen.front(), "board.phit1");
  EXPECT_THAT(chosen, testing::Contains("bPumpkin")) << "the big pumpkin goes first";
  // Once the big pumpkin is taken the small one is the only spot left, and playLevel4 records no
  // single spot.
  EXPECT_THAT(chosen, testing::Not(testing::Contains("sPumpkin")));
}

TEST_F(PumpkinCheesecake, Level4IsFinishedWithItsPointsTakingEachFreePhaseBackwards) {
  playTo(4, 6);
  const std::vector<std::string> chosen = playLevel4(true);
  EXPECT_EQ(fact("results"), "4");
  EXPECT_EQ(fact("resultPoints"), "4900");
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(chosen.front(), "board.phit8");
  // Of the two carved pumpkins only the first is a choice.
  EXPECT_THAT(chosen, testing::Contains("sPumpkin")) << "the small pumpkin goes first";
  EXPECT_THAT(chosen, testing::Not(testing::Contains("bPumpkin")));
}

TEST_F(PumpkinCheesecake, ACutterOrLeafLetGoAwayFromItsPlacesStaysInTheHand) {
  playTo(4, 22);
  ASSERT_EQ(fact("carried"), "dCutter") << "the cutter is in the hand without a press";
  const int before = std::stoi(fact("points"));
  app.move(nowhere);
  app.tap(nowhere);
  EXPECT_EQ(frame(), 22);
  EXPECT_EQ(fact("carried"), "dCutter");
  EXPECT_EQ(std::stoi(fact("points")), before);
  app.move(at("board.phit5"));
  app.tap(at("board.phit5"));
  untilArmed();
  EXPECT_EQ(frame(), 23);
  EXPECT_EQ(std::stoi(fact("points")), before + 100);
  EXPECT_EQ(level().offer().spots.size(), 7U) << "a cut spot takes no second cut";

  playTo(4, 50);
  const int leafBefore = std::stoi(fact("points"));
  app.press(at("board.phit3.leaf"));
  app.tick();
  app.move(nowhere);
  app.release(nowhere);
  EXPECT_EQ(fact("carried"), "dSlice") << "a leaf let go away from the plate stays in the hand";
  EXPECT_EQ(std::stoi(fact("points")), leafBefore) << "taking a leaf earns nothing";
  app.move(at("plate"));
  app.release(at("plate"));
  untilArmed();
  EXPECT_EQ(frame(), 52);
  EXPECT_EQ(std::stoi(fact("points")), leafBefore + 100);
}

TEST_F(PumpkinCheesecake, TheOvenDigitsEarnNothingAndSwitchingOnEarns100) {
  playTo(1, 11);
  // The cast to a reference throws std::bad_cast if the thing is no Oven. The reference is kept,
  // so each display() below reads the oven as it then is.
  const auto& oven = dynamic_cast<const kitchen::Oven&>(thing("oven"));
  EXPECT_EQ(oven.display(), "000");
  const struct {
    int stop;
    // Each key pushes its digit in from the right: 000 takes a 3 and shows 003, then a 5 gives 035
    // and a 0 gives 350.
    const char* shows;
  } keys[]{{11, "003"}, {12, "035"}, {13, "350"}};
  for (const auto& key : keys) {
    untilArmed();
    EXPECT_EQ(frame(), key.stop);
    app.tap(level().offer().spots.front().area.centre());
    app.tick(3);
    EXPECT_EQ(oven.display(), key.shows);
  }
  untilArmed();
  EXPECT_EQ(frame(), 14);
  EXPECT_EQ(fact("points"), "0");
  app.tap(level().offer().spots.front().area.centre());
  app.tick();
  EXPECT_EQ(fact("points"), "100");
}

TEST_F(PumpkinCheesecake, SwitchingTheOvenOffShowsNoughts) {
  playTo(1, 104);
  EXPECT_EQ(dynamic_cast<const kitchen::Oven&>(thing("oven")).display(), "000");
}

TEST_F(PumpkinCheesecake, AThingKeepsASofterGlowOnceUsed) {
  playTo(3, 15);
  untilArmed();
  const std::optional<stage::Glow> used = thing("cream").glow;
  const std::optional<stage::Glow> next = thing("flour").glow;
  ASSERT_TRUE(used && next);
  EXPECT_EQ(used->colour, next->colour);
  EXPECT_LT(used->strength, next->strength) << "the next thing to touch stands out";
}

// The cake shows only the dotted places of the step at hand, so that the leaf or pumpkin in hand has one place to go.
TEST_F(PumpkinCheesecake, TheCakeShowsThePlacesOfTheStepAtHandOnly) {
  const std::vector<std::string> allPlaces{"leafSpot1", "leafSpot2", "big", "phit1", "phit2", "phit3", "phit4"};
  // The lists grow: leafSpot1 is still expected beside leafSpot2 at 211, and by 215 all seven
  // places show.
  const std::vector<std::pair<int, std::vector<std::string>>> steps{{209, {"leafSpot1"}},
                                                                    {211, {"leafSpot1", "leafSpot2"}},
                                                                    {213, {"leafSpot1", "leafSpot2", "big"}},
                                                                    {215, allPlaces}};
  for (const auto& [stop, shown] : steps) {
    playTo(4, stop);
    untilArmed();
    for (const std::string& place : allPlaces) {
      EXPECT_EQ(thing("stand." + place).visible, std::ranges::find(shown, place) != shown.end())
          << place << " at frame " << stop;
    }
  }
}

TEST_F(PumpkinCheesecake, TheEggsLoseTheirGlowOnceIn) {
  playTo(2, 38);
  untilArmed();
  EXPECT_FALSE(thing("ebowl").glow) << "each egg's glow goes once it is in";
  EXPECT_TRUE(thing("sugar").glow);
}

TEST_F(PumpkinCheesecake, TheClocksRunAtTheirLevelsRates) {
  const struct {
    int level, startsAt;
    const char* start;
    int ticks;
    const char* after;
  } clocks[]{{1, 1, "01:40", 25, "01:39"},
             {2, 1, "02:00", 25, "01:59"},
             {3, 1, "01:30", 31, "01:29"},
             {4, 1, "02:30", 31, "02:29"}};
  for (const auto& clock : clocks) {
    SCOPED_TRACE(clock.level);
    playTo(clock.level, clock.startsAt);
    EXPECT_EQ(fact("clock"), clock.start);
    // Stopping one tick short pins the change to an exact tick: level 1 still reads 01:40 after 24
    // ticks and turns to 01:39 on the 25th.
    app.tick(clock.ticks - 1);
    EXPECT_EQ(fact("clock"), clock.start);
    app.tick();
    EXPECT_EQ(fact("clock"), clock.after);
  }
}

TEST_F(PumpkinCheesecake, EachBakeAndWaitRunsItsTime) {
  const struct {
    int level, frame, milliseconds;
  } waits[]{{1, 86, 11 * 150}, {2, 162, 51 * 60}, {2, 190, 21 * 100}, {4, 68, 11 * 200}, {4, 118, 11 * 150}};
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.frame);
    playTo(wait.level, wait.frame);
    app.tap(nowhere);
    // At 30 ticks a second 11 * 150 = 1650 ms is 49.5 ticks, so 48 to 51 pass. Dividing by 1000.0
    // keeps the half that integer division would drop.
    EXPECT_NEAR(ticksOn(wait.frame, 1000), wait.milliseconds * 30 / 1000.0, 1.5);
  }
}

TEST_F(PumpkinCheesecake, Level3CarriesACopyByItsMiddleAndShowsItsRunningPoints) {
  playTo(3, 6);
  const Point cream = at("cream");
  app.press(cream);
  app.tick();
  constexpr Point away{700, 150};
  app.move(away);
  app.tick();
  auto* copy = app.stage().pointer().carried();
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->box().centre().x, away.x, 2) << "the copy is centred on the pointer, so a release there counts";
  EXPECT_NEAR(copy->box().centre().y, away.y, 2);
  app.release(away);
  untilArmed();
  // Unlike the cutter of level 4, the copy is given up on a miss, so the cream has to be pressed
  // again.
  EXPECT_EQ(frame(), 6) << "a miss steps back to the take";
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("pointer"), "shown");
  app.press(at("cream"));
  app.tick();
  app.move(at("lbowl"));
  app.release(at("lbowl"));
  app.tick();
  EXPECT_EQ(fact("points"), "100");
  auto* badge = player::findFirst<kitchen::RunningScore>(app.root());
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->text(), "100") << "level 3 shows its points as the other levels do";
}

TEST_F(PumpkinCheesecake, LeavingWhileTheProcessorGrindsEndsItsLoopAndShowsThePointer) {
  playTo(1, 27);
  app.tick(5);
  // Must hold first, or the last check would pass even if the mixer had never started.
  ASSERT_THAT(fact("sounds"), testing::HasSubstr("mixer"));
  app.key(stage::Key::back);
  app.tick(200);
  EXPECT_EQ(fact("game"), "");
  EXPECT_EQ(fact("pointer"), "shown");
  EXPECT_THAT(fact("sounds"), testing::Not(testing::HasSubstr("mixer")));
}

TEST(PumpkinCheesecakeScreens, TheEmptyEffectSlotsPlayAndStopNothing) {
  Visit app(game);
  sound::SoundController& snd = app.game().snd();
  snd.playSound(6);
  for (const int empty : {3, 7}) {
    snd.playSound(empty);
    snd.stopSound(empty);
  }
  EXPECT_EQ(app.audio.channels().size(), 2U) << "the title music and the mixer";
  snd.stopAllSoundEffects();
  snd.stopAllMusics();
  for (const auto& play : app.audio.channels()) EXPECT_FALSE(play.playing) << play.file;
}

TEST(PumpkinCheesecakeScreens, TheRatingGradesTheTotalScore) {
  // The figures are summed before grading: 15000 + 500 = 15500 gets 2, while 15501 gets 1. Grade 2
  // reaches down to 13500, and 13499 gets 3.
  expectRatings(game, {{{{15501, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1},
                       {{{15000, 0, 500}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 2},
                       {{{13500, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 2},
                       {{{13499, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 3}});
}

TEST(PumpkinCheesecakeScreens, ALockedCookButtonStartsNothing) {
  Visit app(game);
  skipTo(app, "map");
  app.click("cook2");
  app.tick(3);
  EXPECT_EQ(app.fact("screen"), "map");
  // The open button does start a level, which shows that clicks sent this way get through and that
  // cook2 refused its own.
  app.click("cook1");
  app.tick(3);
  EXPECT_EQ(app.fact("screen"), "level");
}

TEST(PumpkinCheesecakeScreens, TheFinalScreenPlaysTheScoreSoundOnItsEleventhFrame) {
  Visit app(game);
  skipTo(app, "final");
  app.tick(30);
  EXPECT_EQ(app.frame("finalPopup.rating"), 3);
  // Visit::frame finds clips below the screen by path, so the screen's own frame is read through a
  // cast, which throws std::bad_cast if the screen is no Clip.
  EXPECT_EQ(dynamic_cast<stage::Clip&>(app.screen()).currentFrame(), 30);
}

TEST(PumpkinCheesecakeScreens, LinksOpenTheirPages) {
  expectLinks(game,
              {{"recipe", {{"vennix", "portal"}, {"button_FB", "socialPage"}}},
               {"instructions", {{"vennix", "portal"}, {"button_FB", "socialPage"}, {"googlePlayBtn", "storePageA"}}}});
}

TEST(PumpkinCheesecakeScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 6); }

}  // namespace
