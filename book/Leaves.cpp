#include "book/Leaves.h"

#include <algorithm>

#include "stage/Picture.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace book {

using namespace stage;

namespace {

/// Milliseconds from one leaf to the next in a turn of many pages.
constexpr int flipSpeed = 100;

}  // namespace

Leaves::Leaves(const PageList& list) : Node("pageArea") {
  moveTo(view.centre());
  add<HitArea>("", Rect::around({}, 2 * list.pageWidth, list.pageHeight));
  addLeaves(list);
  for (const Side side : {Side::left, Side::right}) {
    addRim(side);
    showUncoveredPages(side);
  }
  updateBlocking();

  Node& root = current().root();
  root.on(Pointer::move, *this, [this](const PointerEvent& event) { mouseMoveHandler(event.position); });
  root.on(Pointer::release, *this, [this](const PointerEvent& event) {
    mouseMoveHandler(event.position);
    mouseButtonUpHandler();
  });
  current().onTick.connect(*this, [this] { onEnterFrame(); });
}

void Leaves::addLeaves(const PageList& list) {
  for (size_t page = 0; page < list.pages.size(); ++page) {
    pages_.push_back(&add<PageObject>(list, static_cast<int>(page)));
  }
  const int count = leafCount();
  for (int leaf = 0; leaf < count; ++leaf) {
    for (const Side side : {Side::left, Side::right}) {
      // Fronts lie as the sheets of a book do. Flaps lie above them all, as they will when they have landed.
      const int height = side == Side::left ? leaf + 1 : count - leaf;
      Node& front = add(std::make_unique<Node>(), height);
      XPage& page = add(std::make_unique<XPage>(leaf, side, *pages_.at(2 * static_cast<size_t>(leaf)),
                                                *pages_.at(2 * static_cast<size_t>(leaf) + 1), front),
                        (side == Side::left ? 2 : 3) * count + 1 - height);
      page.events.connect(*this, [this, &page](const PageEvent& event) { onLeafEvent(page, event); });
      (side == Side::left ? pagesLeft : pagesRight).push_back(&page);
    }
    lay(leaf, Side::right);
  }
}

void Leaves::addRim(Side side) {
  Node& rim = add(std::make_unique<Node>(), 0).letPointerPass();
  auto& picture = rim.add<Picture>("book/rim");
  const Rect drawnFor = picture.info().area("page");
  const Rect& sheet = instance(side, side == Side::left ? 0 : leafCount() - 1).sheet();
  picture.y = sheet.centre().y;
  picture.scaleX = (side == Side::left ? -sheet.width : sheet.width) / drawnFor.width;
  picture.scaleY = sheet.height / drawnFor.height;
  rims_.at(static_cast<size_t>(side)) = &rim;
}

void Leaves::lay(int leaf, Side side) {
  XPage& hidden = instance(opposite(side), leaf);
  hidden.visible = hidden.frontPage.visible = false;
  XPage& showing = instance(side, leaf);
  showing.visible = showing.frontPage.visible = true;
  showing.regenerateContent();
}

void Leaves::gotoPage(int page) {
  if (page < 0) return;
  page += page % 2;
  if (page == _currentPage || page > pagesCount()) return;
  followPage = page;
  if (!pageTimer.active()) pageTimer = current().clock().every(*this, flipSpeed, [this] { onPageTimer(); });
  onPageTimer();
}

void Leaves::riffleTo(int page) {
  for (int leaf = 0; leaf < leafCount(); ++leaf) gotoPage(page);
}

void Leaves::onPageTimer() {
  if (followPage == _currentPage) return pageTimer.cancel();
  // No leaf may overtake the one in the player's hand.
  if (dragPage) return;
  const Side from = followPage > _currentPage ? Side::right : Side::left;
  const int leaf = pageToFlip(from);
  const Side belongs = leaf < followPage / 2 ? Side::left : Side::right;
  if (leaf != none && belongs != from) instance(from, leaf).flip();
}

bool Leaves::turnByArrow(Side from) {
  if (pageIsFlipping || dragPage) return false;
  pageIsFlipping = turnOne(from);
  return true;
}

void Leaves::turnByKey(Key key) {
  if (dragPage) return;
  if (key == Key::left || key == Key::pageUp) turnOne(Side::right);
  if (key == Key::right || key == Key::pageDown) turnOne(Side::left);
  if (key == Key::home) gotoPage(0);
  if (key == Key::end) gotoPage(pagesCount());
}

bool Leaves::turnOne(Side from) {
  pageTimer.cancel();
  const int leaf = pageToFlip(from);
  if (leaf != none) instance(from, leaf).flip();
  return leaf != none;
}

int Leaves::pageToFlip(Side from) const {
  const int deeper = from == Side::right ? 1 : -1;
  const auto exists = [this](int leaf) { return leaf >= 0 && leaf < leafCount(); };
  for (int leaf = _currentPage / 2 - (from == Side::left ? 1 : 0); exists(leaf); leaf += deeper) {
    if (exists(leaf - deeper)) {
      const XPage& facing = instance(opposite(from), leaf - deeper);
      if (facing.animated() && !facing.hover()) return none;
    }
    const XPage& page = instance(from, leaf);
    if (page.visible && page.destination() == from) return leaf;
  }
  return none;
}

void Leaves::onLeafEvent(XPage& sender, const PageEvent& event) {
  if (event.type == PageEvent::ANIMATION_END) page_onStopAnimation(sender);
  if (event.type == PageEvent::ANIMATION_START && sender.active()) {
    // One leaf is dragged at a time. A press on another corner while one is held would leave that one in the air
    // for good, so the second leaf stays where it lies.
    if (dragPage && dragPage != &sender) return sender.resetPosition();
    dragPage = &sender;
    onCornerPressed.emit();
  }
  updateBlocking();
  showUncoveredPages(sender.pageType);
}

void Leaves::page_onStopAnimation(XPage& sender) {
  lay(sender.index, opposite(sender.pageType));
  // Counted, because leaves that land in one tick report in the same order whichever way they turn.
  _currentPage = 2 * static_cast<int>(std::ranges::count(pagesLeft, true, &XPage::visible));
  if (followPage == _currentPage) pageTimer.cancel();
  pageIsFlipping = false;
  events.emit({PageEvent::PAGE_CHANGED, _currentPage});
}

void Leaves::mouseMoveHandler(Point onStage) {
  for (int leaf = 0; leaf < leafCount(); ++leaf) {
    XPage& page = shown(leaf);
    if (page.active() || page.hover()) page.mouse = toStage().inverse()(onStage);
  }
}

void Leaves::mouseButtonUpHandler() {
  if (!dragPage) return;
  onCornerReleased.emit();
  std::exchange(dragPage, nullptr)->deactivateDrag();
}

void Leaves::onEnterFrame() {
  for (int leaf = 0; leaf < leafCount(); ++leaf) shown(leaf).onEnterFrame();
  showUncoveredPages(Side::left);
  showUncoveredPages(Side::right);
}

/// Only the two leaves between which the book is about to lie open take input. So a turning leaf can be caught, it
/// covers the one on which it will land, and it frees the one beneath it at once.
void Leaves::updateBlocking() {
  int opening = 0;
  bool turning = false;
  for (int leaf = 0; leaf < leafCount(); ++leaf) {
    const XPage& page = shown(leaf);
    if (page.destination() == Side::left) ++opening;
    if (page.destination() != page.pageType) turning = true;
  }
  for (int leaf = 0; leaf < leafCount(); ++leaf) shown(leaf).setBlocked(leaf != opening - 1 && leaf != opening);
  if (!turning) pageIsFlipping = false;
}

/// Pages beneath one that lies flat are not drawn.
void Leaves::showUncoveredPages(Side side) {
  Rect covered;
  XPage* page = nullptr;
  for (int depth = 0; depth < leafCount(); ++depth) {
    page = &instance(side, side == Side::right ? depth : leafCount() - 1 - depth);
    if (!page->visible) continue;
    page->frontPage.visible = page->animated() || !covered.contains(page->sheet());
    if (!page->animated() && covered.empty()) covered = page->sheet();
  }
  if (page == nullptr) return;
  // The rim comes and goes with the lowest leaf of its side.
  Node& rim = *rims_.at(static_cast<size_t>(side));
  rim.visible = page->visible;
  rim.mask = page->frontPage.mask;
}

}  // namespace book
