/*
 * Puts picture files into a scratch folder, shows adverts from them on a test stage and checks
 * what covers the app and which outcomes arrive. A click area over the whole stage plays the app,
 * so a tap logged as "app" proves that no advert was in its way. The outcomes of rewarded adverts
 * go into the same list, and ticking the rig moves their time on.
 */
#include "platform/LocalAdverts.h"

#include <gmock/gmock.h>

#include "stage/Shapes.h"
#include "tests/platform/Pictures.h"
#include "tests/platform/Scratch.h"
#include "tools/harness/Rig.h"

namespace {

using stage::Advert;
using testing::ElementsAre;

struct LocalAdvertsTest : testing::Test {
  static constexpr stage::Point closeButton{764, 36};
  static constexpr int wholeAdvert = platform::LocalAdverts::rewardSeconds * stage::ticksPerSecond;

  Scratch folder;
  harness::Rig rig;
  // Built from the folder and the rig, so it must be declared after both.
  platform::LocalAdverts adverts{folder.path(), rig.files};
  std::vector<std::string> events;

  LocalAdvertsTest() {
    rig.root().add<stage::HitArea>("app", stage::view).on(stage::Pointer::click, [this](auto&) {
      events.emplace_back("app");
    });
  }
  // A real picture of the app serves for every kind of advert; the file name alone decides the
  // kind.
  void supply(const char* file) { copy_file(rig.files.root() / "bin/pages/page1.png", folder.path() / file); }
  void showReward() {
    adverts.showReward({[this](auto&, int) { events.emplace_back("granted"); },
                        [this] { events.emplace_back("declined"); }, [this] { events.emplace_back("unavailable"); }});
  }
};

TEST_F(LocalAdvertsTest, OnlyAKindWithAPictureIsReadyAndTheBannerStaysAtTheTopUntilHidden) {
  supply("banner.png");
  EXPECT_FALSE(adverts.ready(Advert::reward));
  EXPECT_FALSE(platform::LocalAdverts("", rig.files).ready(Advert::banner));
  ASSERT_TRUE(adverts.ready(Advert::banner));

  adverts.showBanner();
  // The second call must not add another banner, as one hideBanner below has to leave none.
  adverts.showBanner();
  const stage::Node& top = *rig.root().children().back();
  EXPECT_EQ(top.name, "banner");
  EXPECT_NEAR(top.box().y, 0, 0.01);
  adverts.hideBanner();
  EXPECT_FALSE(rig.root().find("banner"));
}

TEST_F(LocalAdvertsTest, AnInterstitialCoversTheAppUntilItIsClosed) {
  supply("interstitial.png");
  adverts.showInterstitial();
  // The same tap is made before and after closing, so the advert is all that makes the difference.
  rig.tap({10, 400});
  rig.tap(closeButton);
  EXPECT_THAT(events, testing::IsEmpty());
  rig.tap({10, 400});
  EXPECT_THAT(events, ElementsAre("app"));
}

TEST_F(LocalAdvertsTest, EachRewardedAdvertHasExactlyOneLaterOutcome) {
  supply("reward.png");
  showReward();
  // One tick short of the full time, nothing may be granted yet.
  rig.tick(wholeAdvert - 1);
  EXPECT_THAT(events, testing::IsEmpty());
  // This runs well past the end, where a second grant would show up.
  rig.tick(wholeAdvert);

  showReward();
  rig.tap(closeButton);
  // Time enough for two adverts passes, and the closed one must still not be granted.
  rig.tick(2 * wholeAdvert);

  folder.write("reward.png", "no picture");
  showReward();
  // The picture cannot be read, yet the outcome has not arrived during the call; it follows with
  // the ticks.
  EXPECT_THAT(events, ElementsAre("granted", "declined"));
  rig.tick(2 * wholeAdvert);
  // Reaching the app shows that the failed advert left nothing over it.
  rig.tap({10, 400});
  EXPECT_THAT(events, ElementsAre("granted", "declined", "unavailable", "app"));
}

TEST_F(LocalAdvertsTest, AnOutsizedPictureIsNeverShownAndIsNamedOnce) {
  const std::string outsized = clearPng(1, 1, SDL_Point{65535, 65535});
  folder.write("banner.png", outsized);
  folder.write("interstitial.png", outsized);
  // The file is there and has not been tried, so the advert counts as ready until showing it
  // fails.
  EXPECT_TRUE(adverts.ready(Advert::banner));
  // The second round must neither show anything nor warn again.
  for (int time = 0; time < 2; ++time) {
    adverts.showBanner();
    adverts.showInterstitial();
  }
  EXPECT_FALSE(rig.root().find("banner"));
  EXPECT_FALSE(rig.root().find("advert"));
  EXPECT_FALSE(adverts.ready(Advert::banner));
  EXPECT_FALSE(adverts.ready(Advert::interstitial));
  EXPECT_THAT(rig.device.warnings, ElementsAre(testing::HasSubstr("banner.png claims 65535 by 65535 pixels"),
                                               testing::HasSubstr("interstitial.png claims 65535 by 65535 pixels")));
}

}  // namespace
