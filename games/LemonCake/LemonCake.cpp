/*
 * Sets up the lemon cake game as data: soundTable() feeds gameRules(), and LemonCake hands the
 * result to OneRunGame when it is constructed. The steps of play are not here; the single level is
 * built from Container_LemonCake.
 */
#include "games/LemonCake/Container_LemonCake.h"
#include "games/LemonCake/Recipe.h"
#include "games/LemonCake/Sounds.h"
#include "kitchen/game/Shapes.h"

namespace lemon {
namespace {

using namespace kitchen;

sound::Table soundTable() {
  // The winning tune is the one music without loops, so it ends by itself while the other two
  // repeat.
  return {
      .musics = {{MUSIC_WELCOME, "welcome", 2, loops}, {MUSIC_INGAME, "lemon", 5, loops}, {MUSIC_YOUWIN, "winOnce", 3}},
      .sounds = {{SOUND_CLOCK1, "clockRing", 4},
                 {SOUND_CLOCK, "clockTick", 4, loops},
                 {SOUND_MIX, "mixing", 4, loops},
                 {SOUND_CLICK, "click", 3},
                 {SOUND_MIX1, "mixer", 5, loops}}};
}

// The named initialisers must keep the order in which GameRules declares its fields, and a field
// left out keeps its default.
GameRules gameRules() {
  return {
      .name = "LemonCake",
      .theme = {.strong = rgb(0xe9b21c), .pale = rgb(0xfff6cf)},
      // The title plays the run's tune, which goes on through the recipe card and the run.
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .titleMusic = MUSIC_INGAME, .toggleVolume = 80},
      .levels = {{build<Container_LemonCake>, "Lemon cake", "dishes/LemonCake"}},
      .rating = {byMeanTimeLeft, {.first = 30, .second = 10}},
      .buttonLook = ButtonLook::hover,
      .title = {.play = "btnPlay", .recipe = "btnRecipe"},
      .recipe = {.pages = recipePages(), .back = "btnBack"},
      .finalScreen = {.lastFrame = 35, .resultFrame = 16, .playAgain = "BtnPlayAgain"},
  };
}

class LemonCake final : public OneRunGame {
 public:
  LemonCake() : OneRunGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(LemonCake)

}  // namespace lemon
