#pragma once

#include <deque>

#include "platform/DrawnParts.h"
#include "platform/Gpu.h"
#include "platform/Typesetter.h"
#include "platform/Workers.h"
#include "stage/Stage.h"

namespace platform {

/// Shows a stage in a window, and makes the textures for that.
class Renderer final : private stage::Canvas {
 public:
  Renderer(SDL_Window& window, const AppFolder& folder, Gpu::Keeping keeping = Gpu::Keeping::asTheWindowAllows);

  /// Draws and presents the stage, unless the window shows this very picture already, or it is a new screen whose
  /// pictures or labels had to be made first: that is drawn the next time, or once the last of its pictures has been
  /// made. Pictures that are slow to make are made on other threads while the frames go on and the last picture stays
  /// up, a few at a time. Returns whether it did.
  bool show(const stage::Stage& stage);
  /// The last picture stays up while a new screen's pictures are made, or until the next frame once they have been.
  bool waiting() const { return waiting_; }
  /// The frames are to go on even where nothing moves: the last picture stays up, or a halo is still to come.
  bool busy() const { return waiting_ || halos_.has_value(); }
  /// The stage as it is now, pixel for pixel.
  Surface capture(const stage::Stage& stage);

  /// The window has lost what it showed, or the textures drawn into have lost theirs.
  void invalidate();
  /// The graphics device has lost its textures.
  void forgetTextures();
  size_t textureBytes() const { return textures_.bytes(); }

 private:
  stage::Texture sprite(const stage::SpriteInfo& sprite, float magnification) override;
  stage::Texture image(const std::shared_ptr<const stage::Image>& image, float magnification) override;
  stage::Texture text(const std::string& text, const stage::TextStyle& style, float magnification) override;
  stage::Texture glow(const stage::DrawList& silhouette, const stage::Glow& glow, const stage::Node& around) override;

  using Life = TextureCache::Life;

  /// A picture that a frame needs and that has not been made yet.
  struct Order {
    std::string key;
    Job job;
    /// As the painting was told.
    stage::Rect box;
    bool opaque;
    Life life;
    /// The picture's size once it is made, where that is known before: a label's is not.
    SDL_Point pixels{};
  };
  struct MadeAhead {
    Order order;
    Pixels pixels;
    PictureParts parts;
  };
  struct HaloOrder {
    std::string key;
    Job job;
  };

  Gpu& gpu();
  SDL_Point outputSize() const;
  /// The size of a pixel of the output, in stage units.
  stage::Point outputPixel() const;
  int largestTexture() const;
  /// Where not all at once, a new screen's pictures may be made over a few frames, and the list is not to be drawn
  /// until they have been.
  stage::DrawList paint(const stage::Stage& stage, bool allAtOnce);
  /// While the stage is painted the first time, new pictures are only ordered, so that they can all be made at once.
  stage::Texture order(const std::string& key, stage::Rect box, bool opaque, Life life, Job job, SDL_Point pixels = {});
  /// Puts the textures made for a painting's orders, by key and the box it was told, in their places in its list.
  /// False where the list cannot be so mended and the stage is to be painted again.
  bool putInWhatWasMade(stage::DrawList& list, const std::vector<std::pair<std::string, stage::Rect>>& made);
  /// Leaves the first orders that come to these bytes, or the first alone, and tells whether it let go of any.
  bool holdBackBeyond(size_t bytes);
  /// Returns about how much memory the pictures took while they were made.
  size_t makeOrders();
  /// The jobs that make the orders, each of which finds what of its pixels is drawn too, into `drawn`.
  static std::vector<Job> jobsFor(std::vector<Order>& orders, std::vector<PictureParts>& parts);
  /// Makes the first orders, up to about a frame's worth, while the frames go on.
  void makeInTheBackground();
  /// Keeps what was made in the background, waiting for it if need be.
  void takeFromTheBackground();
  /// Orders what is marked to come soon and lacks its pictures, which are made on other threads while nothing else
  /// is, and kept without holding up a frame.
  void makeAhead(const stage::Stage& stage);
  /// Takes what was made ahead, waiting for it if need be, to be kept a little at a time.
  void takeAhead();
  /// The job that makes the halo of a silhouette, from copies of what it needs.
  Job haloJob(const stage::DrawList& silhouette, const stage::Glow& glow) const;
  /// Makes this painting's new halos on other threads, unless some are being made already.
  void makeHalosInTheBackground();
  void takeHalos();
  /// Keeps what was made ahead, about `aheadInAFrame` of it and at least one picture, so that no frame takes in all of
  /// a prop's layers at once.
  void keepSomeMadeAhead();
  /// Null if there is no texture of this key, nor a picture made ahead for it, which is then kept.
  const stage::Texture* found(const std::string& key);
  void keepMadeAhead(MadeAhead made);
  int halvingsFor(float magnification) const;
  static Pixels shrunk(Pixels pixels, int halvings, int largestTexture);
  /// The size of a picture of this size once it is `shrunk`.
  static SDL_Point shrunkSize(SDL_Point size, int halvings, int largestTexture);
  /// Finds what of the pixels is drawn and solid where that is not given.
  stage::Texture keep(const std::string& key, Pixels pixels, bool opaque, Life life,
                      std::optional<PictureParts> parts = std::nullopt);

  const AppFolder& folder_;
  SDL_Window& window_;
  Gpu::Keeping keeping_;
  Typesetter typesetter_;
  /// One for each thread that sets text, since a font is not to be used by two at once: those of what is made ahead
  /// come after the others, since both may run at once.
  std::vector<std::unique_ptr<Typesetter>> typesetters_;
  /// Made on first use, so that the first pictures are decoded while it starts.
  std::optional<Gpu> gpu_;
  TextureCache textures_;
  /// Pixels of the output to a stage unit.
  float density_ = 1;
  std::optional<stage::DrawList> shown_;
  /// Painted but not drawn, as it had moved nothing by a whole pixel since what is shown.
  std::optional<stage::DrawList> heldBack_;
  bool ordering_ = false;
  std::vector<Order> orders_;
  /// The painting asked for what cannot be put in its list once it is made: a label, whose box is known only once it
  /// is set, or a halo of what was still to be made.
  bool paintAgain_ = false;
  /// By the last painting.
  size_t madeBytes_ = 0;
  size_t madeOrders_ = 0;
  /// Some of the pictures that the last painting ordered are still to be made.
  bool unfinished_ = false;
  /// Whether a screen has been drawn yet, and whether each kind of drawing has been done once since.
  bool drawnOnce_ = false;
  bool eachKindDrawn_ = false;
  /// The last painting took in what was made in the background, which is uploaded then, so it is drawn next time.
  bool tookFromTheBackground_ = false;
  bool waiting_ = false;
  /// What is being made in the background, and what each one found of its pixels to be drawn.
  std::vector<Order> ordersInTheBackground_;
  std::vector<PictureParts> partsInTheBackground_;
  std::vector<Order> ordersAhead_;
  std::vector<PictureParts> partsAhead_;
  /// Made ahead and not kept yet, and the keys of those of the same making that have been.
  std::deque<MadeAhead> madeAhead_;
  std::vector<std::string> keptAhead_;
  /// Halos new to their nodes: those that this painting ordered, and those being made meanwhile. Then the nodes drawn
  /// with a halo in this painting, and in the last.
  std::vector<HaloOrder> haloOrders_;
  std::vector<std::string> halosInTheMaking_;
  std::vector<const stage::Node*> haloed_;
  std::vector<const stage::Node*> haloedBefore_;
  bool allAtOnce_ = false;
  /// Last, so that they stop before what their jobs use is let go of.
  std::optional<Background> background_;
  std::optional<Background> ahead_;
  std::optional<Background> halos_;
};

}  // namespace platform
