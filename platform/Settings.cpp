/*
 * Reads a publisher's settings from XML and decides which addresses may be opened. The file's
 * bytes go through the parser to the `settings` root, and a failure on the way gives up the whole
 * file for the defaults. After that a refused link costs only itself. Lookup answers alike for an
 * unknown link and one with an empty address.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "platform/Printable.h"
#include "platform/WholeFile.h"
#include "stage/TextPosition.h"

namespace platform {

using stage::lineAndColumn;

namespace {

/// Of a warning that quotes an address, which may be of any length.
constexpr size_t longestQuote = 200;

std::string notAWebAddress(const std::filesystem::path& file, const std::string& link, const std::string& address) {
  const std::string opensNothing = file.string() + ": the link " + link + " opens nothing: ";
  if (address.size() > longestWebAddress) {
    return opensNothing + "its address of " + std::to_string(address.size()) + " bytes is longer than " +
           std::to_string(longestWebAddress) + ", \"" + address.substr(0, longestQuote) + "\" and more";
  }
  return opensNothing + "\"" + address + "\" is no web address (http or https)";
}

}  // namespace

Settings Settings::read(const std::filesystem::path& file, const Warn& warn) {
  // The problem follows the file's name directly, so it brings its own separator, such as the
  // colon before a line and column.
  const auto defaults = [&](const std::string& problem) {
    warn(file.string() + problem + "; using the default settings");
    return Settings{};
  };
  const WholeFile read = readWholeFile(file, largestListFile);
  if (!read.bytes) return defaults(read.problem);
  const std::string& text = *read.bytes;
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) return defaults(":" + lineAndColumn(text, parsed.offset) + ": " + parsed.description());
  const pugi::xml_node root = document.child("settings");
  if (!root) return defaults(":1:1: The root element is not <settings>");

  Settings settings;
  for (const pugi::xml_node link : root.children("link")) {
    const std::string name = link.attribute("name").value();
    const std::string address = link.attribute("address").value();
    // An empty address is kept without a warning. Of two links with one name the later accepted
    // one wins; a refused one leaves the earlier in place.
    if (address.empty() || isWebAddress(address)) {
      settings.links[name] = address;
    } else {
      warn(notAWebAddress(file, name, address));
    }
  }
  const std::string folder = root.child("adverts").attribute("folder").value();
  // A relative folder is taken from where the settings file lies; an absolute one replaces that
  // path.
  if (!folder.empty()) settings.advertFolder = file.parent_path() / folder;
  return settings;
}

bool isWebAddress(std::string_view address) {
  const auto lower = [](std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
  };
  // Without a colon, `find` gives npos, which plus one wraps to 0, so the scheme is empty and the
  // address is refused.
  const std::string scheme = lower(address.substr(0, address.find(':') + 1));
  const size_t rest = scheme.size() + 2;
  const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  return (scheme == "http:" || scheme == "https:") && address.substr(scheme.size(), 2) == "//" &&
         address.size() > rest && address.size() <= longestWebAddress && plain && isUtf8(address);
}

std::string Settings::address(const std::string& link) const {
  const auto found = links.find(link);
  return found == links.end() ? "" : found->second;
}

}  // namespace platform
