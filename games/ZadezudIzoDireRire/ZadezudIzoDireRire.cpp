/*
 * Ties the shop, the three levels, the recipe and the sounds into one game, described almost
 * wholly as data. The sound table and the rules are built by two functions, and the game class
 * passes the rules to its base and adds nothing else.
 */
#include "games/ZadezudIzoDireRire/Pops.h"
#include "games/ZadezudIzoDireRire/Recipe.h"
#include "games/ZadezudIzoDireRire/Shop.h"
#include "games/ZadezudIzoDireRire/Sounds.h"
#include "games/ZadezudIzoDireRire/Step1_ZadezudIzoDireRire.h"
#include "games/ZadezudIzoDireRire/Step2_ZadezudIzoDireRire.h"
#include "games/ZadezudIzoDireRire/Step3_ZadezudIzoDireRire.h"
#include "kitchen/game/Shapes.h"

namespace cakepops {
namespace {

using namespace kitchen;

// Entries are keyed by the effect's enum value, so gaps in the numbering do no harm. The mixer,
// egg crack and spray loop because the levels play them over spans of frames, and the clock's tick
// loops until its ring, which sounds once.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "cakepops", 0.7, loops},
                     {MUSIC_YOUWIN, "win", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXER, "mixer", 6, loops},
                     {SOUND_BREAKINGSOUND, "eggCrack", 2, loops},
                     {SOUND_CLOCK, "clockTick", 3, loops},
                     {SOUND_CLOCK1, "clockRing", 4},
                     {SOUND_WRONG, "wrong", 2},
                     {SOUND_RIGHT, "right", 2},
                     {SOUND_SPRAY, "spray", 5, loops}}};
}

// The levels are listed in playing order, as each works on what the one before has made. In the
// report, 1000 points match 100 seconds left at ten a second, and the second grade's 800 match 80
// seconds.
GameRules gameRules() {
  return {
      .name = "ZadezudIzoDireRire",
      .theme = {.strong = rgb(0xe0709a), .pale = rgb(0xfde6ef)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .readsGameIsActive = false},
      .shop = build<Step0_ZadezudIzoDireRire>,
      .levels = {{build<Step1_ZadezudIzoDireRire>, "Strawberry cake", "ZadezudIzoDireRire/stageCake"},
                 {build<Step2_ZadezudIzoDireRire>, "Cake pops", "ZadezudIzoDireRire/stagePops"},
                 {build<Step3_ZadezudIzoDireRire>, "The glass", "dishes/ZadezudIzoDireRire"}},
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      .title = {.links = {portalLink, socialLink, storeLink("storePageA"), {"instructionsBtn", "portal"}}},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.lessons = {shopLesson, dragLesson, clockLesson},
                       .links = {socialLink, portalLink, storeLink("storePageA")}},
      // The shop is judged by its bonus alone, ten a second left: 100 seconds and more are the best.
      .report = {.grades = {.first = 1000, .second = 800},
                 .starSteps = {1000, 800, 600, 400},
                 .gradesBonus = true,
                 .starsBonus = true},
      .finalScreen = {.links = {portalLink,
                                socialLink,
                                storeLink("storePageC"),
                                {"btnGame1", "storePageB"},
                                {"btnGame2", "storePageD"}},
                      .dressDish = setThePopsInTheGlass},
  };
}

// Holds no state or behaviour of its own; a change to the game belongs in gameRules().
class ZadezudIzoDireRire final : public ShopLevelGame {
 public:
  ZadezudIzoDireRire() : ShopLevelGame(gameRules()) {}
};

}  // namespace

// Must stay in this source file, as the class is in the unnamed namespace and cannot be named from
// another.
QUILLORA_GAME_MODULE(ZadezudIzoDireRire)

}  // namespace cakepops
