/*
 * Makes the counter places for hot pans and switches their two signs, the faint pan and the smoke.
 * The smoke is a looping clip added under the name "smoke", by which smokes() finds it again, so
 * that function works only on a place that has such a part.
 */
#include "games/MeatloafCake/PanPlaces.h"

#include <cmath>
#include <numbers>

#include "stage/Clip.h"
#include "stage/Picture.h"

namespace meatloaf {
namespace {

/// The frames of one wisp's rise; the smoke, a clip, plays them over and over.
constexpr int riseFrames = 36;
constexpr int wisps = 3;

/// Wisps that rise from `over`, one after another, and fade as they go.
std::unique_ptr<stage::Clip> smoke(kitchen::Rect over) {
  auto clip = std::make_unique<stage::Clip>("smoke", riseFrames);
  std::vector<stage::Node*> curls;
  for (int wisp = 0; wisp < wisps; ++wisp) {
    auto& curl = clip->add<stage::Picture>("effects/steam");
    curl.decoration = true;
    curls.push_back(&curl);
  }
  const kitchen::Point foot{over.centre().x, over.y + over.height * 0.3F};
  clip->animate({1, riseFrames}, [curls, foot, width = over.width](float cycle) {
    for (size_t wisp = 0; wisp < curls.size(); ++wisp) {
      // Each wisp runs a third of a cycle ahead of the one before, and fmod wraps it round: at
      // cycle 0.8 the second is at about 0.13.
      const float t = std::fmod(cycle + static_cast<float>(wisp) / wisps, 1.0F);
      // Subtracting 1 puts the three wisps left, middle and right; another count would need
      // another offset.
      const float across = (static_cast<float>(wisp) - 1) * width * 0.22F;
      curls[wisp]->moveTo(foot + kitchen::Point{across + 6 * std::sin(t * 2 * std::numbers::pi_v<float>), -34 * t});
      curls[wisp]->setScale(0.6F + 0.5F * t);
      // The strength is zero at both ends of the rise, which hides the jump from the top back to
      // the foot.
      curls[wisp]->alpha = 0.9F * std::sin(t * std::numbers::pi_v<float>);
    }
  });
  clip->visible = false;
  clip->decoration = true;
  return clip;
}

}  // namespace

std::unique_ptr<kitchen::PanPlace> hotPanPlace(float panScale) {
  auto place = kitchen::props::panPlace(panScale);
  place->add(smoke(place->touchBox()));
  showWhereItGoes(*place, false);
  return place;
}

void showWhereItGoes(kitchen::PanPlace& place, bool shown) {
  place.ghost().alpha = shown ? kitchen::PanPlace::ghostAlpha : 0;
}

void smokes(kitchen::Thing& place, bool smoking) { place.get("smoke").visible = smoking; }

}  // namespace meatloaf
