#include "platform/Gpu.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int pixelBytes = sizeof(Pixel);
/// Fewer batches than these are as quick to blend again as to copy.
constexpr size_t fewestKept = 3;

size_t sharedBottom(const stage::DrawList& list, const stage::DrawList& other) {
  return static_cast<size_t>(std::ranges::mismatch(list, other).in1 - list.begin());
}

SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Gpu::Gpu(SDL_Window& window)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)),
      blendMode_(premultipliedBlending()) {
  if (!renderer_) throw sdlError("Cannot draw on the display");
  // SDL's software renderer has no custom blending.
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode_) != 0) blendMode_ = SDL_BLENDMODE_BLEND;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  if (limit > 0) largestTexture_ = std::min(largestTexture_, limit);
}

SDL_Point Gpu::outputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

GpuTexture Gpu::upload(Pixels pixels) {
  if (!premultiplied()) pixels.straighten();
  GpuTexture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width(), pixels.height()));
  if (!texture) throw sdlError("Cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.all().data(), pixels.width() * pixelBytes);
  return texture;
}

void Gpu::draw(const stage::DrawList& list, const TextureCache& textures) {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  drawBatches(list, textures, stage::view, outputSize());
}

void Gpu::drawKeepingTheBottom(const stage::DrawList& list, const std::optional<stage::DrawList>& before,
                               const TextureCache& textures) {
  const SDL_Point size = outputSize();
  const bool bottomHolds = !bottomBatches_.empty() && bottomFits(size) &&
                           sharedBottom(bottomBatches_, list) == bottomBatches_.size() &&
                           bottomBatches_.size() < list.size();
  if (!bottomHolds) {
    bottomBatches_.clear();
    const size_t shared = before ? sharedBottom(list, *before) : 0;
    // What stayed for one picture will most likely stay for more.
    if (shared < fewestKept || shared == list.size()) return draw(list, textures);
    keepTheBottom(std::span(list).first(shared), textures, size);
  }
  SDL_SetTextureBlendMode(bottom_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_.get(), bottom_.get(), nullptr, nullptr);
  drawBatches(std::span(list).subspan(bottomBatches_.size()), textures, stage::view, size, false);
}

bool Gpu::bottomFits(SDL_Point size) const {
  int width = 0;
  int height = 0;
  return bottom_ && SDL_QueryTexture(bottom_.get(), nullptr, nullptr, &width, &height) == 0 && width == size.x &&
         height == size.y;
}

void Gpu::keepTheBottom(std::span<const stage::Batch> batches, const TextureCache& textures, SDL_Point size) {
  SDL_Renderer* renderer = renderer_.get();
  if (!bottomFits(size)) {
    bottom_.reset();
    bottom_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!bottom_) throw sdlError("Cannot make a texture to draw into");
    SDL_SetTextureScaleMode(bottom_.get(), SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer, bottom_.get()) != 0) throw sdlError("Cannot draw into a texture");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  drawBatches(batches, textures, stage::view, size);
  SDL_SetRenderTarget(renderer, nullptr);
  bottomBatches_.assign(batches.begin(), batches.end());
}

void Gpu::drawInto(Pixels& pixels, const stage::DrawList& list, const TextureCache& textures) {
  SDL_Renderer* renderer = renderer_.get();
  const GpuTexture target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.width(), pixels.height()));
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) throw sdlError("Cannot draw into a texture");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  drawBatches(list, textures, pixels.box(), {pixels.width(), pixels.height()});
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.all().data(), pixels.width() * pixelBytes);
  SDL_SetRenderTarget(renderer, nullptr);
}

Surface Gpu::readOutput() {
  const SDL_Point size = outputSize();
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!picture ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0) {
    throw sdlError("Cannot read the picture");
  }
  return picture;
}

void Gpu::drawBatches(std::span<const stage::Batch> list, const TextureCache& textures, stage::Rect box, SDL_Point size,
                      bool clear) {
  SDL_Renderer* renderer = renderer_.get();
  const stage::Point scale{static_cast<float>(size.x) / box.width, static_cast<float>(size.y) / box.height};
  if (clear) SDL_RenderClear(renderer);
  for (const stage::Batch& batch : list) {
    vertices_.clear();
    for (const auto& [position, uv, colour] : batch.triangles) {
      const SDL_FPoint onOutput{(position.x - box.x) * scale.x, (position.y - box.y) * scale.y};
      vertices_.push_back({onOutput, vertexColour(colour), {uv.x, uv.y}});
    }
    const SDL_BlendMode mode = batch.opaque ? SDL_BLENDMODE_NONE : blendMode_;
    SDL_Texture* texture = textures.texture(batch.texture);
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  }
}

SDL_Color Gpu::vertexColour(stage::Colour colour) const {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
  const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); };
  const float factor = premultiplied() ? colour.a : 1;
  return {byte(colour.r * factor), byte(colour.g * factor), byte(colour.b * factor), byte(colour.a)};
}

}  // namespace platform
