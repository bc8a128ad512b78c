/*
 * Describes a whole game as data and registers it as a module. One table of sounds and one set of
 * rules, with levels, grades, links and screens, are built by plain functions and handed to the
 * base class, which gets nothing else from the game. The levels themselves are named here by their
 * builders.
 */
#include "games/OreoCheeseCake/Recipe.h"
#include "games/OreoCheeseCake/Sounds.h"
#include "games/OreoCheeseCake/Step1_OreoCheeseCake.h"
#include "games/OreoCheeseCake/Step2_OreoCheeseCake.h"
#include "games/OreoCheeseCake/Step3_OreoCheeseCake.h"
#include "games/OreoCheeseCake/Step4_OreoCheeseCake.h"
#include "kitchen/game/Shapes.h"

namespace oreo {
namespace {

using namespace kitchen;

// The three musics, the mixing, the water and the mixer loop; click, break and score do not. The
// rules below refer to SOUND_CLICK and SOUND_SCORE, so both need their entries here.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "cookie", 0.7, loops},
                     {MUSIC_YOUWIN, "win", 0.7, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXING, "mixing", 0.2, loops},
                     {SOUND_WATER, "water", 5, loops},
                     {SOUND_BREAK, "eggCrack", 3},
                     {SOUND_SCORE, "score", 2},
                     {SOUND_MIXER, "mixer", 2, loops}}};
}

// The rating bounds are the lowest totals of their grades: 12301 earns the best, 12300 and 9500
// the middle one, and 9499 falls below both. The designated fields must keep the order in which
// their structs declare them.
GameRules gameRules() {
  return {
      .name = "OreoCheeseCake",
      .theme = {.strong = rgb(0x4a342e), .pale = rgb(0xe6edfb)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_OreoCheeseCake>, "Cookie crust", "OreoCheeseCake/stageCrust"},
                 {build<Step2_OreoCheeseCake>, "Cheesecake", "OreoCheeseCake/stageFilling"},
                 {build<Step3_OreoCheeseCake>, "Panda cakes", "OreoCheeseCake/stagePanda"},
                 {build<Step4_OreoCheeseCake>, "Panda muffins", "dishes/OreoCheeseCake"}},
      // Above 12300 is the best grade, from 9500 the middle one.
      .rating = {byTotalScore, {.first = 12301, .second = 9500}},
      .title = {.links = {portalLink, socialLink, storeLink("storePageA"), {"instructionsBtn", "portal"}},
                .recipeFollowsHeldPress = true},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.links = {portalLink, socialLink, storeLink("storePageA")}},
      .finalScreen = {.lastFrame = 25,
                      .fanfare = FinalRules::Cue{10, SOUND_SCORE},
                      .links = {portalLink,
                                socialLink,
                                storeLink("storePageA"),
                                {"btnGame1", "storePageB"},
                                {"btnGame2", "storePageC"},
                                moreGamesButton}},
  };
}

class OreoCheeseCake final : public LevelMapGame {
 public:
  OreoCheeseCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

// Stands outside the unnamed namespace but in the same source file, where the class can still be
// named.
QUILLORA_GAME_MODULE(OreoCheeseCake)

}  // namespace oreo
