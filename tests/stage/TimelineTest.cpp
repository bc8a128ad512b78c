/*
 * Checks how clips play, jump, run scripts and make or drop their placed children. Scripts note
 * words in the fixture's log, so a test reads back the order in which frames were reached. Clips
 * mostly come from two builders: noisy ones play and note each frame, while resting ones stay on
 * the first of ten frames until told to move. Several scripts move a clip while its frame is still
 * being entered, and the expected words settle which move wins.
 */
#include "tests/stage/StageFixture.h"

namespace stage {
namespace {

class Timeline : public StageFixture {
 protected:
  /// Each of its frames notes the clip's name and the frame's number.
  std::unique_ptr<Clip> noisy(const std::string& name, int frames) {
    auto clip = std::make_unique<Clip>(name);
    // The clip is made without a frame count and gets its length from these scripts, so one with
    // two of them wraps after frame 2.
    for (int frame = 1; frame <= frames; ++frame) clip->script(frame, noting(name + std::to_string(frame)));
    return clip;
  }

  static std::unique_ptr<Clip> resting() {
    auto clip = std::make_unique<Clip>("", 10);
    clip->stopAt(1);
    return clip;
  }
};

TEST_F(Timeline, AScriptRunsAtOnceOnEveryArrivalAndOnNoFrameJumpedOver) {
  Clip& clip = root.add(noisy("f", 6));
  EXPECT_EQ(heard(), "f1");
  rig.tick();
  clip.nextFrame();
  clip.prevFrame();
  clip.gotoAndStop(5);
  clip.gotoAndPlay(1);
  EXPECT_EQ(heard(), "f2 f3 f2 f5 f1");
}

TEST_F(Timeline, ADescendantMayMoveTheLevelFromInsideTheLevelsOwnScript) {
  Clip& level = root.add(noisy("level", 9));
  Clip& bag = level.add<Node>().add<Node>().add(resting());
  bag.script(2, [&] { level.gotoAndStop(7); });
  // Frame 2 has three scripts, run in the order added. The second reaches frame 7 through the bag,
  // and that frame's script runs nested inside it, before the word back. The third is dropped
  // because the level has left frame 2.
  level.script(2, [&] {
    bag.nextFrame();
    note("back");
  });
  level.script(2, noting("stale"));
  rig.tick(3);
  EXPECT_EQ(heard(), "level1 level2 level7 back");
  EXPECT_EQ(level.currentFrame(), 7);
}

TEST_F(Timeline, ANewChildThatMovesItsParentDoesNotCostItTheFramesScript) {
  auto defined = noisy("level", 5);
  // Stays valid after the move below, which hands over the pointer and leaves the clip where it
  // is.
  Clip& level = *defined;
  for (const char* name : {"bag", "otherBag"}) {
    level.place({2, 5}, name, [&] {
      auto bag = resting();
      // The two bags step the level from 2 to 3 and then to 4. Frame 4 lies in both spans, so both
      // children stay, and a step stops the level, so the second tick adds nothing.
      bag->script(1, [&] { level.nextFrame(); });
      return bag;
    });
  }
  root.add(std::move(defined));
  rig.tick(2);
  EXPECT_EQ(heard(), "level1 level2 level3 level4");
  EXPECT_EQ(level.children().size(), 2U);
}

TEST_F(Timeline, TheScriptsOwnStopPlayOrJumpWinsOverTheMove) {
  Clip& clip = root.add(resting());
  clip.stopAt(3);
  clip.script(5, [&] { clip.play(); });
  clip.script(8, [&] { clip.gotoAndStop(2); });

  // The stop on frame 3 beats the play asked for here; further down, the play in frame 5's script
  // beats gotoAndStop in the same way.
  clip.gotoAndPlay(3);
  rig.tick();
  EXPECT_EQ(clip.currentFrame(), 3);
  clip.gotoAndStop(5);
  rig.tick();
  EXPECT_EQ(clip.currentFrame(), 6);
  clip.gotoAndPlay(8);
  rig.tick();
  EXPECT_EQ(clip.currentFrame(), 2);
}

TEST_F(Timeline, AStepStopsAndClampsWhilePlayWraps) {
  Clip& clip = root.add(noisy("f", 2));
  clip.prevFrame();
  rig.tick();
  // The first step reaches frame 2 and the others stay there without running its script again. A
  // step also stops the clip, so the tick that follows is silent.
  for (int step = 0; step < 3; ++step) clip.nextFrame();
  rig.tick();
  clip.play();
  EXPECT_EQ(heard(), "f1 f2");
  rig.tick(2);
  EXPECT_EQ(heard(), "f1 f2");
}

TEST_F(Timeline, TheFrameAlreadyShownRunsNothingAgain) {
  root.add(noisy("still", 1));
  auto defined = noisy("f", 3);
  defined->place({1, 1}, "egg", [&] { return noisy("egg", 1); });
  Clip& clip = root.add(std::move(defined));
  heard();
  clip.gotoAndStop(1);
  clip.gotoAndPlay(1);
  EXPECT_EQ(heard(), "");
  rig.tick();
  EXPECT_EQ(heard(), "f2");
}

TEST_F(Timeline, AParentStartsANewChildWhichRunsOnWhileTheParentRests) {
  Clip& level = root.add(resting());
  level.place({4, 6}, "bowl", resting);
  level.script(4, [&] { level.get<Clip>("bowl").gotoAndPlay(2); });
  level.gotoAndStop(4);
  rig.tick(3);
  EXPECT_EQ(level.get<Clip>("bowl").currentFrame(), 5);
  EXPECT_EQ(level.currentFrame(), 4);
}

TEST_F(Timeline, AllOfAFramesChildrenExistBeforeAnyOfTheirScriptsRuns) {
  Clip& level = root.add(resting());
  level.place({2, 2}, "bowl", [&] {
    auto bowl = resting();
    // The jar is placed after the bowl, so it is found only if both are made before this runs.
    bowl->script(1, [&] { note(level.find("jar") ? "jar" : "nothing"); });
    return bowl;
  });
  level.place({2, 2}, "jar", resting);
  level.nextFrame();
  EXPECT_EQ(heard(), "jar");
}

TEST_F(Timeline, AJumpOffStageBuildsTheChildrenOfPlacedClipsToo) {
  const auto level = resting();
  level->place({2, 2}, "pan", [] {
    auto pan = resting();
    pan->place({}, "smoke", resting);
    return pan;
  });
  level->gotoAndStop(2);
  EXPECT_NE(level->find("pan.smoke"), nullptr);
}

TEST_F(Timeline, APlacementKeepsItsStateWithinItsSpanAndIsFreshInAnother) {
  Clip& level = root.add(resting());
  level.place({2, 5}, "pan", resting);
  level.place({2, 9}, "lid", resting);
  level.place({6, 9}, "pan", resting);
  level.gotoAndStop(4);
  const Ref<Clip> pan = &level.get<Clip>("pan");
  pan->gotoAndStop(7);
  pan->moveTo({-500, 0}).raise();

  level.prevFrame();
  level.gotoAndStop(5);
  ASSERT_TRUE(pan);
  EXPECT_EQ(pan->currentFrame(), 7);
  EXPECT_EQ(pan->x, -500);
  EXPECT_EQ(level.children().back().get(), pan.get());

  // Frame 6 lies in the second pan's span and frame 2 in the first's, so each jump makes a new
  // pan, while the lid's span covers both frames.
  for (const int frame : {6, 2}) {
    level.gotoAndStop(frame);
    EXPECT_FALSE(pan);
    EXPECT_EQ(level.get<Clip>("pan").currentFrame(), 1);
    EXPECT_EQ(level.children().size(), 2U);
  }
  EXPECT_EQ(level.children().front()->name, "pan") << "placements lie in the order given, whenever they were made";
}

TEST_F(Timeline, APlacedClipThatWasTakenAwayIsNeitherMadeAgainNorDropped) {
  Clip& level = root.add(resting());
  level.place({2, 5}, "dish", resting);
  level.gotoAndStop(2);
  // The dish now belongs to the root. The level must not make another at frame 4, still within the
  // span, nor destroy this one when it leaves the span for frame 8.
  const Ref<Node> dish = &root.add(level.get("dish").detach());
  level.gotoAndStop(4);
  EXPECT_EQ(level.find("dish"), nullptr);
  level.gotoAndStop(8);
  EXPECT_TRUE(dish);
}

TEST_F(Timeline, KeyedMotionIsPosedBeforeTheScript) {
  Clip& clip = root.add(resting());
  // t goes from 0 at frame 2 to 1 at frame 6, so frame 3 gives 1/4 and x is 25. Eight ticks end on
  // frame 9, where x still has its last pose.
  clip.animate({2, 6}, [&](float t) { clip.x = 100 * t; });
  clip.script(3, [&] { note(std::to_string(std::lround(clip.x))); });
  clip.play();
  rig.tick(8);
  EXPECT_EQ(heard(), "25");
  EXPECT_EQ(clip.x, 100);
}

TEST_F(Timeline, TheCurrentLabelIsTheNearestAtOrBeforeTheFrame) {
  Clip& clip = root.add(resting());
  clip.label(3, "ani");
  clip.label(5, "Ani");
  clip.label(8, "ani");
  const std::map<int, std::string> labels{{2, ""}, {3, "ani"}, {4, "ani"}, {7, "Ani"}, {10, "ani"}};
  for (const auto& [frame, label] : labels) {
    clip.gotoAndStop(frame);
    EXPECT_EQ(clip.currentLabel(), label) << frame;
  }
  // Two frames bear this label and the first is taken. Case counts, so the one in capitals is
  // unknown and throws.
  clip.gotoAndStop("ani");
  EXPECT_EQ(clip.currentFrame(), 3);
  EXPECT_THROW(clip.gotoAndPlay("ANI"), std::logic_error);
}

TEST_F(Timeline, WhatIsStartedDuringATickAdvancesFromTheNextWhateverItsPlace) {
  Clip& earlier = root.add(resting());
  Clip& starter = root.add<Clip>("starter", 10);
  Clip& later = root.add(resting());
  // Runs in the first tick. Clips on either side of the starter, and a new one, must all wait for
  // the second tick, so 5 becomes 6 and 1 becomes 2.
  starter.script(2, [&] {
    earlier.gotoAndPlay(5);
    later.gotoAndPlay(5);
    root.add<Clip>("new", 10);
  });
  rig.tick(2);
  EXPECT_EQ(earlier.currentFrame(), 6);
  EXPECT_EQ(later.currentFrame(), 6);
  EXPECT_EQ(root.get<Clip>("new").currentFrame(), 2);
}

TEST_F(Timeline, TickHandlersRunInTheirOrderBeforeTimelinesAndMayAskForPlayEveryTick) {
  Clip& clip = root.add(noisy("f", 3));
  rig.stage().onTick.connect(root, noting("a"));
  rig.stage().onTick.connect(clip, [&] {
    note("b");
    clip.play();
  });
  rig.tick(2);
  EXPECT_EQ(heard(), "f1 a b f2 a b f3");
}

}  // namespace
}  // namespace stage
