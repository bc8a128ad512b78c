/*
 * Puts the whole game together as one set of rules, from sounds and theme to levels, recipe pages
 * and final screen, and hands it to LevelMapGame, which the game's class extends without adding
 * behaviour.
 */
#include "games/FlowerCupcakes/Candies.h"
#include "games/FlowerCupcakes/Recipe.h"
#include "games/FlowerCupcakes/Sounds.h"
#include "games/FlowerCupcakes/Step1_FlowerCupcakes.h"
#include "games/FlowerCupcakes/Step2_FlowerCupcakes.h"
#include "games/FlowerCupcakes/Step3_FlowerCupcakes.h"
#include "games/FlowerCupcakes/Step4_FlowerCupcakes.h"
#include "kitchen/game/Shapes.h"

namespace flower {
namespace {

using namespace kitchen;

// Entries marked loops are the musics and the mixing, egg, and mixer sounds; the click, water and
// spray carry no such mark.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "flower", 1, loops},
                     {MUSIC_YOUWIN, "win", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXING, "mixing", 3, loops},
                     {SOUND_BREAK, "eggCrack", 4, loops},
                     {SOUND_WATER, "water", 2},
                     {SOUND_MIXER, "mixer", 7, loops},
                     {SOUND_SPRAY, "spray", 4}}};
}

GameRules gameRules() {
  // Designated initialisers must follow the order in which the fields are declared, so a new entry
  // cannot go just anywhere.
  return {
      .name = "FlowerCupcakes",
      .theme = {.strong = rgb(0xf2708f), .pale = rgb(0xffe1ea)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_FlowerCupcakes>, "Two-colour batter", "FlowerCupcakes/stageBatter"},
                 {build<Step2_FlowerCupcakes>, "Bake and cut", "FlowerCupcakes/stageCupcakes"},
                 {build<Step3_FlowerCupcakes>, "Candy flowers", "FlowerCupcakes/stageCandies"},
                 {build<Step4_FlowerCupcakes>, "Frost and serve", "dishes/FlowerCupcakes"}},
      // The candy flowers stay as they were made until they are made again, as the cupcakes on the plate do.
      .placingsOutliveTheRun = true,
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      .title = {.recipeFollowsHeldPress = true},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.links = {portalLink, socialLink, storeLink("storePageA")}},
      .map = {.links = {}},
      .finalScreen = {.lastFrame = 25, .dressDish = setTheServedCandies},
  };
}

class FlowerCupcakes final : public LevelMapGame {
 public:
  FlowerCupcakes() : LevelMapGame(gameRules()) {}
};

}  // namespace

// Stands outside the unnamed namespace yet can still name the class, because both are in this
// source file.
QUILLORA_GAME_MODULE(FlowerCupcakes)

}  // namespace flower
