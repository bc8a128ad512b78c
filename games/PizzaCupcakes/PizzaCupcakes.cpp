#include "games/PizzaCupcakes/Recipe.h"
#include "games/PizzaCupcakes/Shop.h"
#include "games/PizzaCupcakes/Sounds.h"
#include "games/PizzaCupcakes/Step1_PizzaCupcakes.h"
#include "games/PizzaCupcakes/Step2_PizzaCupcakes.h"
#include "games/PizzaCupcakes/Step3_PizzaCupcakes.h"
#include "kitchen/game/Shapes.h"

namespace pizza {
namespace {

using namespace kitchen;

/// Made with the rest, and never played.
constexpr int MUSIC_INGAME1 = 3;

sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "pizza", 1, loops},
                     {MUSIC_YOUWIN, "win", 1, loops},
                     {MUSIC_INGAME1, "pizza", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXER, "mixer", 6, loops},
                     {SOUND_BREAKINGSOUND, "eggCrack", 2, loops},
                     {SOUND_MIXINGSOUND, "mixing", 2, loops},
                     {SOUND_WRONG, "wrong", 2},
                     {SOUND_RIGHT, "right", 2}}};
}

GameRules gameRules() {
  return {
      .name = "PizzaCupcakes",
      .theme = {.strong = rgb(0xe2574c), .pale = rgb(0xfff0dc)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .shop = build<Step0_PizzaCupcakes>,
      .levels = {{build<Step1_PizzaCupcakes>, "The batter", "PizzaCupcakes/stageBatter"},
                 {build<Step2_PizzaCupcakes>, "Bake and top", "PizzaCupcakes/stageBake"},
                 {build<Step3_PizzaCupcakes>, "To serve", "dishes/PizzaCupcakes"}},
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      // The shop is played by taps, the three cooking levels by dragging.
      .instructions = {.lessons = {{"PizzaCupcakes/lessonCook", "Tap what he asks for,\nthen tap the cook"},
                                   dragLesson,
                                   hintLesson}},
      // The grade goes by the shop's bonus and its stars by its total. The bar runs to its end whatever the stars,
      // which count only in the final rating.
      .report = {.grades = {.first = 1001, .second = 300},
                 .starSteps = {1701, 1400, 1250, 1150},
                 .plainBar = "PizzaCupcakes/starBar",
                 .gradesBonus = true},
      // Its buttons act on a click, and it leads nowhere out of the game.
      .map = {.actsOn = stage::Pointer::click, .links = {}},
  };
}

class PizzaCupcakes final : public ShopLevelGame {
 public:
  PizzaCupcakes() : ShopLevelGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(PizzaCupcakes)

}  // namespace pizza
