/*
 * Gathers everything that sets this game apart into one GameRules value: its sounds, the four
 * levels in playing order, the grading, the recipe pages and the settings of the screens. The game
 * class adds nothing of its own and hands that value to LevelMapGame. The levels and the fridge
 * clock play their sounds by the identifiers that the table here ties to names.
 */
#include "games/ChocolatePeanutButterCake/Recipe.h"
#include "games/ChocolatePeanutButterCake/Sounds.h"
#include "games/ChocolatePeanutButterCake/Step1_ChocolatePeanutButterCake.h"
#include "games/ChocolatePeanutButterCake/Step2_ChocolatePeanutButterCake.h"
#include "games/ChocolatePeanutButterCake/Step3_ChocolatePeanutButterCake.h"
#include "games/ChocolatePeanutButterCake/Step4_ChocolatePeanutButterCake.h"
#include "kitchen/game/Shapes.h"

namespace peanut {
namespace {

using namespace kitchen;

// The entries marked loops go on until something stops them, which is why FridgeClock stops
// SOUND_CLOCK before it plays SOUND_CLOCK1, an entry without the mark.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 2, loops},
                     {MUSIC_INGAME, "peanut", 2, loops},
                     {MUSIC_YOUWIN, "win", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_CUT, "cut", 1},
                     {SOUND_FRY, "fry", 3, loops},
                     {SOUND_MIXER, "mixer", 10, loops},
                     {SOUND_BREAKINGSOUND, "eggCrack", 2, loops},
                     {SOUND_MIXINGSOUND, "mixing", 2, loops},
                     {SOUND_CLOCK, "clockTick", 3, loops},
                     {SOUND_CLOCK1, "clockRing", 4},
                     {SOUND_WATER, "water", 2}}};
}

// The pictures of the four levels are also those of the recipe's step pages, so a renamed picture
// has to change in both places. For the rating, stars of 5, 4, 4 and 2 make 15, a mean of 3.75,
// which counts as 3 and so earns the second grade.
GameRules gameRules() {
  return {
      .name = "ChocolatePeanutButterCake",
      .theme = {.strong = rgb(0xa5603a), .pale = rgb(0xf8e6cc)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_ChocolatePeanutButterCake>, "Chocolate batter", "ChocolatePeanutButterCake/stageBatter"},
                 {build<Step2_ChocolatePeanutButterCake>, "Two layers", "ChocolatePeanutButterCake/stageLayers"},
                 {build<Step3_ChocolatePeanutButterCake>, "Peanut frosting", "ChocolatePeanutButterCake/stageFrosting"},
                 {build<Step4_ChocolatePeanutButterCake>, "Put it together", "dishes/ChocolatePeanutButterCake"}},
      // The mean of the four stars, its fraction dropped: 4 or 5 is the best grade, 2 or 3 the next.
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      // A button let go elsewhere keeps its pressed look until a release lands on it.
      .buttonLook = ButtonLook::pressedUntilUp,
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.links = {portalLink, socialLink, storeLink("developerPage")}},
      .map = {.actsOn = stage::Pointer::press, .links = {}},
      .finalScreen = {.lastFrame = 20},
  };
}

class ChocolatePeanutButterCake final : public LevelMapGame {
 public:
  // A free function builds the rules, so they are complete before the base class is constructed
  // and need nothing from this object.
  ChocolatePeanutButterCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

// The class lives in the unnamed namespace, so this line has to stay in the same source, inside
// peanut and after the class.
QUILLORA_GAME_MODULE(ChocolatePeanutButterCake)

}  // namespace peanut
