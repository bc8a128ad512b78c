#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/DrawnParts.h"
#include "platform/Sdl.h"
#include "stage/services/Canvas.h"

namespace platform {

using GpuTexture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Keeps textures by a key, within a budget of memory. Those of the present picture are always kept.
class TextureCache {
 public:
  /// Lettering and halos may change with every frame and are quick to make again, so they go soon after their use.
  enum class Life { lasting, brief };

  static constexpr size_t budget = size_t{32} << 20;

  /// Null if there is none. It counts as used in the present picture.
  const stage::Texture* find(const std::string& key);
  /// Whether there is one, which does not count as a use.
  bool has(const std::string& key) const { return entries_.contains(key); }
  /// Lets go of what has been unused for longest until a texture of this size fits in the budget, and hands back one
  /// that has this very size, if there was one unused, to be drawn over rather than made anew. That one goes first.
  GpuTexture makeRoomFor(int width, int height);
  /// Lets go of what has been unused for longest until pictures of these bytes fit in the budget, if they can, before
  /// they are made. An unused texture of each of these sizes stays, for a picture of its size to be drawn into once it
  /// is made, and counts beside them until then.
  void makeRoomFor(size_t bytes, std::span<const SDL_Point> drawnInto);
  /// The picture is the top left of the texture, of this size. Under a key that is already held, the texture that
  /// the key has stays, and this one is let go of.
  const stage::Texture& add(const std::string& key, GpuTexture texture, SDL_Point picture, stage::Rect box, bool opaque,
                            Life life, PictureParts parts = {});
  /// Null for plain white.
  SDL_Texture* texture(stage::TextureId id) const;
  /// What takes a picture's texture coordinates to the texture's.
  SDL_FPoint uvScale(stage::TextureId id) const;
  /// None for plain white.
  std::span<const stage::Rect> solid(stage::TextureId id) const;
  /// Null for plain white.
  const Cover* cover(stage::TextureId id) const;

  /// Ends the present picture, and lets go of what has been unused for longest.
  void trim();
  void clear();
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    stage::Texture description;
    std::vector<stage::Rect> drawn;
    std::vector<stage::Rect> solid;
    Cover cover;
    GpuTexture texture;
    SDL_FPoint uvScale{1, 1};
    size_t bytes = 0;
    Life life{};
    std::uint64_t lastUsed = 0;
  };
  using Entries = std::unordered_map<std::string, Entry>;

  Entries::iterator erase(Entries::iterator entry);
  /// Lets go of what has been unused for longest until these bytes fit in the budget, if they can. Of those, one of
  /// this size is handed back rather than destroyed.
  GpuTexture makeRoom(size_t bytes, SDL_Point reusable = {});
  /// Lets go of the texture of this size that has been unused for longest, and hands it back, if there is one that
  /// neither this picture nor the last has used.
  GpuTexture takeUnused(SDL_Point size);

  Entries entries_;
  /// The entries do not move as others come and go.
  std::unordered_map<stage::TextureId, const Entry*> byId_;
  stage::TextureId lastId_ = 0;
  std::uint64_t picture_ = 0;
  size_t bytes_ = 0;
};

}  // namespace platform
