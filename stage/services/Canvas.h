#pragma once

#include <memory>
#include <span>
#include <string>

#include "stage/DrawList.h"
#include "stage/Manifest.h"
#include "stage/Text.h"
#include "stage/services/Files.h"

namespace stage {

struct Texture {
  TextureId id = 0;
  /// What the whole texture covers, clear border included, in the space of the node that asked for it.
  Rect box;
  bool opaque = false;
  /// Parts of the texture in its 0 to 1 space, outside which it is clear, to be drawn in its place. Empty: all of it.
  /// They last as long as the texture.
  std::span<const Rect> drawn;
};

/// Makes and keeps the textures that a draw list names. Each stays valid until that list has been drawn.
///
/// `magnification` is how much the node is scaled on the stage. A canvas uses it, with the density of its screen,
/// to choose a texture that is sharp and is not shrunk to less than half.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Texture sprite(const SpriteInfo& sprite, float magnification) = 0;
  virtual Texture image(const std::shared_ptr<const Image>& image, float magnification) = 0;
  virtual Texture text(const std::string& text, const TextStyle& style, float magnification) = 0;
  /// The white halo of a silhouette of the node `around`: its coverage, blurred and multiplied by the strength. One
  /// with an empty box is still to come, and nothing is drawn for it yet.
  virtual Texture glow(const DrawList& silhouette, const Glow& glow, const Node& around) = 0;
};

}  // namespace stage
