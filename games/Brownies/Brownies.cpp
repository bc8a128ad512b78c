#include "games/Brownies/Pantry.h"
#include "games/Brownies/Recipe.h"
#include "games/Brownies/Sounds.h"
#include "games/Brownies/Step1_Brownies.h"
#include "games/Brownies/Step2_Brownies.h"
#include "games/Brownies/Step3_Brownies.h"
#include "games/Brownies/Step4_Brownies.h"
#include "kitchen/game/Shapes.h"
#include "sound/URLHandler.h"

namespace brownies {
namespace {

using namespace kitchen;

sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "brownies", 2, loops},
                     {MUSIC_YOUWIN, "win", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 3},
                     {SOUND_CUT, "cut", 3},
                     {SOUND_MIX, "mixing", 3},
                     {SOUND_BREAK, "eggCrack", 3},
                     {SOUND_WATER, "water", 3},
                     {SOUND_MIX1, "mixer", 5, loops}},
          // Volumes count 70 as full, and the music goes no higher.
          .fullVolume = 70};
}

/// A quarter of the seconds left over the run: above 20 is the best, 10 and below the lowest.
int quarterOfTimeLeft(const Progress& progress) { return progress.timeLeft / 4; }

GameRules gameRules() {
  return {
      .name = "Brownies",
      .theme = {.strong = rgb(0x9a5b36), .pale = rgb(0xfbeee0)},
      // One tune plays from the title through the levels and their score panels.
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .titleMusic = MUSIC_INGAME},
      .levels = {{build<Step1_Brownies>, "Batter", "Brownies/stageBatter"},
                 {build<Step2_Brownies>, "Bake", "Brownies/stageBake"},
                 {build<Step3_Brownies>, "Frosting", "Brownies/stageFrosting"},
                 {build<Step4_Brownies>, "Cut and serve", "dishes/Brownies"}},
      .rating = {quarterOfTimeLeft, {.first = 21, .second = 11}},
      .title = {.play = "btnPlay", .recipe = "btnRecipe"},
      // Its link leads to the maker's other games, silently.
      .recipe = {.pages = recipePages(), .back = "btnBack", .links = {{"vennix", sound::URLHandler::playmoregamesURL}}},
      .finalScreen = {.lastFrame = 88, .dressDish = setOutTheServedTray},
  };
}

class Brownies final : public LinearGame {
 public:
  Brownies() : LinearGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(Brownies)

}  // namespace brownies
