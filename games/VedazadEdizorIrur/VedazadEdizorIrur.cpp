/*
 * Describes the pumpkin cake game almost wholly as data. The sound table feeds into the game
 * rules, the rules list the four levels in playing order beside the screens' settings, and a small
 * class hands them to LevelMapGame. That class is then passed to the module macro at the end. The
 * constants for sounds, the recipe pages and the step classes come from the game's own headers.
 */
#include "games/VedazadEdizorIrur/Recipe.h"
#include "games/VedazadEdizorIrur/Sounds.h"
#include "games/VedazadEdizorIrur/Step1_VedazadEdizorIrur.h"
#include "games/VedazadEdizorIrur/Step2_VedazadEdizorIrur.h"
#include "games/VedazadEdizorIrur/Step3_VedazadEdizorIrur.h"
#include "games/VedazadEdizorIrur/Step4_VedazadEdizorIrur.h"
#include "kitchen/game/Shapes.h"

namespace pumpkin {
namespace {

using namespace kitchen;

/// Slot 3 (`SOUND_CUT`) stays empty: the table skips it wherever it plays, stops or looks up its effects.
sound::Table soundTable() {
  // Each row carries its own slot constant, so a sound is tied to its number by that constant and
  // not by its position in the list.
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "pumpkin", 0.7F, loops},
                     {MUSIC_YOUWIN, "win", 0.7F, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXING, "mixing", 0.2F, loops},
                     {SOUND_WATER, "water", 5, loops},
                     {SOUND_BREAK, "eggCrack", 2},
                     {SOUND_SCORE, "score", 2},
                     {SOUND_MIXER, "mixer", 2, loops}}};
}

GameRules gameRules() {
  // Designated initialisers must follow the order in which GameRules declares its fields, so a new
  // entry goes in at its field's place. The top grade starts at 15501 because a total of exactly
  // 15500 still belongs to the second.
  return {
      .name = "VedazadEdizorIrur",
      .theme = {.strong = rgb(0xe2762a), .pale = rgb(0xfde8cc)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_VedazadEdizorIrur>, "Ginger crust", "VedazadEdizorIrur/stageCrust"},
                 {build<Step2_VedazadEdizorIrur>, "Pumpkin filling", "VedazadEdizorIrur/stageFilling"},
                 {build<Step3_VedazadEdizorIrur>, "Cheese frosting", "VedazadEdizorIrur/stageFrosting"},
                 {build<Step4_VedazadEdizorIrur>, "Fondant leaves", "dishes/VedazadEdizorIrur"}},
      // A total above 15500 earns the top grade, one from 13500 up the next.
      .rating = {byTotalScore, {.first = 15501, .second = 13500}},
      .title = {.links = {}, .recipeFollowsHeldPress = true},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.links = {portalLink, socialLink, storeLink("storePageA")}},
      .map = {.actsOn = stage::Pointer::click, .links = {}},
      .finalScreen = {.lastFrame = 30, .fanfare = FinalRules::Cue{11, SOUND_SCORE}},
  };
}

class VedazadEdizorIrur final : public LevelMapGame {
 public:
  // The rules are built before the base class exists, so gameRules() has to stay a free function
  // that needs nothing from this object.
  VedazadEdizorIrur() : LevelMapGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(VedazadEdizorIrur)

}  // namespace pumpkin
