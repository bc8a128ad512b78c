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
/// A small part is shown large on the right, with room for the hand, and its whole tool small on the left.
constexpr Rect partRoom{-18, -52, 104, 80};
constexpr Rect toolRoom{-116, -44, 86, 66};
/// A part smaller than this share of its tool is too small to find on the whole tool.
constexpr float smallPartShare = 0.12F;
constexpr Point arrowAt{-3, -14};
constexpr std::string_view tapSign = "hud/tap";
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
  // A card that is readied ahead is not seen, and is made at the size that it shows at.
  if (number != number_ && !ahead) {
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
  const int lines = [&] {
    for (const int most : {1, 2}) {
      for (int size = largestLetters; size >= smallestLetters; --size) {
        if (linesAt(static_cast<float>(size)) <= most) return most;
      }
    }
    return linesAt(static_cast<float>(smallestLetters));
  }();
  return lines;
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
  if (picture.part && picture.part != &shown && isSmallPartOf(*picture.part, shown)) {
    if (drawPartLarge(*picture.part, shown, picture.sign)) return;
    // An undrawn part, such as a bare hit area, is shown on the whole tool.
    picture_.dropChildren();
  }
  const Node& whole = fit(shown, picture.part ? wholeRoom : besideSignRoom);
  if (picture.sign.empty() || whole.localBox().empty()) return;
  Point at = signAt;
  if (picture.part) {
    // On a thing tapped as a whole, the fingertip rests low on its right, off its label; a rub or a swipe
    // is drawn across its middle.
    const Rect drawn = picture.part->drawnBox();
    const bool tapsWhole = picture.part == &shown && picture.sign == tapSign;
    const Point touched = tapsWhole ? drawn.at(0.7F, 0.72F) : drawn.centre();
    at = whole.toParent()(shown.toStage().inverse()(picture.part->toStage()(touched)));
  }
  // Low down, the hand comes from the side, so that it keeps off the sentence.
  picture_.add<stage::Picture>(picture.sign, at).rotation = at.y > 0 ? -62 : 0;
}

bool HintCard::isSmallPartOf(const Node& part, const Node& whole) {
  const Rect partBox = part.box();
  const Rect wholeBox = whole.box();
  return partBox.width * partBox.height < smallPartShare * wholeBox.width * wholeBox.height;
}

bool HintCard::drawPartLarge(const Node& part, const Node& tool, const std::string& sign) {
  // A key among ten, drawn on the whole panel, is too small to read and hidden by the hand.
  const Node& small = fit(tool, toolRoom);
  const Node& large = fit(part, partRoom, 1.7F);
  if (small.localBox().empty() || large.localBox().empty()) return false;
  // A ring on the small tool tells which of its parts is shown large.
  const auto onCard = [&small, toTool = tool.toStage().inverse()](Point onStage) {
    return small.toParent()(toTool(onStage));
  };
  const Rect box = part.box();
  const float wide = (onCard(box.at(1, 0.5F)) - onCard(box.at(0, 0.5F))).length();
  const float high = (onCard(box.at(0.5F, 1)) - onCard(box.at(0.5F, 0))).length();
  // It lies just outside the part, so as not to hide its edge.
  constexpr float ringSize = 20;
  constexpr float clearance = 10;
  Node& ring = picture_.add<stage::Picture>("hud/ring", onCard(box.centre()));
  ring.scaleX = (wide + clearance) / ringSize;
  ring.scaleY = (high + clearance) / ringSize;
  if (sign.empty()) return true;
  // The fingertip rests low on its right, so that its letters stay in sight.
  const Point corner = large.toParent()(large.localBox().at(0.78F, 0.72F));
  picture_.add<stage::Picture>(sign, corner).rotation = -30;
  return true;
}

Node& HintCard::fit(const Node& original, Rect into, float largest) {
  Node& copy = picture_.add(likenessOf(original));
  const Rect box = copy.localBox();
  if (box.empty()) return copy;
  const float scale = std::min({into.width / box.width, into.height / box.height, largest});
  return copy.setScale(scale).moveTo(into.centre() - box.centre() * scale);
}

}  // namespace kitchen
