/*
 * Lays out the title screen in the constructor and later adjusts how Recipe looks while a pointer
 * is held. The title rules name the buttons, and the same recipe name serves to build the button,
 * to report it and to look it up again.
 */
#include "kitchen/screens/Welcome.h"

#include "stage/Stage.h"

namespace kitchen {

Welcome::Welcome(GameRoot& game) : Screen("title", game) {
  const TitleRules& title = rules().title;
  add<stage::Picture>(rules().dish(), Point{222, 438});
  add(artwork::twinkles({{52, 190}, {384, 150}, {412, 250}, {96, 122}}));
  Node& lettering = add<stage::Picture>(rules().ownPicture("lettering"), Point{596, 160});
  artwork::popIn(lettering);
  artwork::sway(lettering, stage::Property::y, 160, 165, 45);

  const auto play = [this] { game_.startGame(); };
  leadsOnBy(addButton(title.play, {"play", palette::coral, "Play", 1.08F}, {596, 296}, play));
  addButton(title.recipe, {"book", palette::sky, "Recipe", 0.84F}, {596, 376}, [this] { game_.createRecipe(); });
  if (title.hasInstructionsButton) addSilentButton(linkButton("instructionsBtn"), {772, 453}, play);
  addLinks(title.links);
  addHome();
  addSoundToggle();
}

void Welcome::report(stage::Report& report) const {
  Screen::report(report);
  report["recipe"] = rules().title.recipe;
}

void Welcome::updateLooks() {
  Screen::updateLooks();
  if (!pressHeld() || !rules().title.recipeFollowsHeldPress) return;
  // The base class has set its looks by now, so the frame chosen here, 2 with the pointer over the
  // button and 1 off it, replaces what it chose.
  auto& recipe = get<ButtonClip>(rules().title.recipe);
  recipe.gotoAndStop(recipe.hitTestPoint(stage::current().pointer().position()) ? 2 : 1);
}

}  // namespace kitchen
