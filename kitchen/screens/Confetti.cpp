/*
 * Fills the view with falling pieces whose place and turn are worked out afresh on every tick.
 * Nothing is stored for a piece: the tick count and its position among the children give its
 * speed, column and phase.
 */
#include "kitchen/screens/Confetti.h"

#include "kitchen/screens/Artwork.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

constexpr size_t pieces = 44;
constexpr float margin = 30;

/// Numbers from 0 to 1 that look random, and spread evenly.
float scatter(float index, float step) { return std::fmod(index * step, 1.0F); }

}  // namespace

Confetti::Confetti(const std::string& motif) : Node("anim") {
  decoration = true;
  constexpr std::array colours{palette::coral, palette::butter, palette::sky, palette::lilac, palette::white};
  for (size_t piece = 0; piece < pieces; ++piece) {
    if (piece % 3 == 0) {
      // The motif sits inside a plain node, so fall() finds a child there and leaves out the
      // flutter in scaleY that it gives to childless pieces.
      add<Node>().add<stage::Picture>(motif).setScale(0.35F);
    } else {
      add(artwork::icon("paper")).tint = colours[piece % colours.size()];
    }
  }
  // Places the pieces before the first tick.
  fall();
  stage::current().onTick.connect(*this, [this] { fall(); });
}

void Confetti::fall() {
  const auto time = static_cast<float>(ticks_++);
  // A margin above and one below let a piece wrap round outside the view.
  const float height = stage::view.height + 2 * margin;
  // A quick first shower settles into a slow drift.
  const float rush = 300 * (1 - std::exp(-time / 14));
  float index = 0;
  for (const auto& piece : children()) {
    ++index;
    const float fallen = rush + time * (1.4F + 1.4F * scatter(index, 0.414F)) - height * scatter(index, 0.57F);
    piece->x = stage::view.width * scatter(index, 0.618F) + 14 * std::sin(time / 13 + index);
    // `fallen` starts below zero and fmod keeps the sign, so at first the pieces wait at different
    // heights above the view; once positive, it wraps within one height.
    piece->y = std::fmod(fallen, height) - margin;
    piece->rotation = 50 * std::sin(time / 17 + 2 * index);
    if (piece->children().empty()) piece->scaleY = std::cos(time / 5 + index);
  }
}

}  // namespace kitchen
