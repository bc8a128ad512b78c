/*
 * Describes the whole game as data and hands it to the kitchen's one-run game. gameRules() gathers
 * the sound table, the single level, the recipe pages and the settings of the screens, and the
 * game class passes them to its base.
 */
#include "games/StrawberryCake/Recipe.h"
#include "games/StrawberryCake/Sounds.h"
#include "games/StrawberryCake/Task1_StrawberryCake.h"
#include "kitchen/game/Shapes.h"

namespace strawberry {
namespace {

using namespace kitchen;

// The ticking, the whisk and the mixer loop, so something has to stop them: the level does it with
// silenceAt() on frames 42 and 163, and through the baking clock's end.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 3, loops},
                     {MUSIC_INGAME, "strawberry", 2, loops},
                     {MUSIC_YOUWIN, "winOnce", 3}},
          .sounds = {{SOUND_CLOCK, "clockTick", 5, loops},
                     {SOUND_CLOCK1, "clockRing", 5},
                     {SOUND_MIX, "mixing", 5, loops},
                     {SOUND_CLICK, "click", 5},
                     {SOUND_MIX1, "mixer", 6, loops}},
          // The rub and the blend start their effect silent, and raise only that one.
          .volumeReachesAllEffects = false};
}

GameRules gameRules() {
  return {
      .name = "StrawberryCake",
      .theme = {.strong = rgb(0xf2707f), .pale = rgb(0xffe3e6)},
      // The title plays the run's tune, which goes on into the run.
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .titleMusic = MUSIC_INGAME, .toggleVolume = 100},
      .levels = {{build<Task1_StrawberryCake>, "Strawberry cake", "dishes/StrawberryCake"}},
      .rating = {byMeanTimeLeft, {.first = 31, .second = 11}},
      .buttonLook = ButtonLook::hover,
      .title = {.play = "BtnPlay", .recipe = "BtnRecipe"},
      .recipe = {.pages = recipePages(), .back = "backBn", .soundToggle = false, .arrowsReact = false},
      .finalScreen = {.lastFrame = 25, .resultFrame = 15, .playAgain = "playAgain"},
  };
}

class StrawberryCake final : public OneRunGame {
 public:
  // The rules are made before the base exists, so gameRules() is a free function that needs no
  // object.
  StrawberryCake() : OneRunGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(StrawberryCake)

}  // namespace strawberry
