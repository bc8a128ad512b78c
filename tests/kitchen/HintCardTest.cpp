#include <gmock/gmock.h>

#include "kitchen/hud/HintCard.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"
#include "tools/harness/Rig.h"

namespace kitchen {
namespace {

const stage::Text& sentenceOf(const HintCard& card) {
  for (const auto& child : card.children()) {
    if (const auto* text = dynamic_cast<const stage::Text*>(child.get())) return *text;
  }
  throw std::logic_error("the card has no sentence");
}

TEST(HintCards, ASentenceIsReadAt14OrMoreAndStaysInsideTheCard) {
  harness::Rig rig;
  auto& card = rig.root().add<HintCard>();
  // The card's dashed border, around its middle.
  const Rect inside = Rect::around({}, 241, 115);
  const std::vector<std::pair<std::string, int>> sentences{
      {"Add eggs", 1},
      {"Take chocolate chips and drop on vanilla ice-cream", 2},
      {"Make a bud by rolling one slice in a tight coil and wrap it with the second slice", 3},
  };
  for (const auto& [sentence, lines] : sentences) {
    card.say(card.number() + 1, sentence);
    const stage::Text& text = sentenceOf(card);
    EXPECT_GE(text.style.size, 14) << sentence;
    const Rect box = text.toParent()(text.localBox());
    EXPECT_NEAR(box.height, lines * stage::Text::lineHeight * text.style.size, 0.5F) << sentence;
    EXPECT_TRUE(inside.contains(box)) << sentence;
  }
}

/// The height on the stage of the largest text under the node that reads `letters`.
float heightOfText(const Node& node, const std::string& letters) {
  float largest = 0;
  if (const auto* text = dynamic_cast<const stage::Text*>(&node); text && text->text == letters) {
    largest = text->box().height;
  }
  for (const auto& child : node.children()) largest = std::max(largest, heightOfText(*child, letters));
  return largest;
}

TEST(HintCards, AKeyToPressIsDrawnLargeEnoughToReadItsFigure) {
  harness::Rig rig;
  auto& oven = rig.root().add(props::oven());
  auto& panel = rig.root().add(props::panelOf(oven));
  auto& card = rig.root().add<HintCard>();
  card.say(1, "Set the oven to 325");
  card.draw({.target = &panel, .sign = "hud/tap", .part = &panel.get("three")});
  // Until the card has grown in.
  rig.tick(10);
  const float onPanel = heightOfText(panel, "3");
  // As large as on the worktop at least, where the panel is drawn at its full size.
  EXPECT_GE(heightOfText(card, "3"), onPanel);
}

}  // namespace
}  // namespace kitchen
