#include "book/PageList.h"

#include <cmath>
#include <iterator>
#include <optional>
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

/// The book loads a page a tick, so the 14 that ship take half a second. One of 200 pages, far thicker than any book of
/// recipes, takes seven seconds, and pictures of the shipped size, each its own, hold some 60 MB. A longer list is
/// damaged or hostile.
constexpr size_t mostPages = 200;

/// If all of the text is one.
std::optional<float> asNumber(const std::string& text) {
  std::istringstream in(text);
  float value = 0;
  char rest = 0;
  if (in >> value && !(in >> rest) && std::isfinite(value)) return value;
  return std::nullopt;
}

/// 0 unless the whole attribute is a number.
float number(const pugi::xml_node& element, const char* attribute) {
  return asNumber(element.attribute(attribute).value()).value_or(0);
}

/// As the file gives it, for a message: a number as it is written, anything else in quotes, and nothing as the 0 that
/// it reads as.
std::string given(const pugi::xml_node& element, const char* attribute) {
  constexpr size_t longestQuote = 40;
  const pugi::xml_attribute value = element.attribute(attribute);
  if (!value) return "0";
  const std::string text = std::string(value.value()).substr(0, longestQuote);
  return asNumber(text) ? text : "\"" + text + "\"";
}

/// Where the element begins in the text, as "line:column".
std::string placeOf(const std::string& text, const pugi::xml_node& element) {
  return stage::lineAndColumn(text, element.offset_debug());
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

/// Each page element of the text goes with the entry of its place in the list.
std::optional<std::string> layoutProblem(const PageList& list, const std::string& text, const pugi::xml_node& root) {
  const Room room;
  const float half = list.pageHeight / 2;
  if (!room.fits(list.pageWidth, half, half)) {
    return ":" + placeOf(text, root) + ": a page of " + given(root, "width") + " by " + given(root, "height") +
           " cannot be laid out; it must be " + room.limits();
  }
  size_t index = 0;
  for (const pugi::xml_node& element : root.children("page")) {
    const PageEntry& page = list.pages.at(index++);
    if (!room.fits(list.pageWidth + page.marginLeft + page.marginRight, half + page.marginTop,
                   half + page.marginBottom)) {
      return ":" + placeOf(text, element) + ": page " + std::to_string(index) +
             " with its margins cannot be laid out; it must be " + room.limits();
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

  const auto pages = root.children("page");
  if (const auto count = static_cast<size_t>(std::distance(pages.begin(), pages.end())); count > mostPages) {
    return ":" + placeOf(text, *std::next(pages.begin(), mostPages)) + ": it lists " + std::to_string(count) +
           " pages, more than the " + std::to_string(mostPages) + " that a book can hold";
  }
  PageList list{.pageWidth = number(root, "width"), .pageHeight = number(root, "height")};
  for (const pugi::xml_node& page : pages) {
    list.pages.push_back({.src = page.attribute("src").value(),
                          .marginTop = number(page, "marginTop"),
                          .marginBottom = number(page, "marginBottom"),
                          .marginLeft = number(page, "marginLeft"),
                          .marginRight = number(page, "marginRight"),
                          .resize = page.attribute("resize").as_int() != 0});
  }
  if (list.pages.empty()) return ": it lists no page";
  if (const std::optional<std::string> problem = layoutProblem(list, text, root)) return *problem;
  if (list.pages.size() % 2 != 0) list.pages.emplace_back();
  return list;
}

}  // namespace book
