#include "kitchen/hud/HintCard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/PanPlace.h"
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
/// A thing tapped for what goes on from it, narrower than one carried, so that the hand fits between it and the arrow.
constexpr Rect tappedRoom{-120, -48, 56, 72};
constexpr Rect wholeRoom{-84, -52, 168, 82};
constexpr Rect besideSignRoom{-104, -52, 140, 82};
/// A small part is shown large on the right, with room for the hand, and its whole tool small on the left.
constexpr Rect partRoom{-18, -52, 104, 80};
constexpr Rect toolRoom{-116, -44, 86, 66};
/// A part smaller than this share of its tool is too small to find on the whole tool.
constexpr float smallPartShare = 0.12F;
/// A place to put a thing that is larger than this share of its target is the target itself.
constexpr float placeShare = 0.5F;
/// A thing to take that is smaller than this share of its holder, such as one apple slice of a pile, is shown close
/// up: ringed on the whole holder it would be too small to see.
constexpr float closeUpShare = 0.07F;
/// How large a close-up may be drawn.
constexpr float closeUpLargest = 1.7F;
constexpr Point arrowAt{-3, -14};
constexpr std::string_view tapSign = "hud/tap";
/// A tap that twists what it touches, shown where a tap would be.
constexpr std::string_view twistSign = "hud/twist";

bool isATap(std::string_view sign) { return sign == tapSign || sign == twistSign; }
constexpr Point signAt{74, -12};
/// Where a tap's fingertip rests, as shares of the box: on the right edge of a whole thing, its hand beside it, and
/// low on the right of a part of one.
constexpr Point tappedEdge{1, 0.55F};
constexpr Point tappedPart{0.8F, 0.78F};
/// Below this a hand that hangs down would reach the sentence.
constexpr float lowOnTheCard = 4;
constexpr Point sentenceAt{0, 43};
constexpr float sentenceWidth = 226;
/// Where the last line ends, just inside the dashed border.
constexpr float sentenceBottom = 53;
constexpr int largestLetters = 17;
/// The least that a child must read.
constexpr int smallestLetters = 14;

/// What stands for `part` of `original` in a likeness of it, which copies the shown children in their order.
Node* counterpart(const Node& original, const Node& part, Node& copy) {
  if (&original == &part) return &copy;
  size_t shown = 0;
  for (const auto& child : original.children()) {
    if (!child->visible || child->alpha <= 0 || child->decoration || child->ahead) continue;
    if (shown >= copy.children().size()) return nullptr;
    if (Node* found = counterpart(*child, part, *copy.children()[shown++])) return found;
  }
  return nullptr;
}

/// What the card draws for a press: the part by itself where it is to be seen large, a switch's or a knob's tool
/// alone where that tool stands in something, or else the target.
const Node& shownFor(const HintPicture& picture) {
  if (picture.partLarge && picture.part) return *picture.part;
  const Thing* owner = picture.part ? thingAt(*picture.part) : nullptr;
  return owner && owner != picture.part && owner != picture.target ? *owner : *picture.target;
}

/// Where the fingertip rests on the part, in its own space: on the right edge of a thing tapped as a whole, and low on
/// the right of a part, such as an oven's door, so that the hand keeps off the label and the face; a rub or a swipe
/// across the middle. A thing whose face fills it to the edge names with its picture's point "tap" where it is
/// tapped: a bottle by its cap.
Point touchedOn(const Node& part, bool tapsWhole, bool taps) {
  const Rect drawn = part.drawnBox();
  if (!tapsWhole) return taps ? drawn.at(tappedPart.x, tappedPart.y) : drawn.centre();
  const Point edge = drawn.at(tappedEdge.x, tappedEdge.y);
  const auto* tapped = dynamic_cast<const Thing*>(&part);
  return tapped ? tapped->pointOr("tap", edge) : edge;
}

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
  if (picture.item) return drawCarried(picture);
  if (picture.pointsTo) return drawTappedToward(picture);
  const Node& shown = shownFor(picture);
  if (picture.part && picture.part != &shown && isSmallPartOf(*picture.part, shown)) {
    if (drawPartLarge(*picture.part, shown, picture.sign)) return;
    // An undrawn part, such as a bare hit area, is shown on the whole tool.
    picture_.dropChildren();
  }
  // A thing tapped as a whole stands to the left, so that the hand can lie beside it rather than on its label.
  const bool tapsWhole = picture.part == &shown && isATap(picture.sign);
  const Node& whole = fit(shown, picture.part && !tapsWhole ? wholeRoom : besideSignRoom);
  if (picture.sign.empty() || whole.localBox().empty()) return;
  if (picture.part && picture.across.size() > 1) return drawAlong(picture, shown, whole);
  Point at = signAt;
  if (picture.part) {
    const Point touched = touchedOn(*picture.part, tapsWhole, isATap(picture.sign));
    at = whole.toParent()(shown.toStage().inverse()(picture.part->toStage()(touched)));
  }
  addSign(picture.sign, at);
}

void HintCard::drawCarried(const HintPicture& picture) {
  if (picture.taken && isTooSmallToRing(*picture.taken, *picture.item)) {
    drawCloseUp(*picture.taken, *picture.item);
  } else {
    const Node& item = fit(*picture.item, itemRoom);
    if (picture.taken) ringPlace(*picture.taken, *picture.item, item);
  }
  const Node& target = fit(*picture.target, targetRoom);
  picture_.add<stage::Picture>("hud/arrow", arrowAt);
  if (picture.part && picture.part != picture.target) ringPlace(*picture.part, *picture.target, target);
  if (picture.sign.empty() || target.localBox().empty()) return;
  // A tool already in the hand is used with a tap: the hand shows where, on the middle of what it acts on.
  // A thing whose face fills it names where, so that the hand keeps off its label.
  const Node& place = picture.part ? *picture.part : *picture.target;
  const auto* thing = dynamic_cast<const Thing*>(&place);
  const Point middle = place.drawnBox().centre();
  const Point touched = place.toStage()(thing ? thing->pointOr("tap", middle) : middle);
  addSign(picture.sign, target.toParent()(picture.target->toStage().inverse()(touched)));
}

void HintCard::drawTappedToward(const HintPicture& picture) {
  const Node& tapped = fit(*picture.target, tappedRoom);
  const Node& toward = fit(*picture.pointsTo, targetRoom);
  picture_.add<stage::Picture>("hud/arrow", arrowAt);
  if (tapped.localBox().empty() || toward.localBox().empty()) return;
  // The fingertip rests on its right edge, as on any thing tapped as a whole, the hand short of the arrow.
  addSign(picture.sign, tapped.toParent()(picture.target->drawnBox().at(tappedEdge.x, tappedEdge.y)));
}

bool HintCard::isTooSmallToRing(const Node& part, const Node& whole) {
  const Rect partBox = part.box();
  const Rect wholeBox = whole.box();
  return partBox.width * partBox.height < closeUpShare * wholeBox.width * wholeBox.height;
}

void HintCard::drawCloseUp(const Node& part, const Node& whole) {
  Node& copy = picture_.add(likenessOf(whole));
  // The part and its neighbours, cut from the likeness, which draws in the whole's own space.
  const Rect partBox = whole.toStage().inverse()(part.box());
  constexpr float withNeighbours = 3.2F;
  const Rect around = Rect::around(partBox.centre(), partBox.width * withNeighbours, partBox.height * withNeighbours);
  const Rect shown = around.intersected(copy.localBox());
  if (shown.empty()) return;
  copy.scrollRect = shown;
  const float scale = std::min({itemRoom.width / shown.width, itemRoom.height / shown.height, closeUpLargest});
  copy.setScale(scale).moveTo(itemRoom.centre() - shown.centre() * scale);
  ringPlace(part, whole, copy);
}

void HintCard::addSign(const std::string& sign, Point at) {
  // Low down, the hand comes from the side, so that it keeps off the sentence.
  picture_.add<stage::Picture>(sign, at).rotation = at.y > lowOnTheCard ? -62 : 0;
}

void HintCard::drawAlong(const HintPicture& picture, const Node& shown, const Node& likeness) {
  const Rect box = picture.part->toStage()(picture.part->drawnBox());
  const auto onCard = [&](Point share) {
    return likeness.toParent()(shown.toStage().inverse()(box.at(share.x, share.y)));
  };
  const Point from = onCard(picture.across.front());
  const Point to = onCard(picture.across.back());
  const Point way = to - from;
  const float length = way.length();
  if (length <= 0) return;
  // The stroke runs from the fingertip's left to the arrow's point; it is laid over the way, as long as fits.
  constexpr float strokeFrom = -36;
  constexpr float strokeTo = 56;
  const float scale = std::clamp(length / (strokeTo - strokeFrom), 0.6F, 1.3F);
  const Point along = way * (1 / length);
  const Point middle = from + way * 0.5F;
  Node& sign = picture_.add<stage::Picture>(picture.sign, middle - along * ((strokeFrom + strokeTo) / 2 * scale));
  sign.setScale(scale);
  sign.rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

bool HintCard::isSmallPartOf(const Node& part, const Node& whole) {
  const Rect partBox = part.box();
  const Rect wholeBox = whole.box();
  return partBox.width * partBox.height < smallPartShare * wholeBox.width * wholeBox.height;
}

void HintCard::ringPlace(const Node& part, const Node& whole, const Node& likeness) {
  // A marked spot is ringed round its guide, where the decoration stands; another place round what a finger touches.
  const auto* thing = dynamic_cast<const Thing*>(&part);
  const auto* spot = dynamic_cast<const MarkedSpot*>(&part);
  const Rect box = spot    ? spot->guide().toStage()(spot->guide().drawnBox())
                   : thing ? part.toStage()(thing->touchBox())
                           : part.box();
  const Rect wholeBox = whole.box();
  if (box.empty() || box.width * box.height > placeShare * wholeBox.width * wholeBox.height) return;
  const auto onCard = [&likeness, toWhole = whole.toStage().inverse()](Point onStage) {
    return likeness.toParent()(toWhole(onStage));
  };
  const float wide = (onCard(box.at(1, 0.5F)) - onCard(box.at(0, 0.5F))).length();
  const float high = (onCard(box.at(0.5F, 1)) - onCard(box.at(0.5F, 0))).length();
  // Just outside the place, and never smaller than a fingertip on the card.
  constexpr float ringSize = 20;
  constexpr float clearance = 6;
  constexpr float least = 14;
  Node& ring = picture_.add<stage::Picture>("hud/ring", onCard(box.centre()));
  ring.scaleX = std::max(wide + clearance, least) / ringSize;
  ring.scaleY = std::max(high + clearance, least) / ringSize;
}

bool HintCard::drawPartLarge(const Node& part, const Node& tool, const std::string& sign) {
  // A key among ten, drawn on the whole panel, is too small to read and hidden by the hand.
  Node& small = fit(tool, toolRoom);
  const Node& large = fit(part, partRoom, 1.7F);
  if (small.localBox().empty() || large.localBox().empty()) return false;
  // A panel's display reads as the key leaves it, so that the picture sets the figures that the words name.
  if (const auto* panel = dynamic_cast<const ControlPanel*>(&tool); panel && ControlPanel::isKey(part)) {
    if (auto* figures = dynamic_cast<stage::Text*>(counterpart(tool, panel->display(), small))) {
      figures->text = panel->oven().displayAfter(ControlPanel::digitOf(part));
    }
  }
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
  const Point corner = large.toParent()(large.localBox().at(0.9F, 0.72F));
  picture_.add<stage::Picture>(sign, corner).rotation = -30;
  return true;
}

Node& HintCard::fit(const Node& original, Rect into, float largest) {
  Node& copy = picture_.add(likenessOf(original));
  // A likeness leaves decorations out; a free pan place is nothing else but its dashed outline.
  if (const auto* place = dynamic_cast<const PanPlace*>(&original); place && place->isFree()) {
    const Node& outline = place->ghost();
    Node& drawn = copy.add(likenessOf(outline)).moveTo(outline.position());
    drawn.scaleX = outline.scaleX;
    drawn.scaleY = outline.scaleY;
  }
  const Rect box = copy.localBox();
  if (box.empty()) return copy;
  const float scale = std::min({into.width / box.width, into.height / box.height, largest});
  return copy.setScale(scale).moveTo(into.centre() - box.centre() * scale);
}

}  // namespace kitchen
