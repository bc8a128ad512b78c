#pragma once

#include <string>

#include "stage/Signal.h"

namespace shell {

/// Shows the adverts that games ask for, and keeps the whole app unheard during a rewarded one or in the background.
class Interruptions final : public stage::Owner {
 public:
  Interruptions();

  /// Sent just before a rewarded advert, and after it whatever its outcome. Nothing is granted for watching.
  stage::Signal<> onRewardStart;
  stage::Signal<> onRewardEnd;

  /// An advert that is not ready, or of an unknown kind, is skipped.
  void showAd(const std::string& kind);
  void hideBanner();

 private:
  void showReward();
  void setSilence(bool& reason, bool holds);

  bool inBackground_ = false;
  bool rewardShows_ = false;
};

}  // namespace shell
