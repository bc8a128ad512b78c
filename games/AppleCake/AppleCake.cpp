/*
 * Describes the whole game as data: gameRules() gathers sounds, levels, grades, recipe, lessons
 * and links into one GameRules value, and AppleCake hands it to LevelMapGame without adding
 * behaviour of its own. What happens in a level lies in the four step classes that `.levels`
 * names.
 */
#include "games/AppleCake/Recipe.h"
#include "games/AppleCake/Sounds.h"
#include "games/AppleCake/Step1_AppleCake.h"
#include "games/AppleCake/Step2_AppleCake.h"
#include "games/AppleCake/Step3_AppleCake.h"
#include "games/AppleCake/Step4_AppleCake.h"
#include "kitchen/game/Shapes.h"

namespace apple {
namespace {

using namespace kitchen;

// A level plays an effect by its number from Sounds.h, so an effect needs both an enumerator there
// and a row here. Rows marked `loops` repeat; the click, the egg and the score do not.
sound::Table soundTable() {
  return {.musics = {{MUSIC_WELCOME, "welcome", 1, loops},
                     {MUSIC_INGAME, "apple", 0.7F, loops},
                     {MUSIC_YOUWIN, "win", 0.7F, loops}},
          .sounds = {{SOUND_CLICK, "click", 1},
                     {SOUND_MIXING, "mixing", 0.4F, loops},
                     {SOUND_WATER, "water", 5, loops},
                     {SOUND_BREAK, "eggCrack", 2},
                     {SOUND_SCORE, "score", 2},
                     {SOUND_MIXER, "mixer", 2.25F, loops}}};
}

// The three stage pictures and the finished dish also illustrate the recipe, which names them by
// the same paths; a renamed picture has to change in both places. The first grade starts at 12401,
// so 12400 still earns the second and 10799 neither.
GameRules gameRules() {
  return {
      .name = "AppleCake",
      .theme = {.strong = rgb(0xe0573f), .pale = rgb(0xfde3c8)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .toggleWorksWhileCarrying = false},
      .levels = {{build<Step1_AppleCake>, "Batter", "AppleCake/stageBatter"},
                 {build<Step2_AppleCake>, "Apple roses", "AppleCake/stageRoses"},
                 {build<Step3_AppleCake>, "Bake", "AppleCake/stageBake"},
                 {build<Step4_AppleCake>, "Decorate", "dishes/AppleCake"}},
      .sumsTimeLeft = false,
      // Above 12400 is the best grade, and from 10800 the second.
      .rating = {byTotalScore, {.first = 12401, .second = 10800}},
      .title = {.hasInstructionsButton = true},
      .recipe = {.pages = recipePages(), .links = {socialLink, portalLink, storeLink("storePageA")}},
      .instructions = {.lessons = {hintLesson, tapLesson, clockLesson}, .links = {socialLink, portalLink}},
      .finalScreen = {.lastFrame = 25,
                      .fanfare = FinalRules::Cue{9, SOUND_SCORE},
                      .links = {moreGamesButton,
                                socialLink,
                                {"btnGame1", "portalPageA"},
                                {"btnGame2", "portalPageB"},
                                portalLink}},
  };
}

class AppleCake final : public LevelMapGame {
 public:
  AppleCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(AppleCake)

}  // namespace apple
