#pragma once

#include "platform/Pixels.h"
#include "platform/TextureCache.h"

namespace platform {

/// SDL's renderer, with premultiplied alpha wherever it allows that.
class Gpu {
 public:
  explicit Gpu(SDL_Window& window);

  SDL_Point outputSize() const;
  int largestTexture() const { return largestTexture_; }

  GpuTexture upload(Pixels pixels);
  /// Draws the list over the whole output.
  void draw(const stage::DrawList& list, const TextureCache& textures);
  /// Draws the part of the list that lies in the box of `pixels` into them.
  void drawInto(Pixels& pixels, const stage::DrawList& list, const TextureCache& textures);
  /// What has been drawn and not yet presented.
  Surface readOutput();
  void present() { SDL_RenderPresent(renderer_.get()); }

 private:
  void drawBatches(const stage::DrawList& list, const TextureCache& textures, stage::Rect box, SDL_Point size);
  SDL_Color vertexColour(stage::Colour colour) const;
  bool premultiplied() const { return blendMode_ != SDL_BLENDMODE_BLEND; }

  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_BlendMode blendMode_;
  int largestTexture_ = 4096;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
