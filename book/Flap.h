#pragma once

#include "book/Fold.h"
#include "book/PageObject.h"

namespace book {

/// The folded-over part of a leaf: its back page, cut at the crease, with a fine line around it.
class Flap final : public stage::Node {
 public:
  Flap(const stage::Rect& sheet, Side side);

  /// Holds the back page. Its origin is the corner that is pulled.
  stage::Node& back_content() { return *content_; }
  void show(const Fold& fold, Edge edge, PageObject& backPage);

 private:
  stage::Rect sheet_;
  Side side_;
  stage::Node* outline_;
  stage::Node* back_side;
  stage::Node* paper_;
  stage::Node* content_;
  stage::Node* roll_;
};

}  // namespace book
