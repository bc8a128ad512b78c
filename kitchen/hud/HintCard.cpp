#include "kitchen/hud/HintCard.h"

#include <algorithm>

#include "kitchen/worktop/Likeness.h"
#include "kitchen/worktop/Thing.h"
#include "stage/Picture.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

constexpr Point middle{138, 74};
// Around the middle of the card.
constexpr Rect itemRoom{-114, -52, 88, 82};
constexpr Rect targetRoom{20, -52, 96, 82};
constexpr Rect wholeRoom{-84, -52, 168, 82};
constexpr Rect besideSignRoom{-104, -52, 140, 82};
constexpr Point arrowAt{-3, -14};
constexpr Point signAt{74, -12};
constexpr Point sentenceAt{0, 43};
constexpr float sentenceWidth = 226;
/// Where the last line ends, just inside the dashed border.
constexpr float sentenceBottom = 53;
constexpr int largestLetters = 17;
/// The least that a child must read.
constexpr int smallestLetters = 14;

}  // namespace

HintCard::HintCard()
    : Node("hint"), picture_(add<Node>()), sentence_(add<stage::Text>("", stage::TextStyle{}, sentenceAt)) {
  add<stage::Picture>("hud/hintCard").lower();
  moveTo(middle).letPointerPass();
  visible = false;
}

void HintCard::say(int number, std::string sentence) {
  if (number != number_) {
    stage::current().tweens().start(*this, {.property = stage::Property::scale,
                                            .from = visible ? 0.92F : 0,
                                            .to = 1,
                                            .frames = 6,
                                            .easing = ease::backOut});
  }
  visible = true;
  number_ = number;
  sentence_.text = std::move(sentence);
  const int lines = fitSentence();
  // The sentence stands on the card's foot, and the picture shrinks into the room above it.
  const float height = static_cast<float>(lines) * stage::Text::lineHeight * sentence_.style.size;
  sentence_.y = lines == 1 ? sentenceAt.y : sentenceBottom - height / 2;
  const float room = std::min(sentenceBottom - height - 3, wholeRoom.bottom()) - wholeRoom.y;
  picture_.pivot = {0, wholeRoom.y};
  picture_.setScale(room / wholeRoom.height);
}

int HintCard::fitSentence() {
  const auto linesAt = [this](float size) {
    sentence_.style = {.size = size, .wrapWidth = sentenceWidth};
    return static_cast<int>(std::lround(sentence_.localBox().height / (stage::Text::lineHeight * size)));
  };
  // The fewest lines, in the largest letters that keep to them, and never below the least.
  for (const int most : {1, 2}) {
    for (int size = largestLetters; size >= smallestLetters; --size) {
      if (linesAt(static_cast<float>(size)) <= most) return most;
    }
  }
  return linesAt(smallestLetters);
}

void HintCard::draw(const HintPicture& picture) {
  if (!picture.target) return;
  picture_.dropChildren();
  if (picture.item) {
    fit(*picture.item, itemRoom);
    fit(*picture.target, targetRoom);
    picture_.add<stage::Picture>("hud/arrow", arrowAt);
    return;
  }
  // A switch or a knob of a tool that stands in something is shown on the tool alone, large enough to see.
  const Thing* owner = picture.part ? thingAt(*picture.part) : nullptr;
  const Node& shown = owner && owner != picture.part && owner != picture.target ? *owner : *picture.target;
  const Node& whole = fit(shown, picture.part ? wholeRoom : besideSignRoom);
  if (picture.sign.empty() || whole.localBox().empty()) return;
  Point at = signAt;
  if (picture.part) {
    const Point onStage = picture.part->toStage()(picture.part->drawnBox().centre());
    at = whole.toParent()(shown.toStage().inverse()(onStage));
  }
  // Low down, the hand comes from the side, so that it keeps off the sentence.
  picture_.add<stage::Picture>(picture.sign, at).rotation = at.y > 0 ? -62 : 0;
}

Node& HintCard::fit(const Node& original, Rect into) {
  Node& copy = picture_.add(likenessOf(original));
  const Rect box = copy.localBox();
  if (box.empty()) return copy;
  constexpr float largest = 1.2F;
  const float scale = std::min({into.width / box.width, into.height / box.height, largest});
  return copy.setScale(scale).moveTo(into.centre() - box.centre() * scale);
}

}  // namespace kitchen
