/*
 * Assembles the whole game as data: its sounds, its four levels, its rating and the links of its
 * screens. `soundTable` feeds `gameRules`, which also takes the pages from `recipePages`, and the
 * game class passes the result to `LevelMapGame`, adding no behaviour of its own.
 */
#include "games/DarkChocolateCake/Recipe.h"
#include "games/DarkChocolateCake/Sounds.h"
#include "games/DarkChocolateCake/Step1_DarkChocolateCake.h"
#include "games/DarkChocolateCake/Step2_DarkChocolateCake.h"
#include "games/DarkChocolateCake/Step3_DarkChocolateCake.h"
#include "games/DarkChocolateCake/Step4_DarkChocolateCake.h"
#include "kitchen/game/Shapes.h"

namespace darkchocolate {
namespace {

using namespace kitchen;

sound::Table soundTable() {
  // Mixing, cutting and cheering are in the table and never played.
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "darkchocolate", 0.7F, loops},
                     {MUSIC_YOUWIN, "win", 0.7F, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXING, "mixing", 1, loops},
                     {SOUND_MIXER, "mixer", 5, loops},
                     {SOUND_CUT, "cut", 2},
                     {SOUND_BREAK, "eggCrack", 3},
                     {SOUND_SPRAY, "spray", 3},
                     {SOUND_RIGHT, "right", 3},
                     {SOUND_WRONG, "wrong", 3},
                     {SOUND_DOOR, "door", 8},
                     {SOUND_CHEERS, "score", 3}}};
}

// The rating has two inclusive lower bounds: 9001 points reach the first band, 9000 and 8000 the
// second, and 7999 the lowest.
GameRules gameRules() {
  // Designated initialisers must keep the order in which the struct declares its fields, so a new
  // entry can't go just anywhere. Fields left out keep their defaults.
  return {
      .name = "DarkChocolateCake",
      .theme = {.strong = rgb(0x8a5232), .pale = rgb(0xf6e4d4)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_DarkChocolateCake>, "Leaves", "DarkChocolateCake/stageLeaves"},
                 {build<Step2_DarkChocolateCake>, "Batter", "DarkChocolateCake/stageBatter"},
                 {build<Step3_DarkChocolateCake>, "Bake", "DarkChocolateCake/stageBake"},
                 {build<Step4_DarkChocolateCake>, "Decorate", "dishes/DarkChocolateCake"}},
      // Above 9000, from 8000, and below.
      .rating = {byTotalScore, {.first = 9001, .second = 8000}},
      .title =
          {.links = {portalLink, socialLink, storeLink("storePageA"), {"instructionsBtn", "portal"}, moreGamesButton}},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.lessons = {hintLesson, tapLesson, dragLesson},
                       .links = {portalLink, socialLink, storeLink("storePageA")}},
      .map = {.actsOn = stage::Pointer::click},
      .finalScreen = {.lastFrame = 30,
                      .links = {portalLink,
                                socialLink,
                                storeLink("storePageC"),
                                {"btnGame1", "storePageB"},
                                {"btnGame2", "storePageD"}}},
  };
}

class DarkChocolateCake final : public LevelMapGame {
 public:
  DarkChocolateCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

// Stands outside the unnamed namespace but inside `darkchocolate`, where the class can still be
// named without a qualifier.
QUILLORA_GAME_MODULE(DarkChocolateCake)

}  // namespace darkchocolate
