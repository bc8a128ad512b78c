#pragma once

#include "stage/Signal.h"

namespace book {

/// What pages and leaves tell the book.
struct PageEvent {
  enum Type {
    /// A leaf has been sent toward the other side.
    FLIPPED,
    /// A hover or a drag has begun.
    ANIMATION_START,
    /// A leaf has arrived on the other side.
    ANIMATION_END,
    /// A page's picture has arrived, or never will.
    PAGE_LOADED,
    /// Another spread lies open.
    PAGE_CHANGED,
  };

  Type type = FLIPPED;
  /// The number of the leaf, the page or the spread.
  int index = 0;
};

using PageEvents = stage::Signal<const PageEvent&>;

}  // namespace book
