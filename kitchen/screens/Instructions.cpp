/*
 * Lays out one window for each lesson, numbered from left to right, each with its own looping
 * clip. A game may also have a surprise that springs open once. The play button runs the action
 * handed to the constructor and is the one reported as leading on.
 */
#include "kitchen/screens/Instructions.h"

namespace kitchen {
namespace {

/// The moving layer appears, waits, glides, waits and fades, over and over.
std::unique_ptr<Node> demonstration(const std::string& pictureName) {
  auto clip = std::make_unique<stage::Clip>();
  auto& picture = clip->add<stage::Picture>(pictureName);
  // A picture without this layer is shown as a still.
  if (!picture.info().hasLayer("moving")) return clip;
  Node& moving = picture.layer("moving");
  const Point by = picture.info().point("by");
  // Going back to the origin undoes the glide of the last round, while the layer is still
  // transparent.
  clip->animate({1, 6}, [&moving](float t) { moving.moveTo({}).alpha = t; });
  // The gaps between the ranges are the waits: frames 7 to 17 at the start, and 49 to 63 at the
  // point "by".
  clip->animate({18, 48}, [&moving, by](float t) { moving.moveTo(by * ease::quadInOut(t)); });
  clip->animate({64, 70}, [&moving](float t) { moving.alpha = 1 - t; });
  return clip;
}

/// Rests shut, springs once, and stays open.
std::unique_ptr<Node> jackInTheBox(const Surprise& surprise) {
  auto clip = std::make_unique<stage::Clip>("spring");
  auto& picture = clip->add<stage::Picture>(surprise.picture);
  Node& jack = picture.layer("jack");
  Node& lid = picture.layer("lid");
  // With afterTicks 30 and springTicks 20, the box stays shut up to frame 31 and comes to rest on
  // frame 51.
  const int springs = surprise.afterTicks + 1;
  const int rests = springs + surprise.springTicks;
  constexpr float folded = 0.2F;
  clip->animate({1, springs}, [&jack](float) { jack.scaleY = folded; });
  clip->animate({springs, rests}, [&jack, &lid](float t) {
    jack.scaleY = folded + (1 - folded) * ease::elasticOut(t);
    // The lid takes a third of the time: t * 3 reaches 1 early and is held there while the jack
    // goes on wobbling.
    lid.moveTo({0, -26 * ease::backOut(std::min(1.0F, t * 3))}).rotation = -28 * std::min(1.0F, t * 3);
  });
  clip->stopAt(rests);
  clip->moveTo(surprise.at).setScale(surprise.scale);
  return clip;
}

}  // namespace

Instructions::Instructions(GameRoot& game, Action play)
    : Screen("instructions", game, game.rules().instructions.actsOn) {
  const Theme& theme = rules().theme;
  const std::vector<Lesson>& lessons = rules().instructions.lessons;
  add(artwork::themed("screens/card", theme, {400, 232}));
  addHeading("How to play", {400, 62});

  // The windows share a width of 630 that starts at x = 85. Three lessons give a pitch of 210,
  // centres at 190, 400 and 610, and a scale of 198 / 212, which leaves a gap of 12.
  const float pitch = 630 / static_cast<float>(lessons.size());
  int number = 0;
  for (const Lesson& lesson : lessons) {
    const Point at{85 + pitch * (static_cast<float>(number) + 0.5F), 214};
    Node& window = add(artwork::themed("screens/window", theme, at)).setScale((pitch - 12) / 212);
    window.add(demonstration(lesson.picture));
    // `number` counts from 0 for the position above and is raised here, so the badges start at 1.
    window.add(artwork::badge(++number, theme, {-94, -104})).setScale(1.2F);
    add(artwork::label(lesson.caption, 17, {at.x, 348})).letPointerPass();
  }

  leadsOnBy(addButton("btnPlay", {"play", palette::coral, "Play", 0.95F}, {400, 426}, std::move(play)));
  if (const auto& surprise = rules().instructions.surprise) add(jackInTheBox(*surprise));
  addLinks(rules().instructions.links);
  addSoundToggle();
}

}  // namespace kitchen
