#include "games/BananaCake/Recipe.h"
#include "games/BananaCake/Sounds.h"
#include "games/BananaCake/Step1_BananaCake.h"
#include "games/BananaCake/Step2_BananaCake.h"
#include "games/BananaCake/Step3_BananaCake.h"
#include "games/BananaCake/Step4_BananaCake.h"
#include "kitchen/game/Shapes.h"

namespace banana {
namespace {

using namespace kitchen;

sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "banana", 3, loops},
                     {MUSIC_YOUWIN, "winOnce", 3}},
          .sounds = {{SOUND_CLICK, "click", 4},
                     {SOUND_MIX1, "mixer", 4, loops},
                     {SOUND_MIX, "mixing", 4, loops},
                     {SOUND_BREAK, "eggCrack", 4}},
          // A rub raises and lowers its own sound alone.
          .volumeReachesAllEffects = false};
}

/// A quarter of the seconds left over the run: above 20 is the best, below 10 the lowest.
int quarterOfTimeLeft(const Progress& progress) { return progress.timeLeft / 4; }

GameRules gameRules() {
  return {
      .name = "BananaCake",
      .theme = {.strong = rgb(0xf2a93b), .pale = rgb(0xfff1c4)},
      // The title, the recipe, the levels and the score panels share one tune.
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .titleMusic = MUSIC_INGAME},
      .levels = {{build<Step1_BananaCake>, "Batter", "BananaCake/stageBatter"},
                 {build<Step2_BananaCake>, "Bake", "BananaCake/stageBake"},
                 {build<Step3_BananaCake>, "Frosting", "BananaCake/stageFrosting"},
                 {build<Step4_BananaCake>, "Decorate", "dishes/BananaCake"}},
      .rating = {quarterOfTimeLeft, {.first = 21, .second = 10}},
      .buttonLook = ButtonLook::hover,
      .title = {.play = "BtnPlay", .recipe = "BtnRece"},
      .recipe = {.pages = recipePages(), .back = "BtnBack", .next = "BtnNext", .prev = "BtnPrev"},
      .finalScreen = {.lastFrame = 30, .resultFrame = 17},
  };
}

class BananaCake final : public LinearGame {
 public:
  BananaCake() : LinearGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(BananaCake)

}  // namespace banana
