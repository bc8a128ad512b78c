#include "book/PageList.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "book/TapAreas.h"
#include "stage/Geometry.h"
#include "stage/TextPosition.h"

namespace book {
namespace {

/// The buttons beside the book reach this far into the view from either side, and the book keeps clear of them.
constexpr float buttonColumn = 56;

/// 0 unless the whole attribute is a number.
float number(const pugi::xml_node& element, const char* attribute) {
  std::istringstream text(element.attribute(attribute).value());
  float value = 0;
  char rest = 0;
  return text >> value && !(text >> rest) && std::isfinite(value) ? value : 0;
}

std::string figure(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

/// The right-hand page, from the spine at x 0 and with the view's middle at y 0, over the recipes' tap areas and
/// clear of the buttons. A left-hand page is its mirror image.
struct Room {
  float width = stage::view.width / 2 - buttonColumn;
  float halfHeight = stage::view.height / 2;
  float leastWidth = stage::view.centre().x - TapAreas::span().x;
  float leastHalfHeight = stage::view.centre().y - TapAreas::span().y;

  std::string limits() const {
    return "at least " + figure(leastWidth) + " by " + figure(2 * leastHalfHeight) +
           ", to hold the recipes, and at most " + figure(width) + " by " + figure(2 * halfHeight) +
           ", to stay clear of the buttons";
  }
  /// Each of the half heights reaches from the middle to an edge.
  bool fits(float pageWidth, float above, float below) const {
    const auto within = [](float length, float least, float most) { return length >= least && length <= most; };
    return within(pageWidth, leastWidth, width) && within(above, leastHalfHeight, halfHeight) &&
           within(below, leastHalfHeight, halfHeight);
  }
};

std::optional<std::string> layoutProblem(const PageList& list) {
  const Room room;
  const float half = list.pageHeight / 2;
  if (!room.fits(list.pageWidth, half, half)) {
    return ": a page of " + figure(list.pageWidth) + " by " + figure(list.pageHeight) +
           " cannot be laid out; it must be " + room.limits();
  }
  for (size_t index = 0; index < list.pages.size(); ++index) {
    const PageEntry& page = list.pages[index];
    if (!room.fits(list.pageWidth + page.marginLeft + page.marginRight, half + page.marginTop,
                   half + page.marginBottom)) {
      return ": page " + std::to_string(index + 1) + " with its margins cannot be laid out; it must be " +
             room.limits();
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<PageList, std::string> PageList::parse(const std::string& text) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    return ":" + stage::lineAndColumn(text, parsed.offset) + ": " + parsed.description();
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "data") return ":1:1: The root element is not <data>";

  PageList list{.pageWidth = number(root, "width"), .pageHeight = number(root, "height")};
  for (const pugi::xml_node& page : root.children("page")) {
    list.pages.push_back({.src = page.attribute("src").value(),
                          .marginTop = number(page, "marginTop"),
                          .marginBottom = number(page, "marginBottom"),
                          .marginLeft = number(page, "marginLeft"),
                          .marginRight = number(page, "marginRight"),
                          .resize = page.attribute("resize").as_int() != 0});
  }
  if (list.pages.empty()) return ": it lists no page";
  if (const std::optional<std::string> problem = layoutProblem(list)) return *problem;
  if (list.pages.size() % 2 != 0) list.pages.emplace_back();
  return list;
}

}  // namespace book
