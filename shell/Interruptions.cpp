/*
 * Passes adverts on to the adverts service and silences the app while either of two flags holds. A
 * rewarded advert sets its flag and announces its start before it shows, and the service's answer
 * undoes both.
 */
#include "shell/Interruptions.h"

#include "stage/Stage.h"

namespace shell {

using namespace stage;

Interruptions::Interruptions() {
  current().onActivate.connect(*this, [this] { setSilence(inBackground_, false); });
  current().onDeactivate.connect(*this, [this] { setSilence(inBackground_, true); });
}

void Interruptions::showAd(const std::string& kind) {
  Adverts& adverts = current().services().adverts;
  if (kind == "Banner" && adverts.ready(Advert::banner)) adverts.showBanner();
  if (kind == "Interstitial" && adverts.ready(Advert::interstitial)) adverts.showInterstitial();
  if (kind == "Reward" && adverts.ready(Advert::reward)) showReward();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): the banner is one of the interruptions
void Interruptions::hideBanner() { current().services().adverts.hideBanner(); }

void Interruptions::showReward() {
  setSilence(rewardShows_, true);
  onRewardStart.emit();
  // All three outcomes end here, and an answer that comes after this object has gone does nothing.
  const auto finish = [self = Ref(this)] {
    if (!self) return;
    self->onRewardEnd.emit();
    self->setSilence(self->rewardShows_, false);
  };
  current().services().adverts.showReward(
      {.granted = [finish](const std::string&, int) { finish(); }, .declined = finish, .unavailable = finish});
}

// NOLINTNEXTLINE(readability-make-member-function-const): `reason` is one of this object's own flags
void Interruptions::setSilence(bool& reason, bool holds) {
  reason = holds;
  // Either reason is enough: if the app goes to the background during a rewarded advert, the
  // advert's end alone leaves it silent.
  current().services().audio.setSilenced(inBackground_ || rewardShows_);
}

}  // namespace shell
