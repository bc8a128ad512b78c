#include "platform/Typesetter.h"

#include <gtest/gtest.h>

#include "stage/Text.h"

namespace {

/// How wide the inked letters of a set text stand, in stage units.
float inkWidth(const platform::Pixels& pixels) {
  int left = pixels.width();
  int right = -1;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (pixels.at(x, y).a > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return right < left ? 0
                      : static_cast<float>(right - left + 1) * pixels.box().width / static_cast<float>(pixels.width());
}

TEST(Typesetter, TheLayoutMeasuresTextAsTheFontsDrawIt) {
  platform::Typesetter typesetter(platform::AppFolder{QUILLORA_APP_DIR});
  struct Case {
    std::string text;
    stage::TextStyle style;
  };
  const Case cases[] = {
      {"Pour the batter into the pan", {.size = 17, .wrapWidth = 226}},
      {"Put the strawberry in the middle", {.size = 17, .wrapWidth = 226}},
      {"Add a spoonful to the vinegar", {.size = 14}},
      {"1 ½ cups flour\n¾ cup sugar, 350 °F", {.size = 16}},
      {"Strawberry Cake", {.font = stage::Font::title, .size = 60}},
      {"Cannot load the specified file.", {.size = 20, .wrapWidth = 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const stage::Text laidOut(c.text, c.style);
    const platform::Pixels drawn = typesetter.set(c.text, c.style, 2);
    const stage::Rect box = laidOut.localBox();
    EXPECT_NEAR(box.width, inkWidth(drawn), box.width * 0.04F);
    // The drawn block is the laid-out lines and a margin round them, so it is never less tall nor a line taller.
    EXPECT_GE(drawn.box().height, box.height);
    EXPECT_LT(drawn.box().height, box.height + stage::Text::lineHeight * c.style.size);
  }
}

}  // namespace
