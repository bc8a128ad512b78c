/*
 * Puts the muffin game together from its sounds, its recipe pages and its one level. The sound
 * table goes into the game's rules, and the rules go to the base class when the game is
 * constructed.
 */
#include "games/BlueberryMuffins/Recipe.h"
#include "games/BlueberryMuffins/Sounds.h"
#include "games/BlueberryMuffins/Task1_BlueberryMuffins.h"
#include "kitchen/game/Shapes.h"

namespace blueberry {
namespace {

using namespace kitchen;

// Entries without loops, such as the win tune and the timer's ring, play through once.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "blueberry", 4, loops},
                     {MUSIC_YOUWIN, "winOnce", 1}},
          .sounds = {{SOUND_CLOCK, "clockTick", 3, loops},
                     {SOUND_CLOCK1, "clockRing", 3},
                     {SOUND_MIX, "mixing", 3, loops},
                     {SOUND_CLICK, "click", 3}}};
}

// With a single level, the mean time left is simply that level's own, and the rating compares it
// with 30 and 10.
GameRules gameRules() {
  return {
      .name = "BlueberryMuffins",
      .theme = {.strong = rgb(0x5a68c8), .pale = rgb(0xe3e6fb)},
      // The title plays the run's tune, which goes on through the recipe card and the run.
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .titleMusic = MUSIC_INGAME, .toggleVolume = 80},
      .levels = {{build<Task1_BlueberryMuffins>, "Blueberry muffins", "dishes/BlueberryMuffins"}},
      .rating = {byMeanTimeLeft, {.first = 30, .second = 10}},
      .buttonLook = ButtonLook::hover,
      .title = {.play = "playBn", .recipe = "rece"},
      .recipe = {.pages = recipePages(), .back = "backBn"},
      .finalScreen = {.lastFrame = 35, .resultFrame = 16, .playAgain = "playAgain"},
  };
}

class BlueberryMuffins final : public OneRunGame {
 public:
  BlueberryMuffins() : OneRunGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(BlueberryMuffins)

}  // namespace blueberry
