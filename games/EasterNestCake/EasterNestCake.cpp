/*
 * Puts the game together as one table of rules: the shop, the three cooking levels, the sounds,
 * the scoring and the pages around them. Shop and levels are given as builders, so that none of
 * them is made while the table is filled in. The game class only passes that table to its base,
 * and the module macro below names it as the game of this module.
 */
#include "games/EasterNestCake/Recipe.h"
#include "games/EasterNestCake/Shop.h"
#include "games/EasterNestCake/Sounds.h"
#include "games/EasterNestCake/Step1_EasterNestCake.h"
#include "games/EasterNestCake/Step2_EasterNestCake.h"
#include "games/EasterNestCake/Step3_EasterNestCake.h"
#include "kitchen/game/Shapes.h"

namespace easter {
namespace {

using namespace kitchen;

/// Made with the rest, and never played.
constexpr int MUSIC_INGAME1 = 3;

// The click and the right and wrong sounds have no `loops`. The mixer, egg and stirring sounds do,
// so the steps that start them also say over which frames, or during which move, they sound.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "easter", 1, loops},
                     {MUSIC_YOUWIN, "win", 1, loops},
                     {MUSIC_INGAME1, "easter", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXER, "mixer", 6, loops},
                     {SOUND_BREAKINGSOUND, "eggCrack", 2, loops},
                     {SOUND_MIXINGSOUND, "mixing", 2, loops},
                     {SOUND_WRONG, "wrong", 2},
                     {SOUND_RIGHT, "right", 2}}};
}

// The levels stand in cooking order, as each carries on from what the one before it made. The star
// steps run from the highest to the lowest, as they do in the levels' own rules.
GameRules gameRules() {
  return {
      .name = "EasterNestCake",
      .theme = {.strong = rgb(0x9f7fdb), .pale = rgb(0xefe6fc)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .shop = build<Step0_EasterNestCake>,
      .levels = {{build<Step1_EasterNestCake>, "Lemon cake", "EasterNestCake/stageCake"},
                 {build<Step2_EasterNestCake>, "Six colours", "EasterNestCake/stageColours"},
                 {build<Step3_EasterNestCake>, "The nest", "dishes/EasterNestCake"}},
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      .title =
          {.links = {portalLink, socialLink, storeLink("storePageA"), {"instructionsBtn", "portal"}, moreGamesButton}},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.lessons = {shopLesson, tapLesson, dragLesson},
                       .links = {portalLink, socialLink, storeLink("storePageA")}},
      .report = {.grades = {.first = 1501, .second = 1000}, .starSteps = {1701, 1400, 1250, 1150}},
      .finalScreen = {.links = {portalLink,
                                socialLink,
                                storeLink("storePageC"),
                                {"btnGame1", "storePageB"},
                                {"btnGame2", "storePageD"},
                                moreGamesButton}},
  };
}

class EasterNestCake final : public ShopLevelGame {
 public:
  EasterNestCake() : ShopLevelGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(EasterNestCake)

}  // namespace easter
