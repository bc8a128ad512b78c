#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Colour.h"

namespace stage {

/// A picture, sound or font that should have shipped with the app is not there. The text names it.
class MissingAsset : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One baked layer of a picture.
struct SpriteInfo {
  /// Pixels to a stage unit in the baked file.
  static constexpr int bakeScale = 2;
  /// Clear pixels around a sprite that is not opaque, which give it smooth edges.
  static constexpr int padding = 2;
  static constexpr int shapeCells = 16;

  std::string layer;
  /// Relative to the folder of the manifest.
  std::string file;
  /// What is drawn, around the picture's anchor.
  Rect box;
  bool opaque = false;
  bool hidden = false;
  /// The colour slot that tints it, if any, and that slot's default.
  std::string slot;
  Colour colour;
  /// Which cells of a coarse grid over the box hold something, row by row.
  std::bitset<size_t{shapeCells} * shapeCells> shape;

  /// What the whole file covers.
  Rect fileBox() const { return opaque ? box : box.grown(float{padding} / bakeScale); }
  bool shapeHolds(Point point) const;
};

struct PictureInfo {
  std::string name;
  std::vector<SpriteInfo> layers;
  /// All the layers of a picture that has several in one, as it first shows: none moved, tinted or shown that was
  /// hidden.
  std::optional<SpriteInfo> atRest;
  /// All the layers in one as `atRest` has them, but with one hidden layer shown, which the sprite's `layer` names:
  /// the oven's heat, for a prop that spends long so.
  std::vector<SpriteInfo> atRestWith;
  std::map<std::string, Point, std::less<>> points;
  std::map<std::string, Rect, std::less<>> areas;

  /// Each of these throws MissingAsset for an unknown name.
  const SpriteInfo& layer(std::string_view layerName) const;
  Point point(std::string_view pointName) const;
  Rect area(std::string_view areaName) const;
  bool hasLayer(std::string_view layerName) const;
};

/// The boxes and anchors of all baked pictures: all that logic needs to know about them. tools/bake writes it.
class Manifest {
 public:
  /// Throws MissingAsset if the text is damaged, which names the file and the line.
  static Manifest parse(const std::string& text, const std::string& file);

  /// Throws MissingAsset for an unknown name.
  const PictureInfo& picture(std::string_view name) const;
  bool has(std::string_view name) const { return pictures_.contains(name); }
  const std::map<std::string, PictureInfo, std::less<>>& pictures() const { return pictures_; }

 private:
  std::map<std::string, PictureInfo, std::less<>> pictures_;
};

}  // namespace stage
