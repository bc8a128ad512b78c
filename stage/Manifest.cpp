/*
 * Reads a text of whitespace-separated entries into a map of pictures and answers lookups by name.
 * A picture entry opens a picture, and the entries after it fill that one until the next picture
 * entry. A bad field does not throw where it is read: it leaves the stream failed, and the parse
 * loop checks the stream after each entry and reports the place.
 */
#include "stage/Manifest.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "stage/TextPosition.h"

namespace stage {
namespace {

std::istream& operator>>(std::istream& in, Rect& box) { return in >> box.x >> box.y >> box.width >> box.height; }

SpriteInfo readLayer(std::istream& in) {
  SpriteInfo sprite;
  std::uint32_t colour = 0;
  in >> sprite.layer >> sprite.file >> sprite.box >> sprite.opaque >> sprite.hidden >> sprite.slot >> std::hex >>
      colour;
  // Extraction by whitespace cannot yield an empty word, so a dash stands for no slot.
  if (sprite.slot == "-") sprite.slot.clear();
  sprite.colour = rgb(colour);
  for (size_t row = 0; row < SpriteInfo::shapeCells; ++row) {
    std::uint32_t cells = 0;
    in >> cells;
    // Row 0 takes the lowest 16 bits, and the lowest bit of a row is its leftmost cell, the order
    // in which shapeHolds counts. A row wider than 16 bits would spill into the next.
    sprite.shape |= decltype(sprite.shape)(cells) << (row * SpriteInfo::shapeCells);
  }
  in >> std::dec;
  return sprite;
}

[[noreturn]] void missing(const PictureInfo& picture, const std::string& kind, std::string_view name) {
  throw MissingAsset("The picture " + picture.name + " has no " + kind + " '" + std::string(name) + "'");
}

/// Why the entry of this kind could not be read, in the picture that it belongs to.
std::string damage(const std::string& kind, const PictureInfo* picture) {
  constexpr std::array kinds{"picture", "layer", "rest", "restWith", "point", "area"};
  constexpr size_t longestQuote = 40;
  const std::string damaged = "the picture manifest is damaged: ";
  if (std::ranges::find(kinds, kind) == kinds.end()) {
    return damaged + "it has '" + kind.substr(0, longestQuote) + "' where an entry should begin";
  }
  if (kind == "picture") return damaged + "a picture entry has no name";
  if (!picture) return damaged + "its first entry, a " + kind + ", belongs to no picture";
  return damaged + "a " + kind + " entry of the picture " + picture->name + " cannot be read";
}

}  // namespace

bool SpriteInfo::shapeHolds(Point point) const {
  if (!box.contains(point)) return false;
  // The right and bottom edges count as inside, where a fraction of 1 would give cell 16, so the
  // index is held to 15. A point 30 into a box 80 wide is at 0.375 and falls in column 6.
  const auto cell = [](float fraction) { return std::min(static_cast<int>(fraction * shapeCells), shapeCells - 1); };
  const int index = cell((point.y - box.y) / box.height) * shapeCells + cell((point.x - box.x) / box.width);
  return shape[static_cast<size_t>(index)];
}

const SpriteInfo& PictureInfo::layer(std::string_view layerName) const {
  const auto found = std::ranges::find(layers, layerName, &SpriteInfo::layer);
  if (found == layers.end()) missing(*this, "layer", layerName);
  return *found;
}

bool PictureInfo::hasLayer(std::string_view layerName) const {
  return std::ranges::find(layers, layerName, &SpriteInfo::layer) != layers.end();
}

Point PictureInfo::point(std::string_view pointName) const {
  const auto found = points.find(pointName);
  if (found == points.end()) missing(*this, "point", pointName);
  return found->second;
}

Rect PictureInfo::area(std::string_view areaName) const {
  const auto found = areas.find(areaName);
  if (found == areas.end()) missing(*this, "area", areaName);
  return found->second;
}

Manifest Manifest::parse(const std::string& text, const std::string& file) {
  Manifest manifest;
  std::istringstream in(text);
  PictureInfo* picture = nullptr;
  // Skipping blanks first lets trailing ones end the loop instead of being read as a damaged
  // entry.
  for (std::string kind, name; (in >> std::ws) && !in.eof();) {
    // Taken before the entry is read, since a failed stream no longer tells its position.
    const auto start = static_cast<std::ptrdiff_t>(in.tellg());
    in >> kind;
    if (kind == "picture" && in >> name) {
      // A map's elements stay in place as others are added, so the pointer holds. A name that
      // comes twice goes on filling the same picture.
      picture = &manifest.pictures_[name];
      picture->name = name;
    } else if (picture && kind == "layer") {
      picture->layers.push_back(readLayer(in));
    } else if (picture && kind == "rest") {
      picture->atRest = readLayer(in);
    } else if (picture && kind == "restWith") {
      picture->atRestWith.push_back(readLayer(in));
    } else if (picture && kind == "point" && in >> name) {
      in >> picture->points[name].x >> picture->points[name].y;
    } else if (picture && kind == "area" && in >> name) {
      in >> picture->areas[name];
    } else {
      in.setstate(std::ios::failbit);
    }
    if (!in) throw MissingAsset(file + ":" + lineAndColumn(text, start) + ": " + damage(kind, picture));
  }
  return manifest;
}

const PictureInfo& Manifest::picture(std::string_view name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) throw MissingAsset("There is no picture named " + std::string(name));
  return found->second;
}

}  // namespace stage
