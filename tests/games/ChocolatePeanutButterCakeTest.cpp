#include "kitchen/props/PanPlace.h"
#include "tests/games/InLevel.h"

namespace {

using stage::Point;

/// Far from every pan, place and rack.
constexpr Point nowhere{520, 40};

class PeanutButterCake : public InLevel {
 protected:
  PeanutButterCake() : InLevel("ChocolatePeanutButterCake") {}

  /// The middle of the hit area of what the level offers by that name.
  Point at(const std::string& name) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == name) return spot.area.centre();
    }
    ADD_FAILURE() << "'" << name << "' is not offered on frame " << frame();
    return nowhere;
  }
  /// Ticks through motions and waits until something is armed again, where a finger can reach it: a scene that
  /// slides in may bring it from beyond the view.
  void untilArmed() {
    const auto reachable = [this] {
      const kitchen::Offer offer = level().offer();
      return offer.gesture != kitchen::Offer::Gesture::none && std::ranges::all_of(offer.spots, [](const auto& spot) {
               return spot.area.width > 0 && stage::view.contains(spot.area.centre());
             });
    };
    for (int tick = 0; tick < 2000 && !reachable(); ++tick) app.tick();
  }
  /// Takes the item, and lets it go a tick later over the target, as the drop offers it.
  void takeTo(const std::string& item, const std::string& target) {
    app.press(at(item));
    app.tick();
    letGoAt(at(target));
  }
  /// The same, over a point.
  void takeTo(const std::string& item, Point to) {
    app.press(at(item));
    app.tick();
    letGoAt(to);
  }
  void letGoAt(Point to) {
    app.move(to);
    app.release(to);
  }
  /// For a press, or for a release of what a step put into the hand.
  void tapOn(const std::string& name) { app.tap(at(name)); }
  void expectStop(int stop) {
    untilArmed();
    EXPECT_EQ(frame(), stop);
  }
  /// Back to the book, and what the game leaves behind.
  void leave() {
    app.key(stage::Key::back);
    app.tick(200);
    EXPECT_EQ(fact("game"), "");
    EXPECT_EQ(fact("pointer"), "shown");
  }
  kitchen::Thing* holderOf(const std::string& pan) { return thing(pan).holder(); }

  /// Plays level 2 from its first stop, taking pan `a` first at every phase and pan `b` second.
  void playTheTwoPans(const std::string& a, const std::string& b) {
    playTo(2, 16);
    takeTo("b1.butter", "phit" + a);
    expectStop(18);
    takeTo("b1.butter", on("phit" + a));
    EXPECT_EQ(frame(), 18) << "a greased pan is not greased again";
    takeTo("b1.butter", "phit" + b);
    expectStop(25);
    takeTo("spoon", "flour");
    expectStop(37);
    tapOn("phit" + a);
    expectStop(38);
    tapOn("flour");
    expectStop(49);
    tapOn("phit" + b);
    expectStop(56);
    takeTo("b3", "phit" + a);
    expectStop(58);
    app.tap(nowhere);
    EXPECT_EQ(frame(), 58) << "the bowl stays in the hand";
    tapOn("phit" + b);
    expectStop(88);

    tapOn("oven.outLine");
    expectStop(89);
    takeTo("cakePan" + a, "oven.place" + a);
    expectStop(91);
    app.tick(12);
    EXPECT_EQ(holderOf("cakePan" + a), &thing("oven.place" + a));
    EXPECT_TRUE(level().worktop().thing<kitchen::PanPlace>("oven.place" + b).isFree());
    // Into the place already taken: the pan goes back and the same take is armed again, which must not stall.
    takeTo("cakePan" + b, on("oven.place" + a));
    EXPECT_EQ(frame(), 91);
    EXPECT_TRUE(thing("cakePan" + b).visible);
    EXPECT_EQ(holderOf("cakePan" + a), &thing("oven.place" + a));
    takeTo("cakePan" + b, "oven.place" + b);
    expectStop(93);
    tapOn("oven.outLine");
    int stop = 99;
    for (const char* key : {"ovenButton.three", "ovenButton.five", "ovenButton.zero", "ovenButton.onBtn"}) {
      expectStop(stop++);
      tapOn(key);
    }
    expectStop(104);
    tapOn("ovenButton.offBtn");
    expectStop(110);
    tapOn("oven.outLine");
    expectStop(111);
    const std::string counterA = a == "1" ? "cakePan3" : "cakePan4";
    const std::string counterB = a == "1" ? "cakePan4" : "cakePan3";
    app.press(at("cakePan" + a));
    app.tick();
    app.move(nowhere);
    app.release(nowhere);
    EXPECT_EQ(fact("carried"), "dCakePan") << "a hot pan stays in the hand";
    const Point free = at(counterA);
    app.move(free);
    app.release(free);
    expectStop(113);
    takeTo("cakePan" + b, counterB);
    expectStop(115);
    tapOn("oven.outLine");
    expectStop(128);
    takeTo("cakePan" + a, "wireRack");
    expectStop(149);
    takeTo("wireRack.cake", "plate");
    expectStop(151);
    EXPECT_EQ(level().offer().spots.size(), 1U) << "only the pan still on the counter";
    takeTo("cakePan" + b, "wireRack");
    expectStop(169);
    takeTo("wireRack.cake", "plate");
    app.tick(80);
  }
};

TEST_F(PeanutButterCake, TheTwoPansGoThroughLevel2InOneOrder) {
  playTheTwoPans("1", "2");
  EXPECT_EQ(fact("results"), "2");
  EXPECT_EQ(fact("resultPoints"), "2300");
}

TEST_F(PeanutButterCake, TheTwoPansGoThroughLevel2InTheOther) {
  playTheTwoPans("2", "1");
  EXPECT_EQ(fact("results"), "2");
  EXPECT_EQ(fact("resultPoints"), "2300");
}

TEST_F(PeanutButterCake, DustingEarnsNothingWhileTakingMoreFlourEarns100) {
  playTo(2, 37);
  const int before = std::stoi(fact("points"));
  app.tap(nowhere);
  EXPECT_EQ(frame(), 37);
  EXPECT_EQ(fact("carried"), "dSpoon") << "a press elsewhere keeps the spoon in the hand";
  tapOn("phit2");
  expectStop(38);
  EXPECT_EQ(std::stoi(fact("points")), before);
  tapOn("flour");
  EXPECT_EQ(std::stoi(fact("points")), before + 100);
}

TEST_F(PeanutButterCake, EachWaitOfLevel2RunsItsTime) {
  const struct {
    int start, rest, milliseconds;
    const char *first, *last;
  } waits[]{{103, 103, 31 * 300, "30", "00"},
            {116, 116, 11 * 500, "", ""},
            {148, 148, 6 * 500, "", ""},
            {168, 168, 6 * 500, "", ""}};
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.start);
    playTo(2, wait.start);
    EXPECT_EQ(fact("count"), wait.first);
    app.tap(nowhere);
    int ticks = 0;
    std::string last = fact("count");
    for (; frame() <= wait.rest && ticks < 1000; ++ticks) {
      app.tick();
      if (!fact("count").empty()) last = fact("count");
    }
    EXPECT_NEAR(ticks, wait.milliseconds * 30 / 1000.0, 1.5);
    // The bake count keeps its two figures and never shows less than 0.
    if (*wait.first != '\0') {
      EXPECT_EQ(last, wait.last);
    }
  }
}

TEST_F(PeanutButterCake, TheFridgeClockTicksThenRingsAloneAndTheLevelGoesOn) {
  playTo(4, 136);
  ticksOn(136);
  ASSERT_EQ(frame(), 137);
  EXPECT_THAT(fact("sounds"), testing::HasSubstr("clockTick")) << "from the tick the cake goes in";
  app.tap(nowhere);
  app.tick(79);
  EXPECT_THAT(fact("sounds"), testing::Not(testing::HasSubstr("clockRing")));
  app.tick();
  EXPECT_THAT(fact("sounds"), testing::HasSubstr("clockRing")) << "80 ticks after";
  EXPECT_THAT(fact("sounds"), testing::Not(testing::HasSubstr("clockTick")));
  // The clock hands the level on 11 ticks after it rings, and the next frame shows on the tick after.
  EXPECT_EQ(ticksOn(137), 12);
  untilArmed();
  EXPECT_EQ(frame(), 157);
}

TEST_F(PeanutButterCake, LeavingLevel4WhileTheKnifeIsLoadedShowsThePointerAgain) {
  playTo(4, 20);
  ASSERT_EQ(fact("pointer"), "hidden");
  leave();
}

TEST_F(PeanutButterCake, LeavingLevel4WhileTheFrostingGoesOnShowsThePointerAgain) {
  playTo(4, 75);
  ASSERT_EQ(fact("pointer"), "hidden");
  leave();
}

}  // namespace
