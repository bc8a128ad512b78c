/*
 * Describes the whole game as data and registers it as a module. The rules gather the sounds, the
 * four levels in playing order, the recipe pages and the links of each screen, and the game class
 * passes them to LevelMapGame, which does the running.
 */
#include "games/ShamrockCake/Recipe.h"
#include "games/ShamrockCake/Sounds.h"
#include "games/ShamrockCake/Step1_ShamrockCake.h"
#include "games/ShamrockCake/Step2_ShamrockCake.h"
#include "games/ShamrockCake/Step3_ShamrockCake.h"
#include "games/ShamrockCake/Step4_ShamrockCake.h"
#include "kitchen/game/Shapes.h"

namespace shamrock {
namespace {

using namespace kitchen;

// Each row ties an id to its sound. The rows marked as looping do not end by themselves, so a step
// that plays one needs an end frame, as the mixer has in the first level.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "shamrock", 2, loops},
                     {MUSIC_YOUWIN, "win", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_CUT, "cut", 1},
                     {SOUND_FRY, "fry", 3, loops},
                     {SOUND_MIXER, "mixer", 5, loops},
                     {SOUND_BREAKINGSOUND, "eggCrack", 2},
                     {SOUND_MIXINGSOUND, "mixing", 2, loops}}};
}

// The levels are listed as build functions that are named but not called, so no level is
// constructed while the rules are put together.
GameRules gameRules() {
  return {
      .name = "ShamrockCake",
      .theme = {.strong = rgb(0x56bd62), .pale = rgb(0xd9f3d5)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_ShamrockCake>, "Cheesecake", "ShamrockCake/stageCheesecake"},
                 {build<Step2_ShamrockCake>, "Green layers", "ShamrockCake/stageLayers"},
                 {build<Step3_ShamrockCake>, "Frosting", "ShamrockCake/stageFrosting"},
                 {build<Step4_ShamrockCake>, "Decorate", "dishes/ShamrockCake"}},
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      .title = {.links = {portalLink, socialLink, storeLink("storePageA"), {"instructionsBtn", "portal"}},
                .recipeFollowsHeldPress = true},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.links = {portalLink, socialLink, storeLink("storePageA")}},
      .finalScreen = {.lastFrame = 20,
                      .links = {portalLink,
                                socialLink,
                                storeLink("storePageC"),
                                {"btnGame2", "storePageA"},
                                {"btnGame1", "storePageB"},
                                moreGamesButton}},
  };
}

class ShamrockCake final : public LevelMapGame {
 public:
  ShamrockCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

// Stands outside the unnamed namespace but in the same file, where the class can still be named.
QUILLORA_GAME_MODULE(ShamrockCake)

}  // namespace shamrock
