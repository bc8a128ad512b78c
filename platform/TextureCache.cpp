#include "platform/TextureCache.h"

#include <algorithm>

namespace platform {
namespace {

/// For how many pictures a brief texture may go unused.
constexpr std::uint64_t briefLife = 45;
/// Making a texture of the screen's size took 6 to 9 ms here, and drawing a picture into one 1 ms.
constexpr size_t drawnOverAlways = size_t{1} << 20;

}  // namespace

const stage::Texture* TextureCache::find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = picture_;
  return &found->second.description;
}

GpuTexture TextureCache::makeRoomFor(int width, int height) {
  return makeRoom(size_t{4} * width * height, {width, height});
}

void TextureCache::makeRoomFor(size_t bytes, std::span<const SDL_Point> drawnInto) {
  std::vector<const Entry*> staying;
  for (const SDL_Point size : drawnInto) {
    const Entry* oldest = nullptr;
    for (const auto& [key, entry] : entries_) {
      SDL_Point side{};
      SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &side.x, &side.y);
      const bool alike = side.x == size.x && side.y == size.y && entry.lastUsed < picture_ &&
                         std::ranges::find(staying, &entry) == staying.end();
      if (alike && (!oldest || entry.lastUsed < oldest->lastUsed)) oldest = &entry;
    }
    if (oldest) staying.push_back(oldest);
  }
  // The pictures are decoded into memory of their own, and only then drawn into a texture that stays for them, so
  // that texture counts beside them: else the cache and the pixels of a new backdrop had come to the budget and
  // another backdrop more.
  while (bytes_ + bytes > budget) {
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      const bool goes = std::ranges::find(staying, &entry->second) == staying.end();
      if (goes && (oldest == entries_.end() || entry->second.lastUsed < oldest->second.lastUsed)) oldest = entry;
    }
    if (oldest == entries_.end() || oldest->second.lastUsed == picture_) break;
    erase(oldest);
  }
}

const stage::Texture& TextureCache::add(const std::string& key, GpuTexture texture, SDL_Point picture, stage::Rect box,
                                        bool opaque, Life life, PictureParts parts) {
  // The same picture may come twice, as where one made ahead comes in while the painting that named it also ordered
  // it. The painting may already have named the first, so that one stays.
  if (const auto known = entries_.find(key); known != entries_.end()) {
    known->second.lastUsed = picture_;
    return known->second.description;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
  const size_t bytes = size_t{4} * width * height;
  // Before it comes rather than after, so that a new screen never holds the last one's textures as well.
  makeRoom(bytes);
  bytes_ += bytes;
  Entry& entry = entries_[key] = {{++lastId_, box, opaque},
                                  std::move(parts.drawn),
                                  std::move(parts.solid),
                                  std::move(parts.cover),
                                  std::move(texture),
                                  {static_cast<float>(picture.x) / static_cast<float>(std::max(width, 1)),
                                   static_cast<float>(picture.y) / static_cast<float>(std::max(height, 1))},
                                  bytes,
                                  life,
                                  picture_};
  entry.description.drawn = entry.drawn;
  byId_[lastId_] = &entry;
  return entry.description;
}

SDL_Texture* TextureCache::texture(stage::TextureId id) const {
  return id == 0 ? nullptr : byId_.at(id)->texture.get();
}

SDL_FPoint TextureCache::uvScale(stage::TextureId id) const {
  return id == 0 ? SDL_FPoint{1, 1} : byId_.at(id)->uvScale;
}

std::span<const stage::Rect> TextureCache::solid(stage::TextureId id) const {
  if (id == 0) return {};
  return byId_.at(id)->solid;
}

const Cover* TextureCache::cover(stage::TextureId id) const { return id == 0 ? nullptr : &byId_.at(id)->cover; }

void TextureCache::trim() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const bool stale = entry->second.life == Life::brief && picture_ - entry->second.lastUsed > briefLife;
    entry = stale ? erase(entry) : std::next(entry);
  }
  makeRoom(0);
  ++picture_;
}

GpuTexture TextureCache::makeRoom(size_t bytes, SDL_Point reusable) {
  GpuTexture reused;
  // What is let go of goes back to the system, and a new texture's memory is slow to touch the first time: a backdrop
  // took 7 to 10 ms to upload so, and 1.5 into one that it drew over. So where room is to be made, an unused texture
  // of this very size goes first, even if others have been unused for longer; and a large one is drawn over even
  // where there is room, since making it takes longer than making again what it held, on other threads, if that is
  // ever shown again.
  if (reusable.x > 0 && (bytes_ + bytes > budget || bytes >= drawnOverAlways)) reused = takeUnused(reusable);
  while (!entries_.empty() && bytes_ + bytes > budget) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (oldest->second.lastUsed == picture_) break;
    SDL_Point size{};
    SDL_QueryTexture(oldest->second.texture.get(), nullptr, nullptr, &size.x, &size.y);
    if (!reused && size.x == reusable.x && size.y == reusable.y) reused = std::move(oldest->second.texture);
    erase(oldest);
  }
  return reused;
}

GpuTexture TextureCache::takeUnused(SDL_Point size) {
  auto oldest = entries_.end();
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    SDL_Point side{};
    SDL_QueryTexture(entry->second.texture.get(), nullptr, nullptr, &side.x, &side.y);
    // Nor one of the last picture: what was made on other threads is taken in before the stage is painted, so what
    // stays on the screen has not been counted as used yet, and two pictures would take each other's turn about.
    const bool alike = side.x == size.x && side.y == size.y && picture_ - entry->second.lastUsed > 1;
    if (alike && (oldest == entries_.end() || entry->second.lastUsed < oldest->second.lastUsed)) oldest = entry;
  }
  if (oldest == entries_.end()) return {};
  GpuTexture texture = std::move(oldest->second.texture);
  erase(oldest);
  return texture;
}

void TextureCache::clear() {
  while (!entries_.empty()) erase(entries_.begin());
}

TextureCache::Entries::iterator TextureCache::erase(Entries::iterator entry) {
  bytes_ -= entry->second.bytes;
  byId_.erase(entry->second.description.id);
  return entries_.erase(entry);
}

}  // namespace platform
