/*
 * Describes the meatloaf game as data: its sounds, four levels, rating and the links on its
 * screens. soundTable() and recipePages() feed gameRules(), and MeatloafCake passes the result to
 * LevelMapGame when it is constructed. How a level plays is left to the four step classes.
 */
#include "games/MeatloafCake/Recipe.h"
#include "games/MeatloafCake/Sounds.h"
#include "games/MeatloafCake/Step1_MeatloafCake.h"
#include "games/MeatloafCake/Step2_MeatloafCake.h"
#include "games/MeatloafCake/Step3_MeatloafCake.h"
#include "games/MeatloafCake/Step4_MeatloafCake.h"
#include "kitchen/game/Shapes.h"

namespace meatloaf {
namespace {

using namespace kitchen;

// A row ties a sound's id to the name of its recording. A row marked loops repeats once started,
// so whatever plays it must also stop it; the click, the cut, the ringing clock and the water run
// out by themselves.
sound::Table soundTable() {
  // The fry, the mixer, both clocks and the water are in the table and never played.
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "meatloaf", 0.5F, loops},
                     {MUSIC_YOUWIN, "win", 1, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_CUT, "cut", 1},
                     {SOUND_FRY, "fry", 3, loops},
                     {SOUND_MIXER, "mixer", 6, loops},
                     {SOUND_BREAKINGSOUND, "eggCrack", 2, loops},
                     {SOUND_MIXINGSOUND, "mixing", 2, loops},
                     {SOUND_CLOCK, "clockTick", 3, loops},
                     {SOUND_CLOCK1, "clockRing", 4},
                     {SOUND_WATER, "water", 2}}};
}

// The named initialisers must keep the order in which GameRules and its nested types declare their
// fields, or the code does not compile. The levels stand in the order of the cooking, from the
// grinding to the garnish, and each is given as a builder rather than as a finished level.
GameRules gameRules() {
  return {
      .name = "MeatloafCake",
      .theme = {.strong = rgb(0xe8605a), .pale = rgb(0xfde6d6)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK},
      .levels = {{build<Step1_MeatloafCake>, "Grind and chop", "MeatloafCake/stageMeat"},
                 {build<Step2_MeatloafCake>, "Mashed potatoes", "MeatloafCake/stageMash"},
                 {build<Step3_MeatloafCake>, "Meatloaf layers", "MeatloafCake/stageLoaf"},
                 {build<Step4_MeatloafCake>, "Frost and garnish", "dishes/MeatloafCake"}},
      .rating = {byMeanStars, {.first = 4, .second = 2}},
      // The title's more-games and instructions objects are not drawn, and so never pressed.
      .title = {.links = {portalLink, socialLink, storeLink("storePageA")}},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      .instructions = {.links = {portalLink, socialLink, storeLink("storePageA")},
                       .surprise = Surprise{"MeatloafCake/jackInTheBox", {170, 476}, 0.6F},
                       .actsOn = stage::Pointer::press},
      .finalScreen = {.links = {portalLink,
                                socialLink,
                                storeLink("storePageC"),
                                {"btnGame1", "storePageB"},
                                {"btnGame2", "storePageD"}}},
  };
}

class MeatloafCake final : public LevelMapGame {
 public:
  MeatloafCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

// MeatloafCake is in the unnamed namespace and cannot be named from another source file, so this
// line has to stay in this one, below the class.
QUILLORA_GAME_MODULE(MeatloafCake)

}  // namespace meatloaf
