/*
 * Describes the candy cake game as data and hands it to the shared level-map game. The module
 * macro names the class, whose constructor passes the result of `gameRules()` to its base; those
 * rules in turn take in the sound table and the recipe pages. The four steps are listed as
 * builders, so the list names the level classes without making any level here.
 */
#include "games/CandyCake/Recipe.h"
#include "games/CandyCake/Sounds.h"
#include "games/CandyCake/Step1_CandyCake.h"
#include "games/CandyCake/Step2_CandyCake.h"
#include "games/CandyCake/Step3_CandyCake.h"
#include "games/CandyCake/Step4_CandyCake.h"
#include "kitchen/game/Shapes.h"

namespace candy {
namespace {

using namespace kitchen;

// Effects are told apart by their enumerator and not by their recording: five rows share "water",
// two "click" and two "mixer", so a changed recording is heard under each effect that names it.
// The musics and both mixer rows are marked to loop.
sound::Table soundTable() {
  // Only the click, the mixing and the score are ever played; the others keep their places in the table.
  return {.musics = {{MUSIC_WELCOME, "welcome", 0.7F, loops},
                     {MUSIC_INGAME, "candy", 0.5F, loops},
                     {MUSIC_YOUWIN, "win", 0.4F, loops}},
          .sounds = {{SOUND_CLICK, "click", 3},
                     {MIXING_SOUND1, "mixer", 1, loops},
                     {SOUND_LIQUIDDROP2, "water", 2},
                     {SOUND_LIQUIDDROP1, "water", 3},
                     {SOUND_MOUSE, "click", 3},
                     {SOUND_SCORE, "score", 2},
                     {SOUND_LIQUIDPOUR1, "water", 2},
                     {SOUND_LIQUIDPOUR2, "water", 2},
                     {SOUND_BLENDER, "mixer", 0.8F, loops},
                     {SOUND_WATER, "water", 2}}};
}

// The effects named here for the click and the fanfare also need their rows in `soundTable()`.
// Designated initializers must follow the order in which the fields are declared, so entries can't
// be moved about freely.
GameRules gameRules() {
  return {
      .name = "CandyCake",
      .theme = {.strong = rgb(0xf06fa8), .pale = rgb(0xfde3ef)},
      .sound = {.table = soundTable(), .click = SOUND_CLICK, .toggleWorksWhileCarrying = false},
      .levels = {{build<Step1_CandyCake>, "Sprinkle batter", "CandyCake/stageBatter"},
                 {build<Step2_CandyCake>, "Bake", "CandyCake/stageBake"},
                 {build<Step3_CandyCake>, "Fondant candy", "CandyCake/stageFondant"},
                 {build<Step4_CandyCake>, "Decorate", "dishes/CandyCake"}},
      .sumsTimeLeft = false,
      // Above 10200 the best grade, and from 9400 the middle one.
      .rating = {byTotalScore, {.first = 10201, .second = 9400}},
      .title = {.links = {portalLink, socialLink, storeLink("storePageA"), {"instructionsBtn", "portal"}}},
      .recipe = {.pages = recipePages(), .links = {portalLink, socialLink}},
      // The time left earns points, and no stars.
      .instructions = {.lessons = {hintLesson, dragLesson, {"CandyCake/lessonBonus", "Time left over\nearns a bonus"}},
                       .links = {portalLink, socialLink, storeLink("storePageA")}},
      .map = {.actsOn = stage::Pointer::click},
      .finalScreen = {.lastFrame = 34,
                      .fanfare = FinalRules::Cue{12, SOUND_SCORE},
                      .links = {portalLink,
                                socialLink,
                                storeLink("storePageD"),
                                {"btnGame1", "storePageB"},
                                {"btnGame2", "storePageC"}}},
  };
}

class CandyCake final : public LevelMapGame {
 public:
  // The rules come from a free function because they are needed before the base exists, when no
  // member function could be called yet.
  CandyCake() : LevelMapGame(gameRules()) {}
};

}  // namespace

QUILLORA_GAME_MODULE(CandyCake)

}  // namespace candy
