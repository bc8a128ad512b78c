#include "platform/Settings.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/AppFolder.h"

namespace platform {
namespace {

std::string lineAndColumn(std::string_view text, std::ptrdiff_t offset) {
  const std::string_view before = text.substr(0, static_cast<size_t>(offset));
  const size_t lineStart = before.rfind('\n') + 1;
  return std::to_string(std::ranges::count(before, '\n') + 1) + ":" + std::to_string(before.size() - lineStart + 1);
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
    settings.links[link.attribute("name").value()] = link.attribute("address").value();
  }
  const std::string folder = root.child("adverts").attribute("folder").value();
  if (!folder.empty()) settings.advertFolder = file.parent_path() / folder;
  return settings;
}

std::string Settings::address(const std::string& link) const {
  const auto found = links.find(link);
  return found == links.end() ? "" : found->second;
}

}  // namespace platform
