#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace book {

/// One "page" element of the page list.
struct PageEntry {
  /// The path of its picture. Empty for a blank page.
  std::string src;
  float marginTop = 0;
  float marginBottom = 0;
  float marginLeft = 0;
  float marginRight = 0;
  /// Whether the picture is stretched to fill the page.
  bool resize = false;
};

/// The contents of pages.xml.
struct PageList {
  /// The size of a page without its margins.
  float pageWidth = 0;
  float pageHeight = 0;
  /// Never empty, and two to each leaf: an odd list gets a blank last page.
  std::vector<PageEntry> pages;

  /// Or why no book can be made of the text, in words that follow the name of its file and that give the place in it
  /// and what it holds there: it is no XML, its root is not <data>, it lists no page or more than a book can hold,
  /// or its sizes or margins cannot be laid out between the buttons over the recipes.
  static std::variant<PageList, std::string> parse(const std::string& text);
};

}  // namespace book
