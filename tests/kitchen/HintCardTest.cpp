/*
 * Draws hint cards for various props and checks the picture on them: size and place of the
 * sentence, the hand, arrow and ring, and the likenesses of the things shown. A test adds the
 * props and a card to the rig's root, calls say() and, for a picture, draw() with the things
 * involved, then searches the card's node tree for texts and pictures by their content. Where
 * boxes are compared, ticks usually come first, because the card grows in and its boxes change
 * until then.
 */
#include <gmock/gmock.h>

#include "kitchen/hud/HintCard.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/PanPlace.h"
#include "kitchen/props/Pantry.h"
#include "stage/Picture.h"
#include "tools/harness/Rig.h"

namespace kitchen {
namespace {

// Looks only among the card's direct children, so a label inside the picture is not taken for the
// sentence. It throws instead of returning null, which lets callers use the reference unchecked.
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
    // The number goes up with each sentence, so one card serves for the whole list.
    card.say(card.number() + 1, sentence);
    const stage::Text& text = sentenceOf(card);
    EXPECT_GE(text.style.size, 14) << sentence;
    // Brought into the card's own coordinates, where the border is given too, so the scale of the
    // card plays no part.
    const Rect box = text.toParent()(text.localBox());
    // This pins the number of lines: at size 14 a sentence wrapped into one line more would be 14
    // * lineHeight too tall, far beyond the half unit allowed.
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
  // Several texts can read alike, such as the figure on a key and the same figure on the display,
  // so the search goes through the whole tree and keeps the largest. It returns 0 if none matches.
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

/// The first node under this one that matches.
const Node* find(const Node& node, const std::function<bool(const Node&)>& matches) {
  // Goes depth first: a node is tested before its children, and children in the order they are
  // drawn. The node it starts from can match too. The result belongs to the tree and is gone once
  // that part of the tree is dropped.
  if (matches(node)) return &node;
  for (const auto& child : node.children()) {
    if (const Node* found = find(*child, matches)) return found;
  }
  return nullptr;
}

TEST(HintCards, TheHandThatTapsAWholeThingLiesBesideItsLabel) {
  harness::Rig rig;
  // Factories rather than things, because each round hands a newly made one over to the root. The
  // letters have to match the label exactly, line breaks included.
  const std::vector<std::pair<std::string, std::function<std::unique_ptr<Thing>()>>> things{
      {"Baking\nsoda", [] { return props::jar("Baking\nsoda", {}); }},
      {"Salt", [] { return props::shaker("Salt", {}); }},
      {"Powdered\nsugar", [] { return props::powderedSugar(); }},
      {"Butter-\nmilk", [] { return props::milkBottle("Butter-\nmilk"); }},
  };
  for (const auto& [letters, make] : things) {
    // The lambda below captures this reference in place of the structured binding, which lambdas
    // cannot capture before C++20.
    const std::string& words = letters;
    SCOPED_TRACE(words);
    auto& thing = rig.root().add(make());
    auto& card = rig.root().add<HintCard>();
    card.say(1, "Open it");
    // Naming the target itself as the part means that the thing is tapped as a whole.
    card.draw({.target = &thing, .sign = "hud/tap", .part = &thing});
    rig.tick(10);
    const Node* label = find(card, [&words](const Node& node) {
      const auto* text = dynamic_cast<const stage::Text*>(&node);
      return text && text->text == words;
    });
    const Node* hand = find(card, [](const Node& node) {
      const auto* picture = dynamic_cast<const stage::Picture*>(&node);
      return picture && picture->info().name == "hud/tap";
    });
    ASSERT_TRUE(label && hand);
    // The ring round the fingertip may touch the edge of the label, no more.
    EXPECT_GE(hand->box().x, label->box().right() - 6);
    // Both go before the next round, so that things and cards do not pile up on the root. The
    // label and hand found above lie inside the card and must not be used after this.
    thing.drop();
    card.drop();
  }
}

TEST(HintCards, ABottleTappedWholeIsTouchedByItsCapClearOfItsFace) {
  harness::Rig rig;
  auto& bottle = rig.root().add(props::foodColour(rgb(0x3fae4e)));
  auto& card = rig.root().add<HintCard>();
  card.say(1, "Open it");
  card.draw({.target = &bottle, .sign = "hud/tap", .part = &bottle});
  rig.tick(10);
  const Node* hand = find(card, [](const Node& node) {
    const auto* picture = dynamic_cast<const stage::Picture*>(&node);
    return picture && picture->info().name == "hud/tap";
  });
  ASSERT_TRUE(hand && hand->parent());
  // The bottle's likeness is drawn first, beneath the hand.
  const Node* likeness = hand->parent()->children().front().get();
  ASSERT_NE(likeness, hand);
  // The cap is the top third of the bottle; its face, with the drop on it, lies below.
  const Rect drawn = likeness->box();
  EXPECT_LT(hand->box().y, drawn.y + drawn.height / 3);
  // For a likeness 90 high the hand has to start less than 30 below its top and have its middle
  // less than 40.5 below it. The second bound keeps a tall hand from reaching down over the face.
  EXPECT_LT(hand->box().y + hand->box().height / 2, drawn.y + drawn.height * 0.45F);
}

TEST(HintCards, APanelBesideTheKeyReadsAsTheKeyLeavesIt) {
  harness::Rig rig;
  auto& oven = rig.root().add(props::oven());
  auto& panel = rig.root().add(props::panelOf(oven));
  auto& card = rig.root().add<HintCard>();
  // A key can carry the same figure as the display, so the display's text is told apart by its
  // style size. That size, unlike a box, does not depend on how far the card has grown, so this
  // test needs no ticks.
  const auto displayReading = [&card, &panel](const std::string& figures) {
    return find(card, [&](const Node& node) {
      const auto* text = dynamic_cast<const stage::Text*>(&node);
      return text && text->text == figures && text->style.size == panel.display().style.size;
    });
  };
  card.say(1, "Set the oven to 30");
  // The card shows the reading after the key has been pressed: nothing keyed yet and "three" give
  // 3, and later 3 and "zero" give 30.
  card.draw({.target = &panel, .sign = "hud/tap", .part = &panel.get("three")});
  EXPECT_TRUE(displayReading("3"));
  EXPECT_EQ(panel.display().text, "00") << "the panel itself is untouched";
  // The figure is keyed into the oven, and the panel has to be refreshed before the card is drawn
  // again.
  oven.keyIn('3');
  panel.refresh();
  card.draw({.target = &panel, .sign = "hud/tap", .part = &panel.get("zero")});
  EXPECT_TRUE(displayReading("30"));
}

TEST(HintCards, ATinTappedToTipItIntoADishIsShownTappedWithAnArrowToTheDish) {
  harness::Rig rig;
  auto& tin = rig.root().add(props::cocoa());
  auto& dish = rig.root().add(props::smallBowl(palette::butter));
  auto& card = rig.root().add<HintCard>();
  card.say(1, "Tip some cocoa into the dish");
  card.draw({.target = &tin, .sign = "hud/tap", .part = &tin, .pointsTo = &dish});
  rig.tick(10);
  const auto drawn = [&card](const std::string& name) {
    return find(card, [&name](const Node& node) {
      const auto* picture = dynamic_cast<const stage::Picture*>(&node);
      return picture && picture->info().name == name;
    });
  };
  const Node* hand = drawn("hud/tap");
  const Node* arrow = drawn("hud/arrow");
  ASSERT_TRUE(hand && arrow && hand->parent());
  // The tin, then the dish, then the arrow and the hand, in the card's picture.
  const auto& shown = hand->parent()->children();
  // Guards the two indexed reads below; the order of the children is part of what is tested.
  ASSERT_GE(shown.size(), 4U);
  const Rect tinBox = shown[0]->box();
  const Rect dishBox = shown[1]->box();
  EXPECT_LT(tinBox.right(), arrow->box().x) << "the tin is left of the arrow";
  EXPECT_GT(dishBox.x, arrow->box().x) << "the dish is where the arrow points";
  EXPECT_LT(hand->box().x, tinBox.right()) << "the fingertip is on the tin";
  // The hand may overlap the arrow's box by up to 4 units.
  EXPECT_LE(hand->box().right(), arrow->box().x + 4) << "the hand keeps clear of the arrow";
}

TEST(HintCards, APlaceOnTheTargetIsRingedAndATapWithAToolInHandIsShownOnIt) {
  harness::Rig rig;
  auto& egg = rig.root().add<Thing>("props/egg");
  auto& plate = rig.root().add(props::plate());
  // The plate holds the spot in all three cases, yet a ring is expected only where the spot is the
  // part. A card for the plate as a whole must not show one.
  auto& spot =
      plate.hold("spot", std::make_unique<MarkedSpot>("spot", Rect{-10, -10, 20, 20}, "hud/ring"), Pose{40, 0});
  const auto drawn = [](const HintCard& card, const std::string& picture) {
    return find(card, [&picture](const Node& node) {
      const auto* drawn = dynamic_cast<const stage::Picture*>(&node);
      return drawn && drawn->info().name == picture;
    });
  };
  // Part and sign are judged separately: a part other than the target brings the ring, and a sign
  // brings the hand, here with an item in play as well.
  const struct {
    const char* what;
    Node* part;
    std::string sign;
    bool ringed, tapped;
  } cases[]{{"onto the plate", &plate, "", false, false},
            {"onto its spot", &spot, "", true, false},
            {"a tap on the plate with the egg in hand", &plate, "hud/tap", false, true}};
  for (const auto& drawing : cases) {
    SCOPED_TRACE(drawing.what);
    auto& card = rig.root().add<HintCard>();
    card.say(1, "Put it there");
    card.draw({.item = &egg, .target = &plate, .sign = drawing.sign, .part = drawing.part});
    EXPECT_EQ(drawn(card, "hud/ring") != nullptr, drawing.ringed);
    EXPECT_EQ(drawn(card, "hud/tap") != nullptr, drawing.tapped);
    card.drop();
  }
}

TEST(HintCards, APanGoingToAFreePlaceOnTheCounterIsShownGoingToItsOutline) {
  harness::Rig rig;
  auto& pan = rig.root().add(props::cakePan());
  auto& place = rig.root().add(props::panPlace());
  auto& card = rig.root().add<HintCard>();
  card.say(1, "Set a hot pan on the counter");
  // With no sign and no part the card shows a plain move, the item going to the target.
  card.draw({.item = &pan, .target = &place});
  rig.tick(10);
  const Node* arrow = find(card, [](const Node& node) {
    const auto* picture = dynamic_cast<const stage::Picture*>(&node);
    return picture && picture->info().name == "hud/arrow";
  });
  ASSERT_TRUE(arrow && arrow->parent());
  // The pan, then the place, then the arrow: the place's likeness draws the outline beyond the arrow's point.
  const auto& shown = arrow->parent()->children();
  ASSERT_GE(shown.size(), 3U);
  const Rect placeBox = shown[1]->box();
  EXPECT_FALSE(placeBox.empty()) << "the place shows on the card";
  EXPECT_GT(placeBox.x, arrow->box().x) << "where the arrow points";
}

TEST(HintCards, OneSmallThingAmongLikeOnesIsShownCloseAndRingedOnItsHolder) {
  harness::Rig rig;
  auto& plate = rig.root().add(props::plate());
  plate.moveTo({400, 300});
  constexpr int count = 6;
  // Pointers for reference only; the plate owns the eggs.
  std::vector<Thing*> eggs;
  eggs.reserve(count);
  for (int egg = 0; egg < count; ++egg) {
    // The eggs stand 24 apart, at x = -60, -36, -12, 12, 36 and 60, so the first is the leftmost.
    const float x = -60 + 24.0F * static_cast<float>(egg);
    eggs.push_back(&plate.hold("egg", std::make_unique<Thing>("props/egg"), Pose{x, -10, 0.4F}));
  }
  auto& board = rig.root().add(props::plate());
  const auto ring = [](const HintCard& card) {
    return find(card, [](const Node& node) {
      const auto* picture = dynamic_cast<const stage::Picture*>(&node);
      return picture && picture->info().name == "hud/ring";
    });
  };
  auto& card = rig.root().add<HintCard>();
  card.say(1, "Take an egg");
  // The eggs share one name, so the one to take is given as a pointer.
  card.draw({.item = &plate, .target = &board, .taken = eggs.front()});
  rig.tick(10);
  const Node* ringed = ring(card);
  ASSERT_TRUE(ringed) << "the one to take is ringed";
  // On the whole plate, drawn to fit, the egg would be a few units wide and its ring the least, 14: the card shows it
  // close, left of the arrow.
  EXPECT_GE(ringed->box().width, 24);
  EXPECT_LT(ringed->box().centre().x, card.box().centre().x);
}

TEST(HintCards, ASwipeIsDrawnAlongThePlacesThatItCrosses) {
  harness::Rig rig;
  auto& plate = rig.root().add(props::plate());
  auto& card = rig.root().add<HintCard>();
  card.say(1, "Swipe across");
  // From the left of the plate's back to the right of its front.
  card.draw({.target = &plate, .sign = "hud/swipe", .part = &plate, .across = {{0.2F, 0.3F}, {0.8F, 0.7F}}});
  const Node* swipe = find(card, [](const Node& node) {
    const auto* picture = dynamic_cast<const stage::Picture*>(&node);
    return picture && picture->info().name == "hud/swipe";
  });
  ASSERT_TRUE(swipe);
  // The way runs 0.6 of the width and 0.4 of the depth. On a box as deep as it is wide that slopes
  // by about 34 degrees, and on a flatter one by less, so 45 leaves room. A positive rotation
  // turns clockwise, since y grows downwards.
  EXPECT_GT(swipe->rotation, 0) << "it slopes down to the right, as the way does";
  EXPECT_LT(swipe->rotation, 45);
}

}  // namespace
}  // namespace kitchen
