#pragma once

#include <filesystem>
#include <set>

#include "stage/Node.h"
#include "stage/services/Adverts.h"
#include "stage/services/Files.h"

namespace platform {

/// Shows banner.png, interstitial.png and reward.png from a folder. A kind is ready when its file is there, until its
/// picture turns out to be damaged, which is told once and never tried again in the run.
///
/// A rewarded advert is granted when it has been watched to its end, declined when it is closed before that, and
/// unavailable when its picture cannot be read.
class LocalAdverts final : public stage::Adverts {
 public:
  static constexpr int rewardSeconds = 5;

  /// With an empty folder nothing is ever ready.
  LocalAdverts(std::filesystem::path folder, stage::Files& files) : folder_(std::move(folder)), files_(files) {}

  bool ready(stage::Advert kind) override;
  void showBanner() override;
  void hideBanner() override;
  void showInterstitial() override;
  void showReward(stage::RewardOutcomes outcomes) override;

 private:
  std::filesystem::path fileOf(stage::Advert kind) const;
  std::shared_ptr<const stage::Image> load(stage::Advert kind);
  /// Covers the app until it is closed. Null if it cannot be shown.
  stage::Node* showFullScreen(stage::Advert kind, std::function<void()> onClosed);

  std::filesystem::path folder_;
  stage::Files& files_;
  stage::Ref<stage::Node> banner_;
  stage::Ref<stage::Node> fullScreen_;
  std::set<stage::Advert> damaged_;
};

}  // namespace platform
