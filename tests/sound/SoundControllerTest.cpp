/*
 * Checks how a SoundController turns the numbered rows of a table into plays, stops and volumes.
 * The rig takes the place of the audio output and keeps the channels and a count of plays for each
 * file, so a test can tell a sound that ran on from one that was started again. Each test gets a
 * new rig and a new controller with the same small table. The last test uses the rig's links
 * instead.
 */
#include "sound/SoundController.h"

#include <gtest/gtest.h>

#include "sound/URLHandler.h"
#include "tools/harness/Rig.h"

namespace sound {
namespace {

enum { MUSIC_TITLE, MUSIC_BOOK };
// SOUND_EMPTY gets no row in the table, which makes it the empty slot of the tests below.
enum { SOUND_CLICK, SOUND_MIXER, SOUND_EMPTY };

// The number after a file's name is its gain, 1 if left out; the last value makes it loop.
Table table() {
  return {.musics = {{MUSIC_TITLE, "title", 3, true}, {MUSIC_BOOK, "book", 1, true}},
          .sounds = {{SOUND_CLICK, "click"}, {SOUND_MIXER, "mixer", 2, true}}};
}

class SoundTable : public testing::Test {
 protected:
  // Files in channel order with a space between, and an empty string when nothing plays.
  std::string playing() const {
    std::string files;
    for (const auto& play : rig.audio.channels()) files += (files.empty() ? "" : " ") + play.file;
    return files;
  }
  float volumeOf(const std::string& file) const { return rig.audio.channel(file).value().volume; }

  // Declared before the controller, so the rig exists when the controller is made and outlasts it.
  harness::Rig rig;
  SoundController snd{table()};
};

TEST_F(SoundTable, AMusicRunsOnWhenAskedForAgainAndGivesWayToAnother) {
  snd.playMusic(MUSIC_TITLE);
  rig.tick(30 * 120);
  snd.playMusic(MUSIC_TITLE);
  EXPECT_EQ(playing(), "title");
  EXPECT_EQ(rig.audio.timesPlayed("title"), 1);
  snd.playMusic(MUSIC_BOOK);
  EXPECT_EQ(playing(), "book");
}

TEST_F(SoundTable, StopMusicIgnoresItsIndexAndAStoppedMusicStartsAgain) {
  snd.playMusic(MUSIC_TITLE);
  // Names the book while the title plays, and the title stops all the same.
  snd.stopMusic(MUSIC_BOOK);
  EXPECT_EQ(playing(), "");
  snd.playMusic(MUSIC_TITLE);
  snd.stopAllMusics();
  snd.playMusic(MUSIC_TITLE);
  EXPECT_EQ(playing(), "title");
  EXPECT_EQ(rig.audio.timesPlayed("title"), 3);
}

TEST_F(SoundTable, AStopOfAllOutputLeavesTheCurrentMusicHoldingItsChannel) {
  snd.playMusic(MUSIC_BOOK);
  // Stops the channels behind the controller's back. It still holds the book for its current
  // music, so asking for it again starts nothing.
  rig.audio.stopAll();
  snd.playMusic(MUSIC_BOOK);
  EXPECT_EQ(playing(), "");
}

TEST_F(SoundTable, AOneShotRestartsALoopRunsOnAndNeitherPlaysTwiceAtOnce) {
  for (const int effect : {SOUND_CLICK, SOUND_CLICK, SOUND_MIXER, SOUND_MIXER}) snd.playSound(effect);
  EXPECT_EQ(playing(), "click mixer");
  EXPECT_EQ(rig.audio.timesPlayed("click"), 2);
  EXPECT_EQ(rig.audio.timesPlayed("mixer"), 1);
}

TEST_F(SoundTable, EffectStopsSpareTheMusicAndEmptySlotsDoNothing) {
  snd.stopCurrentSound();
  snd.playMusic(MUSIC_BOOK);
  snd.playSound(SOUND_MIXER);
  snd.playSound(SOUND_CLICK);
  // The current sound is the one played last, the click, so the mixer started before it goes on.
  snd.stopCurrentSound();
  snd.playSound(SOUND_EMPTY);
  snd.stopSound(SOUND_EMPTY);
  EXPECT_EQ(playing(), "book mixer");
  snd.stopAllSoundEffects();
  EXPECT_EQ(playing(), "book");
}

TEST_F(SoundTable, AVolumeIsMultipliedByTheGainAndOnlyMusicIsCappedAt100) {
  snd.playMusic(MUSIC_TITLE);
  snd.playSound(SOUND_MIXER);
  // Before any volume is set the level is 0.7: 0.7 times the gain 3 gives 2.1, and 0.7 times 2
  // gives 1.4.
  EXPECT_FLOAT_EQ(volumeOf("title"), 2.1F);
  EXPECT_FLOAT_EQ(volumeOf("mixer"), 1.4F);
  struct Case {
    int percent;
    float music, effect;
  };
  // At 250 the music stops at its full gain, 1 times 3, while the effect reaches 2.5 times 2,
  // which is 5. Below zero both are silent.
  for (const auto& [percent, music, effect] : {Case{80, 2.4F, 1.6F}, Case{-5, 0, 0}, Case{250, 3, 5}}) {
    snd.setVolumes(percent);
    EXPECT_FLOAT_EQ(volumeOf("title"), music);
    EXPECT_FLOAT_EQ(volumeOf("mixer"), effect);
  }
}

TEST_F(SoundTable, AVolumeSetBeforehandHoldsAndAHighGainDoesNotRunIntoTheMixersCeiling) {
  snd.setVolumes(80);
  snd.playMusic(MUSIC_TITLE);
  snd.playSound(SOUND_CLICK);
  // The channel's volume is 0.8 times 3, yet what is heard stays at 0.8 and is not cut off at 1.
  EXPECT_FLOAT_EQ(rig.audio.channel("title").value().heard, 0.8F);
  EXPECT_FLOAT_EQ(volumeOf("click"), 0.8F);
}

TEST_F(SoundTable, InSomeTablesAVolumeReachesOnlyTheLastEffect) {
  Table narrow = table();
  narrow.volumeReachesAllEffects = false;
  SoundController game(narrow);
  game.playSound(SOUND_MIXER);
  game.playSound(SOUND_CLICK);
  // Reaches the click, which was played last; the mixer keeps its 0.7 times 2.
  game.setSoundVolume(0);
  EXPECT_FLOAT_EQ(volumeOf("mixer"), 1.4F);
  EXPECT_FLOAT_EQ(volumeOf("click"), 0);
}

TEST(MoreGames, OpensTheAddressOfTheSettingsEveryTime) {
  harness::Rig rig;
  URLHandler::openPlayMoreGames();
  URLHandler::openPlayMoreGames();
  // Stops the test if an address is lacking, since the next line reads the second one.
  ASSERT_EQ(rig.links.opened.size(), 2U);
  EXPECT_TRUE(rig.links.opened[1].starts_with("https://"));
}

}  // namespace
}  // namespace sound
