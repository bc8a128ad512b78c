#pragma once

#include <optional>
#include <span>

#include "platform/BackBufferSize.h"
#include "platform/Pixels.h"
#include "platform/SubBufferCopy.h"
#include "platform/TextureCache.h"

namespace platform {

/// SDL's renderer, with premultiplied alpha wherever it allows that.
class Gpu {
 public:
  /// No renderer takes larger textures than these.
  static constexpr int largestAtMost = 4096;

  /// Where the picture is kept from one frame to the next, so that a frame draws only what changed.
  enum class Keeping { asTheWindowAllows, onACanvas };

  explicit Gpu(SDL_Window& window, Keeping keeping = Keeping::asTheWindowAllows);

  SDL_Point outputSize() const;
  int largestTexture() const { return largestTexture_; }

  /// The size of the texture that holds a picture of this size: no side is a power of two. The software renderer
  /// makes its shading anew, in some 50 ms, for each texture whose sides are powers of two or not in a way that it has
  /// not drawn yet. So a side that is one is a texel longer, which repeats the picture's edge.
  static SDL_Point textureSizeFor(SDL_Point picture);
  /// Into `reused` if there is one, which has the size that `textureSizeFor` gives. The picture is in its top left.
  GpuTexture upload(Pixels pixels, GpuTexture reused = {});
  /// Draws the list over the whole output. `drawChanges` does not know what it drew.
  void draw(const stage::DrawList& list, const TextureCache& textures);
  /// Draws the list over the whole output as `draw` does. Where the output keeps its picture between frames, only the
  /// parts where the list differs from the one drawn before are drawn again. Elsewhere the picture is kept on a canvas,
  /// on which those parts are drawn again, and the canvas is copied to the output.
  void drawChanges(const stage::DrawList& list, const std::optional<stage::DrawList>& before,
                   const TextureCache& textures);
  /// Draws each kind of batch once where it is not seen, in the top left corner, which is then drawn again from the
  /// list that the output shows. The software renderer makes its shading for each kind of drawing the first time that
  /// it meets it, which took up to 7 ms of a frame in the middle of a level, with its cache of shading filled.
  void drawEachKindOnce(const stage::DrawList& shown, const TextureCache& textures);
  /// Lets go of the canvas and of what the output holds, whose pixels may have been lost.
  void forgetTheCanvas() {
    canvas_.reset();
    outputHoldsTheLast_ = false;
    backBuffer_.swapNext();
  }
  /// The list drawn whole, as the output would show it, into a picture of the output's size. What the output shows is
  /// left as it is.
  Surface capture(const stage::DrawList& list, const TextureCache& textures);
  /// Shows what was drawn. Where the window is presented by copies of parts of its back buffer, only what the last
  /// `drawChanges` drew again is copied, or all of the output where it drew it whole; a frame is swapped where the
  /// back buffer may not have the output's size (`BackBufferSize`).
  void present();
  /// The driver frees the memory of the textures that were let go of only as it next draws, which a frame that leaves
  /// the last picture up never does: so it draws one clear pixel, which changes nothing that is shown.
  void freeTexturesLetGoOf();
  /// Hands on to be drawn what the driver has queued.
  using Flush = void (*)();

 private:
  void drawBatches(std::span<const stage::Batch> list, const TextureCache& textures, stage::Rect box, SDL_Point size,
                   bool clear = true);
  void startFrame(size_t batches);
  bool canvasFits(SDL_Point size) const;
  void redrawOnTheCanvas(const stage::DrawList& list, const std::vector<stage::Rect>& areas,
                         const TextureCache& textures, SDL_Point size);
  /// Clears the areas and draws into them, on the present target, all of the list that reaches them. Returns the boxes
  /// of the output that it drew into.
  std::vector<SDL_Rect> redrawAreas(const stage::DrawList& list, const std::vector<stage::Rect>& areas,
                                    const TextureCache& textures, SDL_Point size);
  /// Each blending, filtering and clipping that the batches may be drawn with, in black over the top left pixel.
  void drawKindsInTheCorner();
  SDL_Color vertexColour(stage::Colour colour) const;
  bool premultiplied() const { return blendMode_ != SDL_BLENDMODE_BLEND; }

  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_BlendMode blendMode_;
  int largestTexture_ = largestAtMost;
  std::vector<SDL_Vertex> vertices_;
  Flush driverFlush_ = nullptr;
  /// Of the frame being drawn.
  size_t batchesInTheFrame_ = 0;
  int texturedInTheFrame_ = 0;
  /// A texture of the output's size, which holds a picture from one frame to the next.
  GpuTexture canvas_;
  bool canvasHoldsTheLast_ = false;
  bool keepsItsPicture_ = false;
  /// Whether the output holds the list that `drawChanges` drew last.
  bool outputHoldsTheLast_ = false;
  std::optional<SubBufferCopy> subBuffers_;
  /// The boxes of the output that the last frame drew, which are all that a copy of its parts presents.
  std::vector<SDL_Rect> drawnInTheFrame_;
  BackBufferSize backBuffer_;
};

}  // namespace platform
