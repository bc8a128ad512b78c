#include "games/Cupcakes/Recipe.h"
#include "games/Cupcakes/Sounds.h"
#include "games/Cupcakes/Step1_Cupcakes.h"
#include "games/Cupcakes/Step2_Cupcakes.h"
#include "games/Cupcakes/Step3_Cupcakes.h"
#include "games/Cupcakes/Step4_Cupcakes.h"
#include "kitchen/game/Shapes.h"

namespace cupcakes {
namespace {

using namespace kitchen;

sound::Table soundTable() {
  return {.musics = {{MUSIC_INGAME, "cupcakes", 2, loops}},
          .sounds = {{SOUND_CLICK, "click", 2},
                     {SOUND_MIX1, "mixer", 2.5},
                     {SOUND_MIX, "mixing", 2.5},
                     {SOUND_MILK, "water", 2.5},
                     {SOUND_BEAT, "eggCrack", 2.5}}};
}

/// A quarter of the seconds left over the run: above 12 is the best, below 5 the lowest.
int quarterOfTimeLeft(const Progress& progress) { return progress.timeLeft / 4; }

GameRules gameRules() {
  return {
      .name = "Cupcakes",
      .theme = {.strong = rgb(0xec6f9c), .pale = rgb(0xffe4ee)},
      // One tune plays from the title to the final screen, and the toggle brings the sound back a little softer.
      .sound = {.table = soundTable(),
                .click = SOUND_CLICK,
                .titleMusic = MUSIC_INGAME,
                .finalMusic = MUSIC_INGAME,
                .toggleVolume = 70},
      .levels = {{build<Step1_Cupcakes>, "Pink frosting", "Cupcakes/stageFrosting"},
                 {build<Step2_Cupcakes>, "Batter", "Cupcakes/stageBatter"},
                 {build<Step3_Cupcakes>, "Bake", "Cupcakes/stageBake"},
                 {build<Step4_Cupcakes>, "Decorate", "dishes/Cupcakes"}},
      .rating = {quarterOfTimeLeft, {.first = 13, .second = 5}},
      .buttonLook = ButtonLook::hover,
      .title = {.play = "BtnPlay", .recipe = "BtnRece"},
      .recipe = {.pages = recipePages(), .back = "BtnBack"},
      .finalScreen = {.lastFrame = 54, .resultFrame = 46},
  };
}

class Cupcakes final : public LinearGame {
 public:
  Cupcakes() : LinearGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(Cupcakes)

}  // namespace cupcakes
