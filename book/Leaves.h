#pragma once

#include <array>
#include <vector>

#include "book/XPage.h"

namespace book {

/// The page area: all the leaves around the spine, which is its origin, and the rules of turning them.
///
/// Leaf k carries the pages 2k and 2k + 1. A spread has the number of its right-hand page: 0 is the closed book.
class Leaves final : public stage::Node {
 public:
  explicit Leaves(const PageList& list);

  /// PAGE_CHANGED, each time a leaf lands.
  PageEvents events;
  stage::Signal<> onCornerPressed;
  stage::Signal<> onCornerReleased;

  const std::vector<PageObject*>& pages() const { return pages_; }
  int pagesCount() const { return static_cast<int>(pages_.size()); }
  int currentPage() const { return _currentPage; }

  /// Turns one leaf after another until this spread lies open.
  void gotoPage(int page);
  /// Turns all the leaves before this spread at once.
  void riffleTo(int page);
  /// Turns a leaf for an arrow button. False if a drag or the last arrow's turn is in the way.
  bool turnByArrow(Side from);
  void turnByKey(stage::Key key);

 private:
  static constexpr int none = -1;

  int leafCount() const { return pagesCount() / 2; }
  XPage& instance(Side side, int leaf) const { return *(side == Side::left ? pagesLeft : pagesRight).at(leaf); }
  /// The instance that shows the leaf now.
  XPage& shown(int leaf) const { return instance(pagesLeft.at(leaf)->visible ? Side::left : Side::right, leaf); }

  void addLeaves(const PageList& list);
  void addRim(Side side);
  void lay(int leaf, Side side);

  /// The next leaf that can leave this side, or `none`.
  int pageToFlip(Side from) const;
  bool turnOne(Side from);
  void onPageTimer();

  void onLeafEvent(XPage& sender, const PageEvent& event);
  void page_onStopAnimation(XPage& sender);
  void mouseMoveHandler(stage::Point onStage);
  void mouseButtonUpHandler();
  void onEnterFrame();

  void updateBlocking();
  void showUncoveredPages(Side side);

  std::vector<PageObject*> pages_;
  std::vector<XPage*> pagesLeft;
  std::vector<XPage*> pagesRight;
  /// The edges of the paper and its shadow on the table, for each side.
  std::array<stage::Node*, 2> rims_{};
  int _currentPage = 0;
  /// The spread that a turn of many pages is making for.
  int followPage = 0;
  stage::Subscription pageTimer;
  /// A leaf that an arrow button sent is under way.
  bool pageIsFlipping = false;
  XPage* dragPage = nullptr;
};

}  // namespace book
