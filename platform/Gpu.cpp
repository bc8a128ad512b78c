#include "platform/Gpu.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string_view>

#include "platform/KeptPicture.h"
#include "stage/Changes.h"
#include "stage/Hidden.h"

namespace platform {
namespace {

constexpr int pixelBytes = sizeof(Pixel);
/// The share of the view that changes, beyond which a picture is drawn whole rather than into the canvas.
constexpr float mostlyChanged = 0.7F;
const std::vector<stage::Rect> wholeView{stage::view};

/// Whether the batch is one opaque rectangle over all of the area, so that nothing beneath it shows there.
bool hidesAllOf(const stage::Batch& batch, const stage::Rect& area) {
  if (!batch.opaque || batch.triangles.size() != 6) return false;
  const stage::Rect box = stage::boxAround(batch);
  float covered = 0;
  for (size_t first = 0; first < 6; first += 3) {
    const stage::Point one = batch.triangles[first + 1].position - batch.triangles[first].position;
    const stage::Point other = batch.triangles[first + 2].position - batch.triangles[first].position;
    covered += std::abs(one.x * other.y - one.y * other.x) / 2;
  }
  // Two triangles that do not overlap and fill their box between them.
  return std::abs(covered - box.width * box.height) <= 0.001F * box.width * box.height && box.contains(area);
}

/// Whether the vertices lay the texture on the output upright and pixel for pixel, where filtering changes nothing
/// and only takes time.
bool pixelForPixel(std::span<const SDL_Vertex> vertices, SDL_Texture& texture) {
  int width = 0;
  int height = 0;
  if (vertices.empty() || SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0) return false;
  constexpr float near = 0.01F;
  const SDL_Vertex& origin = vertices.front();
  if (std::abs(origin.position.x - std::round(origin.position.x)) > near ||
      std::abs(origin.position.y - std::round(origin.position.y)) > near) {
    return false;
  }
  return std::ranges::all_of(vertices, [&](const SDL_Vertex& vertex) {
    const float across = (vertex.tex_coord.x - origin.tex_coord.x) * static_cast<float>(width);
    const float down = (vertex.tex_coord.y - origin.tex_coord.y) * static_cast<float>(height);
    return std::abs(vertex.position.x - origin.position.x - across) <= near &&
           std::abs(vertex.position.y - origin.position.y - down) <= near;
  });
}

/// The list less what its solid parts hide, which costs as much to draw as what shows.
stage::DrawList withoutHidden(const stage::DrawList& list, const TextureCache& textures) {
  return stage::withoutHidden(list, [&](const stage::Batch& batch) { return textures.solid(batch.texture); });
}

/// A software renderer rasterises what it has been handed while the rest of the frame is still being queued. Drawn
/// side by side with and without it, the slowest frames of the shamrock cake and the Easter nest took 10 to 19% less.
/// Once a frame, after this many textured batches, since each hand-over costs a little; and not in a frame of more
/// batches than `mostBatchesToHandOver`, whose two parts the software renderer holds at once: the frosting's frames of
/// 300 batches raised the peak memory by 7 MB.
constexpr int handedOverAfter = 32;
constexpr size_t mostBatchesToHandOver = 160;

/// SDL hands its queue on to OpenGL, whose driver may then wait for more before it starts.
Gpu::Flush driverFlushOf(const SDL_RendererInfo& info) {
  if (!info.name || std::string_view(info.name).rfind("opengl", 0) != 0) return nullptr;
  return reinterpret_cast<Gpu::Flush>(SDL_GL_GetProcAddress("glFlush"));
}

SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Gpu::Gpu(SDL_Window& window, Keeping keeping)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)),
      blendMode_(premultipliedBlending()) {
  if (!renderer_) throw sdlError("Cannot draw on the display");
  // SDL's software renderer has no custom blending.
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode_) != 0) blendMode_ = SDL_BLENDMODE_BLEND;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  driverFlush_ = driverFlushOf(info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  if (limit > 0) largestTexture_ = std::min(largestTexture_, limit);
  if (keeping == Keeping::asTheWindowAllows) subBuffers_ = SubBufferCopy::ofTheCurrentContext();
  keepsItsPicture_ = keeping == Keeping::asTheWindowAllows && keepPictureBetweenFrames(subBuffers_.has_value());
}

SDL_Point Gpu::outputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

SDL_Point Gpu::textureSizeFor(SDL_Point picture) {
  const auto side = [](int length) {
    if (!std::has_single_bit(static_cast<unsigned>(length))) return length;
    return length == 1 ? 3 : length + 1;
  };
  return {side(picture.x), side(picture.y)};
}

GpuTexture Gpu::upload(Pixels pixels, GpuTexture reused) {
  if (!premultiplied()) pixels.straighten();
  const SDL_Point picture{pixels.width(), pixels.height()};
  const SDL_Point size = textureSizeFor(picture);
  // Drawing over a texture is several times quicker than making one, whose memory is all new.
  GpuTexture texture = reused ? std::move(reused)
                              : GpuTexture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!texture) throw sdlError("Cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const int pitch = picture.x * pixelBytes;
  const Pixel* const first = pixels.all().data();
  const SDL_Rect whole{0, 0, picture.x, picture.y};
  SDL_UpdateTexture(texture.get(), &whole, first, pitch);
  // The texels beyond the picture repeat its edge, as filtering at the edge of a texture of its own size would.
  for (int column = picture.x; column < size.x; ++column) {
    const SDL_Rect edge{column, 0, 1, picture.y};
    SDL_UpdateTexture(texture.get(), &edge, first + picture.x - 1, pitch);
  }
  const Pixel* const lastRow = first + static_cast<ptrdiff_t>(picture.y - 1) * picture.x;
  for (int row = picture.y; row < size.y; ++row) {
    const SDL_Rect edge{0, row, picture.x, 1};
    SDL_UpdateTexture(texture.get(), &edge, lastRow, pitch);
    for (int column = picture.x; column < size.x; ++column) {
      const SDL_Rect corner{column, row, 1, 1};
      SDL_UpdateTexture(texture.get(), &corner, lastRow + picture.x - 1, pitch);
    }
  }
  return texture;
}

void Gpu::draw(const stage::DrawList& list, const TextureCache& textures) {
  startFrame(list.size());
  const SDL_Point size = outputSize();
  drawnInTheFrame_ = {{0, 0, size.x, size.y}};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // What lies beneath a backdrop over the whole view is never seen, so it is not cleared either.
  drawBatches(withoutHidden(list, textures), textures, stage::view, size,
              list.empty() || !hidesAllOf(list.front(), stage::view));
}

void Gpu::present() {
  if (!subBuffers_) return SDL_RenderPresent(renderer_.get());
  const SDL_Point output = outputSize();
  const auto window = [this] { return subBuffers_->windowSize(); };
  if (backBuffer_.choose(output, window) == BackBufferSize::Present::swap) {
    // The swap leaves the back buffer's pixels undefined, so the next frame is drawn whole.
    SDL_RenderPresent(renderer_.get());
    outputHoldsTheLast_ = false;
    return;
  }
  // The copies are made from what GL has been handed, and SDL may still hold some of the frame back. A frame drawn
  // whole is copied whole rather than swapped, since it is only after a swap that the next frame must be drawn whole.
  SDL_RenderFlush(renderer_.get());
  subBuffers_->present(drawnInTheFrame_, output);
}

void Gpu::drawChanges(const stage::DrawList& list, const std::optional<stage::DrawList>& before,
                      const TextureCache& textures) {
  const SDL_Point size = outputSize();
  startFrame(list.size());
  const std::vector<stage::Rect> areas = before ? stage::changedAreas(*before, list) : wholeView;
  float changed = 0;
  for (const stage::Rect& area : areas) changed += area.width * area.height;
  if (keepsItsPicture_) {
    if (before && outputHoldsTheLast_) {
      drawnInTheFrame_ = redrawAreas(list, areas, textures, size);
    } else {
      draw(list, textures);
    }
    outputHoldsTheLast_ = true;
    return;
  }
  const bool canvasHolds = canvasHoldsTheLast_ && before && canvasFits(size);
  // Where nearly all changes, drawing into the canvas only adds the copy from it.
  if (changed >= mostlyChanged * stage::view.width * stage::view.height) {
    canvasHoldsTheLast_ = false;
    return draw(list, textures);
  }
  redrawOnTheCanvas(list, canvasHolds ? areas : wholeView, textures, size);
  SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, nullptr);
}

bool Gpu::canvasFits(SDL_Point size) const {
  int width = 0;
  int height = 0;
  return canvas_ && SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height) == 0 && width == size.x &&
         height == size.y;
}

void Gpu::redrawOnTheCanvas(const stage::DrawList& list, const std::vector<stage::Rect>& areas,
                            const TextureCache& textures, SDL_Point size) {
  SDL_Renderer* renderer = renderer_.get();
  if (!canvasFits(size)) {
    canvas_.reset();
    canvas_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!canvas_) throw sdlError("Cannot make a texture to draw into");
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer, canvas_.get()) != 0) throw sdlError("Cannot draw into a texture");
  redrawAreas(list, areas, textures, size);
  SDL_SetRenderTarget(renderer, nullptr);
  canvasHoldsTheLast_ = true;
}

std::vector<SDL_Rect> Gpu::redrawAreas(const stage::DrawList& list, const std::vector<stage::Rect>& areas,
                                       const TextureCache& textures, SDL_Point size) {
  SDL_Renderer* renderer = renderer_.get();
  const stage::Point scale{static_cast<float>(size.x) / stage::view.width,
                           static_cast<float>(size.y) / stage::view.height};
  const auto onOutput = [&](const stage::Rect& area) {
    // A pixel is drawn when its centre is inside, and one more each way allows for rounding.
    const int left = std::max(0, static_cast<int>(std::floor(area.x * scale.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(area.y * scale.y)) - 1);
    const int right = std::min(size.x, static_cast<int>(std::ceil(area.right() * scale.x)) + 1);
    const int bottom = std::min(size.y, static_cast<int>(std::ceil(area.bottom() * scale.y)) + 1);
    return SDL_Rect{left, top, right - left, bottom - top};
  };
  const stage::DrawList shown = withoutHidden(list, textures);
  std::vector<stage::Rect> boxes;
  std::vector<stage::Rect> shownBoxes;
  boxes.reserve(list.size());
  shownBoxes.reserve(list.size());
  for (const stage::Batch& batch : list) boxes.push_back(stage::boxAround(batch));
  for (const stage::Batch& batch : shown) shownBoxes.push_back(stage::boxAround(batch));
  // The clip reaches up to two pixels beyond an area.
  const float clipMargin = 3 / std::min(scale.x, scale.y);
  std::vector<SDL_Rect> drawn;
  for (const stage::Rect& area : areas) {
    const SDL_Rect clip = drawn.emplace_back(onOutput(area));
    SDL_RenderSetClipRect(renderer, &clip);
    const stage::Rect reach = area.grown(1);
    const auto lowest = std::ranges::find_if(boxes, [&](const stage::Rect& box) { return box.overlaps(reach); });
    const auto first = static_cast<size_t>(lowest - boxes.begin());
    if (first == list.size() || !hidesAllOf(list[first], area.grown(clipMargin).intersected(stage::view))) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderFillRect(renderer, &clip);
    }
    for (size_t batch = first; batch < list.size(); ++batch) {
      if (shownBoxes[batch].overlaps(reach)) {
        drawBatches(std::span(shown).subspan(batch, 1), textures, stage::view, size, false);
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  return drawn;
}

void Gpu::drawEachKindOnce(const stage::DrawList& shown, const TextureCache& textures) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Point size = outputSize();
  // The top left pixel, in stage units. An area is redrawn with a pixel beyond it each way.
  const std::vector<stage::Rect> corner{
      {0, 0, stage::view.width / static_cast<float>(size.x), stage::view.height / static_cast<float>(size.y)}};
  startFrame(shown.size());
  if (keepsItsPicture_ && outputHoldsTheLast_) {
    drawKindsInTheCorner();
    redrawAreas(shown, corner, textures, size);
  } else if (!keepsItsPicture_) {
    // The output is drawn whole or from the canvas in the next frame.
    drawKindsInTheCorner();
    if (canvasHoldsTheLast_ && canvasFits(size) && SDL_SetRenderTarget(renderer, canvas_.get()) == 0) {
      drawKindsInTheCorner();
      redrawAreas(shown, corner, textures, size);
      SDL_SetRenderTarget(renderer, nullptr);
    }
  }
}

void Gpu::freeTexturesLetGoOf() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawBlendMode(renderer, blendMode_);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  const SDL_Rect pixel{0, 0, 1, 1};
  SDL_RenderFillRect(renderer, &pixel);
  SDL_RenderFlush(renderer);
}

void Gpu::drawKindsInTheCorner() {
  SDL_Renderer* renderer = renderer_.get();
  // Black, and not a power of two on either side, as no texture is.
  constexpr int side = 3;
  const GpuTexture black(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
  if (!black) throw sdlError("Cannot make a texture");
  const std::vector<Pixel> pixels(size_t{side} * side, Pixel{0, 0, 0, SDL_ALPHA_OPAQUE});
  SDL_UpdateTexture(black.get(), nullptr, pixels.data(), side * pixelBytes);
  // Over the centre of the top left pixel and no other.
  constexpr SDL_Color colour{0, 0, 0, SDL_ALPHA_OPAQUE};
  const std::array<SDL_Vertex, 3> corner{SDL_Vertex{{0, 0}, colour, {0, 0}}, SDL_Vertex{{1.5F, 0}, colour, {0.5F, 0}},
                                         SDL_Vertex{{0, 1.5F}, colour, {0, 0.5F}}};
  const SDL_Rect pixel{0, 0, 1, 1};
  for (const bool clipped : {false, true}) {
    SDL_RenderSetClipRect(renderer, clipped ? &pixel : nullptr);
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, blendMode_}) {
      SDL_SetTextureBlendMode(black.get(), mode);
      for (const SDL_ScaleMode filtering : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
        // The texture changes at once, and what was drawn with it but is still queued must not change with it.
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(black.get(), filtering);
        SDL_RenderGeometry(renderer, black.get(), corner.data(), static_cast<int>(corner.size()), nullptr, 0);
      }
    }
    SDL_SetRenderDrawBlendMode(renderer, blendMode_);
    SDL_RenderGeometry(renderer, nullptr, corner.data(), static_cast<int>(corner.size()), nullptr, 0);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &pixel);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

Surface Gpu::capture(const stage::DrawList& list, const TextureCache& textures) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Point size = outputSize();
  const GpuTexture target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) throw sdlError("Cannot draw into a texture");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  drawBatches(withoutHidden(list, textures), textures, stage::view, size);
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  const bool read =
      picture && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0;
  SDL_SetRenderTarget(renderer, nullptr);
  if (!read) throw sdlError("Cannot read the picture");
  return picture;
}

void Gpu::drawBatches(std::span<const stage::Batch> list, const TextureCache& textures, stage::Rect box, SDL_Point size,
                      bool clear) {
  SDL_Renderer* renderer = renderer_.get();
  const stage::Point scale{static_cast<float>(size.x) / box.width, static_cast<float>(size.y) / box.height};
  if (clear) SDL_RenderClear(renderer);
  for (const stage::Batch& batch : list) {
    if (batch.triangles.empty()) continue;
    vertices_.clear();
    SDL_Texture* texture = textures.texture(batch.texture);
    const SDL_FPoint uvScale = textures.uvScale(batch.texture);
    for (const auto& [position, uv, colour] : batch.triangles) {
      const SDL_FPoint onOutput{(position.x - box.x) * scale.x, (position.y - box.y) * scale.y};
      vertices_.push_back({onOutput, vertexColour(colour), {uv.x * uvScale.x, uv.y * uvScale.y}});
    }
    // Plain colours are all blended, so that the renderer draws those that follow one another in one call: an opaque
    // colour blends to itself.
    const SDL_BlendMode mode = batch.opaque && texture ? SDL_BLENDMODE_NONE : blendMode_;
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
      const SDL_ScaleMode filtering = pixelForPixel(vertices_, *texture) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
      SDL_ScaleMode was = SDL_ScaleModeLinear;
      SDL_GetTextureScaleMode(texture, &was);
      if (filtering != was) {
        // The texture changes at once, and what was drawn with it but is still queued must not change with it.
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, filtering);
      }
    } else {
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    if (texture && ++texturedInTheFrame_ == handedOverAfter && batchesInTheFrame_ <= mostBatchesToHandOver &&
        driverFlush_) {
      SDL_RenderFlush(renderer);
      driverFlush_();
    }
  }
}

void Gpu::startFrame(size_t batches) {
  batchesInTheFrame_ = batches;
  texturedInTheFrame_ = 0;
}

SDL_Color Gpu::vertexColour(stage::Colour colour) const {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
  const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); };
  const float factor = premultiplied() ? colour.a : 1;
  return {byte(colour.r * factor), byte(colour.g * factor), byte(colour.b * factor), byte(colour.a)};
}

}  // namespace platform
