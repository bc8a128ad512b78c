#pragma once

#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Motion.h"

/// The things that only the cookie cheesecake uses, and what is done with them.
namespace oreo {

constexpr kitchen::Colour cookieDark = kitchen::rgb(0x3b2925);
constexpr kitchen::Colour cheesecakeCream = kitchen::rgb(0xfff3d2);
constexpr const char* cookiePicture = "OreoCheeseCake/cookie";
constexpr const char* pandaCakePicture = "OreoCheeseCake/pandaCake";
constexpr const char* pandaCookiePicture = "OreoCheeseCake/pandaCookie";
constexpr const char* muffinPicture = "OreoCheeseCake/muffin";
constexpr const char* swirlPicture = "OreoCheeseCake/frostingSwirl";

/// How the cups of a tray first look.
enum class Cups {
  /// Only their dotted places: the paper cases are still to come.
  free,
  /// Paper cases, empty.
  lined,
};

/// The muffin tray of `count` cups, `phit1` on, in rows of three, each a paper case that can be filled.
std::unique_ptr<kitchen::Thing> cupTray(int count, Cups cups);
/// A tray whose `count` places, `phit1` on, are marked spots for a whole muffin or a topper.
std::unique_ptr<kitchen::Thing> linerTray(int count);
/// The tray of level 1's end: six paper cases, each with its crust of pressed crumbs.
std::unique_ptr<kitchen::Thing> crustedTray();
/// A long board of six marked places, `phit1` on.
std::unique_ptr<kitchen::Thing> servingBoard();
/// A tray or plate holding `count` things of one picture, named `prefix` with 1 on.
std::unique_ptr<kitchen::Thing> setOf(std::unique_ptr<kitchen::Thing> holder, std::string_view picture,
                                      const std::string& prefix, int count, float scale);
/// A plate holding `count` things of one picture, as `setOf` does, in rows of `perRow` that stand well inside its
/// rim, `apart` from each other in its units.
std::unique_ptr<kitchen::Thing> plateOf(std::string_view picture, const std::string& prefix, int count, float scale,
                                        int perRow, float apart);
/// A stack of six paper cases, `c1` at the bottom and `c6` on top.
std::unique_ptr<kitchen::Thing> caseStack();
/// Paper cases stacked one in another, with no plate under them: the recipe card's picture of them.
std::unique_ptr<kitchen::Thing> looseCases(int count);
/// A mini blender, with its lid on as `lid`. The lid goes back on top of the jar, and all else into the jar.
class MiniBlender final : public kitchen::Vessel {
 public:
  MiniBlender();
  kitchen::Pose seatFor(const kitchen::Thing& guest) const override;
};
/// A plate with a heap of cookies on it, as `oreo`.
std::unique_ptr<kitchen::Thing> plateOfCookies();

/// The carried paper case drops into the target's cup and becomes it.
/// What a bowl holds, where a press on it is to glow, rather than on the bowl.
std::vector<kitchen::Node*> whatIsIn(kitchen::Thing& bowl);
/// What lies in a bowl that holds no food, such as cookie halves.
std::vector<kitchen::Node*> whatLiesIn(kitchen::Thing& bowl);
/// What stands on a holder, such as the paper cases on their plate, where a press on it is to glow.
std::vector<kitchen::Node*> whatStandsOn(kitchen::Thing& holder);

kitchen::Move setCaseIn();
/// The target, a blender, whirs what is in it to crumbs.
kitchen::Move whirToCrumbs();
/// The item, the presser, pushes the target's crumbs flat and comes back up.
kitchen::Move pressCrust();
/// What is in every cup of the thing browns a little in the oven.
kitchen::Move bakeTheCups(kitchen::Colour baked);
/// What is in the target, a bowl, is stirred into one food.
kitchen::Move stirTogether(kitchen::Food food);
/// The carried stack of paper cases lines every cup of the target.
kitchen::Move lineTheCups();
/// The spatula in the hand scrapes its load into the target, a piping bag.
kitchen::Move intoTheBag(kitchen::Food food);
/// What comes next onto the target, a marked spot, stands this much higher.
kitchen::Move raiseSeat(float by);
/// The pressed cookie opens into its two halves and its cream.
kitchen::Move openCookie();

}  // namespace oreo
