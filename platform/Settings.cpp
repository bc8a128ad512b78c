#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "platform/AppFolder.h"
#include "stage/TextPosition.h"

namespace platform {

using stage::lineAndColumn;

namespace {

std::string notAWebAddress(const std::filesystem::path& file, const std::string& link, const std::string& address) {
  return file.string() + ": the link " + link + " opens nothing: \"" + address + "\" is no web address (http or https)";
}

}  // namespace

Settings Settings::read(const std::filesystem::path& file, const Warn& warn) {
  const auto defaults = [&](const std::string& problem) {
    warn(file.string() + problem + "; using the default settings");
    return Settings{};
  };
  const std::optional<std::string> text = readFile(file);
  if (!text) return defaults(" cannot be read");
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
  if (!parsed) return defaults(":" + lineAndColumn(*text, parsed.offset) + ": " + parsed.description());
  const pugi::xml_node root = document.child("settings");
  if (!root) return defaults(":1:1: The root element is not <settings>");

  Settings settings;
  for (const pugi::xml_node link : root.children("link")) {
    const std::string name = link.attribute("name").value();
    const std::string address = link.attribute("address").value();
    if (address.empty() || isWebAddress(address)) {
      settings.links[name] = address;
    } else {
      warn(notAWebAddress(file, name, address));
    }
  }
  const std::string folder = root.child("adverts").attribute("folder").value();
  if (!folder.empty()) settings.advertFolder = file.parent_path() / folder;
  return settings;
}

bool isWebAddress(std::string_view address) {
  const auto lower = [](std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
  };
  const std::string scheme = lower(address.substr(0, address.find(':') + 1));
  const size_t rest = scheme.size() + 2;
  const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  return (scheme == "http:" || scheme == "https:") && address.substr(scheme.size(), 2) == "//" &&
         address.size() > rest && plain;
}

std::string Settings::address(const std::string& link) const {
  const auto found = links.find(link);
  return found == links.end() ? "" : found->second;
}

}  // namespace platform
