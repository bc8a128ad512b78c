#include "book/PageList.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

namespace book {
namespace {

/// 0 unless the whole attribute is a number.
float number(const pugi::xml_node& element, const char* attribute) {
  std::istringstream text(element.attribute(attribute).value());
  float value = 0;
  char rest = 0;
  return text >> value && !(text >> rest) && std::isfinite(value) ? value : 0;
}

}  // namespace

std::optional<PageList> PageList::parse(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return {};
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "data") return {};

  PageList list{.pageWidth = number(root, "width"), .pageHeight = number(root, "height")};
  for (const pugi::xml_node& page : root.children("page")) {
    list.pages.push_back({.src = page.attribute("src").value(),
                          .marginTop = number(page, "marginTop"),
                          .marginBottom = number(page, "marginBottom"),
                          .marginLeft = number(page, "marginLeft"),
                          .marginRight = number(page, "marginRight"),
                          .resize = page.attribute("resize").as_int() != 0});
  }
  if (list.pageWidth <= 0 || list.pageHeight <= 0 || list.pages.empty()) return {};
  if (list.pages.size() % 2 != 0) list.pages.emplace_back();
  return list;
}

}  // namespace book
