#pragma once

#include "book/GUILoader.h"
#include "book/PageEvent.h"
#include "book/PageList.h"

namespace book {

/// One page, from its top left corner. It shows a percentage until its picture is there.
class PageObject final : public stage::Node {
 public:
  PageObject(const PageList& list, int index);

  const int index;
  /// The page with its margins as it lies right of the spine, whose middle is the origin.
  const stage::Rect sheet;
  PageEvents events;

  /// PAGE_LOADED follows as a later event. A picture that cannot be read leaves the page blank.
  void loadContent();

 private:
  void completeHandler();

  PageEntry entry_;
  GUILoader& preloader;
};

}  // namespace book
