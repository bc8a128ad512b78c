/*
 * Shows adverts from picture files as overlays on the stage. Each way of showing one goes through
 * `load`, which asks `ready` first and remembers a picture that could not be read, so that `ready`
 * refuses that kind from then on. Interstitial and rewarded adverts share one full-screen overlay
 * with a close button, and the rewarded one adds a countdown to it.
 */
#include "platform/LocalAdverts.h"

#include <algorithm>
#include <array>

#include "platform/Overlay.h"
#include "stage/Picture.h"
#include "stage/Shapes.h"
#include "stage/Text.h"

namespace platform {
namespace {

using stage::Advert;
using stage::Node;

constexpr stage::Rect bannerArea{240, 0, 320, 50};
constexpr stage::Point closeButton{764, 36};
constexpr stage::Point countDown{36, 36};

/// As large as fits, in the middle of the area.
void addFitted(Node& parent, const std::shared_ptr<const stage::Image>& image, stage::Rect area) {
  Node& bitmap = parent.add<stage::Bitmap>(image);
  const stage::Rect size = bitmap.localBox();
  // The smaller ratio keeps both sides within the area: a picture of 640 by 50 in the banner's 320
  // by 50 is scaled by 0.5, to 320 by 25.
  const float scale = std::min(area.width / size.width, area.height / size.height);
  bitmap.setScale(scale).moveTo(area.centre() - size.centre() * scale);
}

}  // namespace

bool LocalAdverts::ready(Advert kind) {
  std::error_code error;
  // A banner may be shown beside a full-screen advert, but a second full-screen one may not. The
  // error code keeps a failing file check from throwing; it then counts as not ready.
  return !folder_.empty() && (kind == Advert::banner || !fullScreen_) && !damaged_.contains(kind) &&
         is_regular_file(fileOf(kind), error);
}

void LocalAdverts::showBanner() {
  const auto image = banner_ ? nullptr : load(Advert::banner);
  if (!image) return;
  banner_ = &addOverlay(Overlay::banner, "banner").letPointerPass();
  addFitted(*banner_, image, bannerArea);
}

void LocalAdverts::hideBanner() {
  if (banner_) banner_->drop();
}

void LocalAdverts::showInterstitial() {
  showFullScreen(Advert::interstitial, [] {});
}

void LocalAdverts::showReward(stage::RewardOutcomes outcomes) {
  stage::Stage& stage = stage::current();
  Node* advert = showFullScreen(Advert::reward, outcomes.declined);
  if (!advert) {
    // Put off through the clock, so the caller is not called back from within its own request. It
    // hangs on the root, as there is no advert to hang it on.
    stage.clock().later(stage.root(), outcomes.unavailable);
    return;
  }
  const stage::TextStyle style{.size = 30, .colour = stage::palette::cream, .outline = 3};
  auto& seconds = advert->add<stage::Text>(std::to_string(rewardSeconds), style, countDown);
  // Counts 5, 4, 3, 2, 1 and grants on the fifth tick, when `left` reaches 0.
  stage.clock().every(*advert, 1000, [advert, &seconds, left = rewardSeconds, granted = outcomes.granted]() mutable {
    seconds.text = std::to_string(--left);
    if (left > 0) return;
    advert->drop();
    granted("reward", 1);
  });
}

std::filesystem::path LocalAdverts::fileOf(Advert kind) const {
  // The names must stand in the order of the `Advert` values, which index them.
  return folder_ / std::array{"banner.png", "interstitial.png", "reward.png"}.at(static_cast<size_t>(kind));
}

std::shared_ptr<const stage::Image> LocalAdverts::load(Advert kind) {
  if (!ready(kind)) return nullptr;
  auto image = files_.readImage(fileOf(kind));
  if (!image) damaged_.insert(kind);
  return image;
}

Node* LocalAdverts::showFullScreen(Advert kind, std::function<void()> onClosed) {
  const auto image = load(kind);
  if (!image) return nullptr;
  Node& advert = addOverlay(Overlay::fullScreenAdvert, "advert");
  fullScreen_ = &advert;
  // Added before the picture, so that it lies behind it and fills what the fitted picture leaves
  // free.
  advert.add<stage::Fill>(stage::view, stage::palette::black);
  addFitted(advert, image, stage::view);

  Node& close = advert.add<Node>("closeAdvert").moveTo(closeButton);
  close.add<stage::Picture>("platform/close");
  close.handCursor = true;
  close.on(stage::Pointer::click, [&advert, onClosed = std::move(onClosed)](const auto&) {
    advert.drop();
    onClosed();
  });
  return &advert;
}

}  // namespace platform
