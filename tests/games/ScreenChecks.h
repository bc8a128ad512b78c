#pragma once

#include <gmock/gmock.h>

#include "kitchen/level/Container.h"
#include "tests/games/Visit.h"

/// Goes on to the next screen of this name. Each level on the way is cut short with the next result, or the last.
inline void skipTo(Visit& app, const std::string& screen, std::vector<kitchen::LevelResult> results = {{}}) {
  if (screen == "recipe") return app.click(app.game().rules().title.recipe);
  for (int screens = 0; screens < 20 && app.fact("screen") != screen; ++screens) {
    if (auto* container = dynamic_cast<kitchen::Container*>(&app.screen())) {
      container->level().onFinish.emit(results.front());
      if (results.size() > 1) results.erase(results.begin());
    } else {
      app.click(app.fact("forward"));
    }
  }
  ASSERT_EQ(app.fact("screen"), screen);
}

struct RatingCase {
  std::vector<kitchen::LevelResult> results;
  int rating;
};

inline void expectRatings(const std::string& game, const std::vector<RatingCase>& cases) {
  for (const auto& [results, rating] : cases) {
    Visit app(game);
    skipTo(app, "final", results);
    app.tick(30);
    EXPECT_EQ(app.frame("finalPopup.rating"), rating) << "with a total of " << app.fact("total");
  }
}

/// For each screen, each button and the setting whose address it opens (none if empty).
using LinkCases = std::map<std::string, std::map<std::string, std::string>>;

inline void expectLinks(const std::string& game, const LinkCases& cases) {
  for (const auto& [screen, buttons] : cases) {
    Visit app(game);
    skipTo(app, screen);
    for (const auto& [button, setting] : buttons) {
      app.click(button);
      const auto expected = setting.empty() ? std::vector<std::string>{} : std::vector{app.links.address(setting)};
      EXPECT_EQ(std::exchange(app.links.opened, {}), expected) << button << " on " << screen;
      EXPECT_THAT(expected, testing::Not(testing::Contains("")));
    }
  }
}

/// Turning to a page draws it, which fails if one of its pictures is missing.
inline void expectRecipePages(const std::string& game, const std::string& next, int pages) {
  Visit app(game);
  skipTo(app, "recipe");
  for (int turn = 0; turn < pages; ++turn) app.click(next);
  EXPECT_EQ(dynamic_cast<stage::Clip&>(app.screen()).currentFrame(), pages);
}
