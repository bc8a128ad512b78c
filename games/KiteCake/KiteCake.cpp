/*
 * Gathers what makes up the kite cake game, from sounds and colours to levels, rating and screens,
 * into one GameRules value. The game class only hands that value to LevelMapGame, and the module
 * macro then registers the class.
 */
#include "games/KiteCake/Recipe.h"
#include "games/KiteCake/Sounds.h"
#include "games/KiteCake/Step1_KiteCake.h"
#include "games/KiteCake/Step2_KiteCake.h"
#include "games/KiteCake/Step3_KiteCake.h"
#include "games/KiteCake/Step4_KiteCake.h"
#include "kitchen/game/Shapes.h"

namespace kite {
namespace {

using namespace kitchen;

// The mixing and mixer sounds are marked as loops, like the music, so they go on until something
// stops them; the other sounds carry no such mark.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "kite", 0.7F, loops},
                     {MUSIC_YOUWIN, "win", 0.7F, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXING, "mixing", 3, loops},
                     {SOUND_MIXER, "mixer", 5, loops},
                     {SOUND_CUT, "cut", 2},
                     {SOUND_BREAK, "eggCrack", 3}}};
}

// The levels are listed in playing order, each with its builder, its title and its picture. The
// recipe pages use some of the same pictures, so renaming one means changing both places.
GameRules gameRules() {
  return {
      .name = "KiteCake",
      .theme = {.strong = rgb(0x9468d6), .pale = rgb(0xe6f6dc)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_KiteCake>, "Strawberry batter", "KiteCake/stageBatter"},
                 {build<Step2_KiteCake>, "Bake and turn out", "KiteCake/stageBaking"},
                 {build<Step3_KiteCake>, "Green and purple", "KiteCake/stageIcing"},
                 {build<Step4_KiteCake>, "Ice and decorate", "dishes/KiteCake"}},
      // Rated by the sum of the four totals: above 9000 is the best grade, 8000 and up the next.
      .rating = {byTotalScore, {.first = 9001, .second = 8000}},
      .title = {.recipeFollowsHeldPress = true},
      .recipe = {.pages = recipePages(), .links = {socialLink, portalLink}},
      // The time left earns points, and no stars.
      .instructions = {.lessons = {hintLesson, dragLesson, {"KiteCake/lessonBonus", "Time left over\nearns a bonus"}},
                       .links = {socialLink, portalLink, storeLink("storePageA")}},
      .map = {.actsOn = stage::Pointer::click, .links = {}},
      .finalScreen = {.lastFrame = 25},
  };
}

class KiteCake final : public LevelMapGame {
 public:
  KiteCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

// This stands outside the unnamed namespace but inside kite, where the plain name KiteCake still
// finds the class above.
QUILLORA_GAME_MODULE(KiteCake)

}  // namespace kite
