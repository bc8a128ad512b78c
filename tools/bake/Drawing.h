#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// An SVG source with the other files that it uses inlined. docs/pictures.md describes the conventions.
class Drawing {
 public:
  explicit Drawing(const fs::path& file);

  pugi::xml_node root() const { return document_.document_element(); }
  /// Empty if the drawing is all one layer.
  std::vector<pugi::xml_node> layers() const;
  /// Every file that it was read from.
  const std::set<fs::path>& sources() const { return sources_; }

  /// Writes an SVG of that layer alone, untinted.
  void saveLayer(pugi::xml_node layer, const fs::path& file) const;
  /// Writes an SVG of the whole as the app first shows it, or with one of its hidden layers shown.
  void saveWhole(const fs::path& file, const std::string& alsoShown = {}) const;

 private:
  void inlineUses(const fs::path& folder);

  pugi::xml_document document_;
  std::set<fs::path> sources_;
};

}  // namespace bake
