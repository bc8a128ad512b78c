/*
 * Shows a recipe of several pages by giving the screen one frame for each page. The arrows only
 * change the frame; onArrival then throws away the old drawing and builds the page that belongs to
 * the current frame. A page with steps is drawn as a picture beside a numbered list, and one
 * without as a set of ingredients.
 */
#include "kitchen/screens/Recipe.h"

namespace kitchen {
namespace {

constexpr Point cardCentre{400, 232};

void drawIngredients(Node& page, const std::vector<RecipeItem>& ingredients, const Theme& theme) {
  const size_t count = ingredients.size();
  // Up to four items stand in one row. More are split in two with the odd one on top: five become
  // three and two.
  const size_t perRow = count <= 4 ? count : (count + 1) / 2;
  // Four in a row keep the full 152, as 624 / 4 is 156; five in a row close up to 124.8.
  const float pitch = std::min(152.0F, 624 / static_cast<float>(perRow));
  for (size_t index = 0; index < count; ++index) {
    const bool lower = index >= perRow;
    const auto inRow = static_cast<float>(lower ? count - perRow : perRow);
    // Counts from the middle of the item's own row, so a shorter lower row is centred too: two
    // items stand at -0.5 and 0.5 of the pitch.
    const float across = static_cast<float>(index % perRow) - (inRow - 1) / 2;
    // A single row sits near the middle of the card with larger doilies; two rows go above and
    // below it.
    const Point at{across * pitch, perRow == count ? -16.0F : (lower ? 56.0F : -76.0F)};
    Node& doily = page.add(artwork::themed("screens/doily", theme, at)).setScale(perRow == count ? 1.35F : 1);
    doily.add(artwork::fitted(ingredients[index].draw(), Rect::around({}, 70, 70)));
    doily.add(artwork::label(ingredients[index].text, 14, {0, 63}));
  }
}

void drawSteps(Node& page, const RecipePage& content, const Theme& theme) {
  constexpr Point pictureAt{-202, 10};
  page.add(artwork::themed("screens/window", theme, pictureAt));
  page.add(artwork::fitted(content.picture, Rect::around(pictureAt + Point{0, 8}, 186, 186)));

  const auto count = static_cast<float>(content.steps.size());
  // Up to four steps keep a pitch of 56, and six close up to 44. The caller makes sure that there
  // is at least one step to divide by.
  const float pitch = std::min(56.0F, 264 / count);
  // Centres the list on the picture's height: three steps stand at -46, 10 and 66.
  float y = pictureAt.y - pitch * (count - 1) / 2;
  int number = 0;
  for (const std::string& step : content.steps) {
    page.add(artwork::badge(++number, theme, {-66, y})).setScale(0.85F);
    page.add(artwork::label(step, 16, {-44, y}, stage::Align::left)).style.wrapWidth = 352;
    y += pitch;
  }
}

std::unique_ptr<Node> drawPage(const RecipeRules& recipe, size_t index, const Theme& theme) {
  const RecipePage& content = recipe.pages[index];
  auto page = artwork::themed("screens/card", theme, cardCentre);
  page->add(artwork::themed("screens/ribbon", theme, {0, -170})).add(artwork::lettering(content.heading, 28, {0, -4}));
  // The steps alone decide the layout; ingredients on a page that has steps are not drawn.
  if (content.steps.empty()) {
    drawIngredients(*page, content.ingredients, theme);
  } else {
    drawSteps(*page, content, theme);
  }
  // One dot for each page, centred under the content: three pages put them at -22, 0 and 22. The
  // present page has the larger, differently coloured one.
  for (size_t dot = 0; dot < recipe.pages.size(); ++dot) {
    const float across = static_cast<float>(dot) - static_cast<float>(recipe.pages.size() - 1) / 2;
    auto& mark = page->add(artwork::themed("screens/badge", theme, {across * 22, 166}));
    mark.colour("strong", dot == index ? palette::butter : palette::cream).setScale(dot == index ? 0.58F : 0.4F);
  }
  return page;
}

}  // namespace

Recipe::Recipe(GameRoot& game) : Screen("recipe", game) {
  const RecipeRules& recipe = rules().recipe;
  // Frames count from 1 and pages from 0, so page 0 belongs to frame 1.
  extendTo(static_cast<int>(recipe.pages.size()));
  stopAt(1);
  // A lasting holder that onArrival finds by name and refills.
  add<Node>("page");
  addArrow(recipe.prev, "left", {44, cardCentre.y}, [this] { prevFrame(); });
  addArrow(recipe.next, "right", {756, cardCentre.y}, [this] { nextFrame(); });
  // Back is reported as the button that leads on, since the way to the game's end goes through the
  // welcome screen and not through the arrows.
  leadsOnBy(
      addButton(recipe.back, {"back", palette::sky, "Back", 0.72F}, {110, 441}, [this] { game_.createWelcome(); }));
  addLinks(recipe.links);
  if (recipe.soundToggle) addSoundToggle();
}

void Recipe::report(stage::Report& report) const {
  Screen::report(report);
  report["page"] = std::to_string(currentFrame());
  if (currentFrame() < totalFrames()) report["nextPage"] = rules().recipe.next;
}

// The name comes from the rules; it is both the key for the arrow's action and the name by which
// onArrival finds the arrow to resize it.
void Recipe::addArrow(const std::string& arrowName, const std::string& icon, Point at, Action turn) {
  const Face face{.icon = icon, .colour = palette::coral, .size = 1.2F};
  addButton(rules().recipe.arrowsReact ? plainButton(arrowName, face)
                                       : std::make_unique<ButtonClip>(arrowName, face, ButtonLook::none),
            at, std::move(turn));
}

void Recipe::onArrival() {
  const RecipeRules& recipe = rules().recipe;
  Node& page = get("page");
  // Without this, the pages would pile up in the holder.
  page.dropChildren();
  page.add(drawPage(recipe, static_cast<size_t>(currentFrame() - 1), rules().theme));
  // An arrow with no page to turn to is small, though it still clicks.
  get(recipe.prev).setScale(currentFrame() == 1 ? 0.6F : 1);
  get(recipe.next).setScale(currentFrame() == totalFrames() ? 0.6F : 1);
}

}  // namespace kitchen
