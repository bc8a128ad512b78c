/*
 * Puts the game together: sounds, four levels, rating, recipe and final screen go into one
 * GameRules value, which the game class hands to LinearGame as it is constructed. The levels are
 * listed as build functions, not as finished levels. The decorated plate comes to the final screen
 * through setThePlate, which reads what keepThePlate noted in shared static state; with nothing
 * noted, the dish stays as it is drawn.
 */
#include "games/RedVelvetCupcake/FinalPlate.h"
#include "games/RedVelvetCupcake/Recipe.h"
#include "games/RedVelvetCupcake/Sounds.h"
#include "games/RedVelvetCupcake/Step1_RedVelvetCupcake.h"
#include "games/RedVelvetCupcake/Step2_RedVelvetCupcake.h"
#include "games/RedVelvetCupcake/Step3_RedVelvetCupcake.h"
#include "games/RedVelvetCupcake/Step4_RedVelvetCupcake.h"
#include "kitchen/game/Shapes.h"

namespace redvelvet {
namespace {

using namespace kitchen;

sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 3, loops},
                     {MUSIC_INGAME, "redvelvet", 2, loops},
                     {MUSIC_YOUWIN, "winOnce", 3}},
          .sounds = {{SOUND_MIX, "mixing", 5, loops},
                     {SOUND_CLICK, "click", 5},
                     {SOUND_BREAK, "eggCrack", 5, loops},
                     {SOUND_WATER, "water", 5, loops},
                     {SOUND_MIX1, "mixer", 5, loops}},
          // The stir raises and lowers its own sound alone.
          .volumeReachesAllEffects = false};
}

/// A quarter of the seconds left over the run: above 15 is the best, above 4 the next.
int quarterOfTimeLeft(const Progress& progress) { return progress.timeLeft / 4; }

// The rating works on whole numbers, as the division drops the remainder: 64 seconds left give 16
// and the best rating, 63 give 15 and the next, and 19 give 4, below both.
GameRules gameRules() {
  return {
      .name = "RedVelvetCupcake",
      .theme = {.strong = rgb(0xc8283f), .pale = rgb(0xffe1e6)},
      // The title, the levels and the score panels share one tune.
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .titleMusic = MUSIC_INGAME},
      .levels = {{build<Step1_RedVelvetCupcake>, "Batter", "RedVelvetCupcake/stageBatter"},
                 {build<Step2_RedVelvetCupcake>, "Bake", "RedVelvetCupcake/stageBake"},
                 {build<Step3_RedVelvetCupcake>, "Frosting", "RedVelvetCupcake/stageFrosting"},
                 {build<Step4_RedVelvetCupcake>, "Decorate", "dishes/RedVelvetCupcake"}},
      .rating = {quarterOfTimeLeft, {.first = 16, .second = 5}},
      .buttonLook = ButtonLook::hover,
      .recipe = {.pages = recipePages(), .back = "btnBack", .next = "next", .prev = "prev"},
      .finalScreen = {.lastFrame = 30, .resultFrame = 17, .dressDish = setThePlate},
  };
}

class RedVelvetCupcake final : public LinearGame {
 public:
  RedVelvetCupcake() : LinearGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(RedVelvetCupcake)

}  // namespace redvelvet
