#pragma once

#include <functional>
#include <string>

namespace stage {

enum class Advert { banner, interstitial, reward };

/// Exactly one of these is called for each rewarded advert, as a later event.
struct RewardOutcomes {
  std::function<void(const std::string& kind, int amount)> granted;
  std::function<void()> declined;
  std::function<void()> unavailable;
};

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual bool ready(Advert kind) = 0;
  /// At the top of the screen, until it is hidden.
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void showInterstitial() = 0;
  virtual void showReward(RewardOutcomes outcomes) = 0;
};

}  // namespace stage
