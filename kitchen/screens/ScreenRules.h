#pragma once

#include <algorithm>
#include <array>

#include "kitchen/game/Rating.h"
#include "stage/Picture.h"

/// What a game says about each of its screens.
namespace kitchen {

struct Theme {
  /// Of ribbons, borders and badges.
  Colour strong;
  /// Behind pictures.
  Colour pale;
};

/// When a large button shows its second frame. `pressed` lasts until the next release anywhere, `pressedUntilUp`
/// until a release on the button itself, so that one let go elsewhere stays down.
enum class ButtonLook { none, pressed, hover, pressedUntilUp };

/// A small button that leads out of the app.
struct Link {
  /// It also chooses the icon.
  std::string name;
  /// Its address's name in settings.xml; none if it opens nothing.
  std::string setting = {};
  bool clicks = false;
};
using Links = std::vector<Link>;

inline const Link socialLink{"button_FB", "socialPage"};
inline const Link portalLink{"vennix", "portal"};
inline const Link moreGamesButton{.name = "btnMoreGame", .clicks = true};
inline Link storeLink(std::string setting) { return {"googlePlayBtn", std::move(setting)}; }

struct TitleRules {
  std::string play = "btnPlay";
  std::string recipe = "btnRecipe";
  Links links = {};
  /// Whether it has an "instructionsBtn" that does what Play does, without the click.
  bool hasInstructionsButton = false;
  /// Whether Recipe looks pressed just while a held pointer is over it, wherever the press began.
  bool recipeFollowsHeldPress = false;
};

/// An ingredient with its amount, in two short lines, and the prop that shows it.
struct RecipeItem {
  std::string text;
  std::function<std::unique_ptr<Node>()> draw;
};

/// An item that is a plain picture.
inline RecipeItem pictured(std::string text, std::string picture) {
  return {std::move(text), [picture = std::move(picture)] { return std::make_unique<stage::Picture>(picture); }};
}

/// It shows either up to twelve ingredients, or a picture beside up to six steps of two lines.
struct RecipePage {
  std::string heading;
  std::vector<RecipeItem> ingredients = {};
  std::string picture = {};
  std::vector<std::string> steps = {};
};

struct RecipeRules {
  std::vector<RecipePage> pages = {};
  std::string back = "btnBack";
  std::string next = "next";
  std::string prev = "prev";
  Links links = {};
  bool soundToggle = true;
  /// Whether `next` and `prev` have looks for over and down.
  bool arrowsReact = true;
};

/// One picture of the instructions. Its layer "moving", if it has one, glides by its point "by" again and again.
struct Lesson {
  std::string picture;
  std::string caption;
};

inline const Lesson hintLesson{"screens/lessonHint", "The card shows\nwhat comes next"};
inline const Lesson dragLesson{"screens/lessonDrag", "Drag what glows\nto its place"};
inline const Lesson tapLesson{"screens/lessonTap", "Tap to pick it up,\ntap to put it in"};
inline const Lesson shopLesson{"screens/lessonShop", "Find all that is\non your list"};
inline const Lesson clockLesson{"screens/lessonClock", "Time left over\nearns a bonus"};

/// A toy that springs open once, a little after its screen shows, and then rests open. Its picture's layer "jack"
/// rises out of the others and its layer "lid" flies up.
struct Surprise {
  std::string picture;
  Point at;
  float scale = 1;
  int afterTicks = 20;
  int springTicks = 42;
};

struct InstructionsRules {
  std::vector<Lesson> lessons = {hintLesson, dragLesson, clockLesson};
  Links links = {};
  std::optional<Surprise> surprise = {};
  /// Whether its buttons act on the click or already on the press.
  stage::Pointer actsOn = stage::Pointer::click;
};

/// How the report card judges the shop's total.
struct ReportRules {
  Grades grades = {};
  /// The least that earns 5, 4, 3 and 2 stars.
  std::array<int, 4> starSteps = {};
  /// A picture drawn in place of the row of stars: a plain bar, whose layer "fill" grows from its left end to the
  /// whole bar whatever was earned. None draws the stars.
  std::string plainBar = {};
  /// Whether the grade, and the stars, go by the time bonus alone, in place of the total.
  bool gradesBonus = false;
  bool starsBonus = false;

  int gradeFor(const LevelResult& result) const { return grades.of(gradesBonus ? result.bonus : result.total()); }
  int starsFor(const LevelResult& result) const {
    const int judged = starsBonus ? result.bonus : result.total();
    return 1 + static_cast<int>(std::ranges::count_if(starSteps, [judged](int step) { return judged >= step; }));
  }
};

struct MapRules {
  stage::Pointer actsOn = stage::Pointer::press;
  Links links = {portalLink, socialLink};
};

struct FinalRules {
  struct Cue {
    int frame;
    int effect;
  };

  /// The opening animation plays from frame 2 and rests here.
  int lastFrame = 25;
  /// Where the score and the rating are filled in.
  int resultFrame = 2;
  std::optional<Cue> fanfare = {};
  std::string playAgain = "btnPlayAgain";
  Links links = {};
  /// Sets out on the dish, whose origin is the middle of its foot, what the run made for it.
  std::function<void(Node& dish, const Progress& progress)> dressDish = {};
};

}  // namespace kitchen
