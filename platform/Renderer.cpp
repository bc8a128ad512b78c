#include "platform/Renderer.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/AppFolder.h"
#include "platform/BakedPng.h"
#include "platform/DrawnParts.h"
#include "platform/Halo.h"
#include "platform/ImageFile.h"
#include "platform/PictureHeader.h"
#include "platform/Silhouette.h"
#include "platform/WholeFile.h"
#include "stage/Changes.h"

namespace platform {
namespace {

using stage::Texture;

constexpr int mostHalvings = 5;
/// Stands for a texture that is still to be made, in a picture that is painted again once it has been.
constexpr stage::TextureId ordered = ~stage::TextureId{0};
/// Stands for the order of this place in a painting, whose texture takes its place once it is made. No texture of the
/// cache has an id so high.
constexpr stage::TextureId firstOrdered = stage::TextureId{1} << 63;

bool stillToBeMade(stage::TextureId id) { return id >= firstOrdered; }
/// A halo is soft, so a large one loses nothing by having fewer pixels, and none needs more than one for two units.
constexpr float largestHalo = 384;
constexpr float haloPixelsPerUnit = 0.5F;

/// A cache key: a name, then the bytes of values that have no padding.
std::string keyOf(std::string name, const auto&... values) {
  (name.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  return name;
}

/// Pictures are large and short-lived. Left to itself, the allocator soon keeps those that were freed for reuse, in
/// a heap for each thread that decodes them, and the app holds several more pictures' worth of memory than it uses.
/// Small pictures, labels and the renderer's copies of them count too: between screens they leave holes in the heap
/// that later ones of other sizes do not fill, and the peak grew by some 20 MB over five games with only blocks of a
/// megabyte and more given back. The software renderer builds each frame's scene in blocks of 64 kB, a dozen or so a
/// frame; those stay in the heap, since mapping and unmapping them each frame made the levels' slowest frames some 15%
/// longer. Set only once the renderer has started, whose own start it slowed by 8 ms.
void giveLargeBlocksBackAtOnce() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 72 << 10);
#endif
}

/// Each thread that decodes pictures would otherwise take a heap of its own, and the threads of each new screen take
/// them in turn. What the pictures leave free in them fits later blocks ill, and over 100 visits of the games the app
/// came to hold 3.5 MB more; with one heap for all, 0.4 MB. Set before the first of those threads starts.
void shareOneHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

/// A picture as it is decoded, which is the memory that it is kept in until it is a texture.
size_t decodingBytes(float width, float height) { return static_cast<size_t>(sizeof(Pixel) * width * height); }

/// About the pictures of a new screen.
constexpr size_t screenfulOfPictures = size_t{4} << 20;
/// About the pictures and labels of a new screen, of which a screen of scores has many small ones.
constexpr size_t screenfulOfOrders = 16;
/// While the last picture stays up, a new screen's pictures are made a few at a time, up to about this much of them
/// at once: a backdrop takes some 10 ms to decode, so with its neighbours in the same frame that frame was long.
constexpr size_t picturesInAFrame = screenfulOfPictures;
/// Pictures of about this much and more take milliseconds to decode, so they are made while the frames go on.
constexpr size_t slowToMake = size_t{1} << 20;
/// What was made ahead is kept about this much at a time: all of an oven's parts, 7 MB of them, had taken 5 ms of
/// one frame.
constexpr size_t aheadInAFrame = size_t{1} << 20;

/// A new screen's pictures leave the small blocks of the last one's free within the heap, where the allocator keeps
/// them; given back, they no longer raise the peak screen by screen. It takes about a millisecond.
void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// One of the app's pictures, read as quickly as its kind allows.
Pixels readPicture(const std::filesystem::path& path, stage::Rect box) {
  const WholeFile file = readWholeFile(path, largestPictureFile);
  if (!file.bytes) throw stage::MissingAsset("Cannot read the picture " + path.string());
  if (std::optional<Pixels> baked = decodeBakedPng(*file.bytes, box)) return std::move(*baked);
  // Where the file is damaged, the decoder would tell so first, in a line of its own that names no file.
  if (const std::optional<std::string> problem = pictureProblem(*file.bytes)) {
    throw stage::MissingAsset("The picture " + path.string() + " " + *problem);
  }
  Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size())), SDL_TRUE));
  if (!decoded) throw stage::MissingAsset("The picture " + path.string() + " is damaged: " + IMG_GetError());
  return {std::move(decoded), box};
}

/// What the jobs made, once all are. They are let go of either way, and a job's exception comes out of here.
std::vector<std::pair<size_t, Pixels>> takeAll(std::optional<Background>& jobs) {
  std::vector<std::pair<size_t, Pixels>> made;
  try {
    made = jobs->take();
  } catch (...) {
    jobs.reset();
    throw;
  }
  jobs.reset();
  return made;
}

stage::Rect boxAround(const stage::DrawList& list) {
  stage::Rect box;
  for (const stage::Batch& batch : list) box = box.united(stage::boxAround(batch));
  return box;
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const AppFolder& folder, Gpu::Keeping keeping)
    : folder_(folder), window_(window), keeping_(keeping), typesetter_(folder) {
  // Here, so that the threads that decode pictures find it done and never race to do it.
  IMG_Init(IMG_INIT_PNG);
  shareOneHeap();
}

bool Renderer::show(const stage::Stage& stage) {
  stage::DrawList list = paint(stage, false);
  waiting_ = shown_ && unfinished_;
  if (!waiting_ && !background_) makeAhead(stage);
  // While the last picture stays up the frames have time to spare, and what is drawn is not seen until it is presented.
  if (waiting_ && !eachKindDrawn_) {
    gpu().drawEachKindOnce(*shown_, textures_);
    eachKindDrawn_ = true;
  }
  if (waiting_ || list == shown_) return false;
  // Each frame drawn costs the software renderer a good deal however little it changes, so a motion is drawn once it
  // has moved something by a whole pixel of the output, or once it has come to rest.
  if (shown_ && list != heldBack_ && stage::movedLessThan(*shown_, list, outputPixel())) {
    heldBack_ = std::move(list);
    return false;
  }
  heldBack_.reset();
  // Making a new screen's pictures and labels takes most of a frame, and drawing all of it most of another, so the
  // last picture stays up for one frame more and neither frame is long.
  if (shown_ && (tookFromTheBackground_ || madeBytes_ >= screenfulOfPictures || madeOrders_ >= screenfulOfOrders)) {
    waiting_ = true;
    return false;
  }
  gpu().drawChanges(list, shown_, textures_);
  gpu().present();
  drawnOnce_ = true;
  shown_ = std::move(list);
  return true;
}

Surface Renderer::capture(const stage::Stage& stage) { return gpu().capture(paint(stage, true), textures_); }

void Renderer::forgetTextures() {
  textures_.clear();
  // The device may have lost its shading with them.
  eachKindDrawn_ = false;
  invalidate();
}

void Renderer::invalidate() {
  shown_.reset();
  heldBack_.reset();
  if (gpu_) gpu_->forgetTheCanvas();
}

stage::DrawList Renderer::paint(const stage::Stage& stage, bool allAtOnce) {
  const SDL_Point size = outputSize();
  density_ = std::max(static_cast<float>(size.x) / stage::view.width, static_cast<float>(size.y) / stage::view.height);
  // What a painting that failed had ordered is ordered again if it is still wanted.
  orders_.clear();
  paintAgain_ = false;
  madeBytes_ = 0;
  madeOrders_ = 0;
  allAtOnce_ = allAtOnce;
  haloedBefore_ = std::exchange(haloed_, {});
  if (halos_ && halos_->done()) takeHalos();
  // With no last picture to keep up, as once the window has lost it, what is being made is waited for.
  tookFromTheBackground_ = background_ && (allAtOnce || !shown_ || background_->done());
  if (tookFromTheBackground_) takeFromTheBackground();
  if (ahead_ && ahead_->done()) takeAhead();
  keepSomeMadeAhead();
  ordering_ = true;
  stage::DrawList list = stage.paint(*this);
  ordering_ = false;
  size_t bytes = 0;
  for (const Order& order : orders_) bytes += order.job.bytes;
  // While the last picture stays up, what is slow to make is made on other threads and the frames go on.
  if (!allAtOnce && shown_ && (background_ || bytes >= slowToMake)) {
    if (!background_) makeInTheBackground();
    unfinished_ = true;
    // Else what each of these paintings used would be kept, beyond the budget, until the screen is drawn.
    textures_.trim();
    makeHalosInTheBackground();
    return list;
  }
  // The rest are ordered again in the next frame's painting.
  unfinished_ = !allAtOnce && shown_ && holdBackBeyond(picturesInAFrame);
  if (!orders_.empty()) {
    madeOrders_ += orders_.size();
    std::vector<std::pair<std::string, stage::Rect>> made;
    for (const Order& order : orders_) made.emplace_back(order.key, order.box);
    madeBytes_ += makeOrders();
    // Painting the stage again takes as long as the first time, while the list only lacks the ids of what was made:
    // a frame that made pictures draws each of them whole, and the next one the parts of it that show.
    if (!unfinished_ && (paintAgain_ || !putInWhatWasMade(list, made))) list = stage.paint(*this);
  }
  textures_.trim();
  makeHalosInTheBackground();
  return list;
}

Gpu& Renderer::gpu() {
  if (!gpu_) {
    gpu_.emplace(window_, keeping_);
    giveLargeBlocksBackAtOnce();
  }
  return *gpu_;
}

SDL_Point Renderer::outputSize() const {
  if (gpu_) return gpu_->outputSize();
  SDL_Point size{};
  SDL_GetWindowSizeInPixels(&window_, &size.x, &size.y);
  return size;
}

stage::Point Renderer::outputPixel() const {
  const SDL_Point size = outputSize();
  return {stage::view.width / static_cast<float>(size.x), stage::view.height / static_cast<float>(size.y)};
}

int Renderer::largestTexture() const { return gpu_ ? gpu_->largestTexture() : Gpu::largestAtMost; }

bool Renderer::putInWhatWasMade(stage::DrawList& list, const std::vector<std::pair<std::string, stage::Rect>>& made) {
  std::vector<stage::TextureId> ids;
  for (const auto& [key, box] : made) {
    const Texture* texture = textures_.find(key);
    // A picture halved into a clear border of its own covers more than it was ordered with.
    if (!texture || !(texture->box == box)) return false;
    ids.push_back(texture->id);
  }
  for (const stage::Batch& batch : list) {
    if (stillToBeMade(batch.texture) && (batch.texture == ordered || batch.texture - firstOrdered >= ids.size())) {
      return false;
    }
  }
  for (stage::Batch& batch : list) {
    if (stillToBeMade(batch.texture)) batch.texture = ids[batch.texture - firstOrdered];
  }
  return true;
}

Texture Renderer::order(const std::string& key, stage::Rect box, bool opaque, Life life, Job job, SDL_Point pixels) {
  if (std::ranges::find(ordersInTheBackground_, key, &Order::key) != ordersInTheBackground_.end()) {
    paintAgain_ = true;
    return {ordered, box, opaque};
  }
  auto known = std::ranges::find(orders_, key, &Order::key);
  if (known == orders_.end()) known = orders_.insert(orders_.end(), {key, std::move(job), box, opaque, life, pixels});
  return {firstOrdered + static_cast<stage::TextureId>(known - orders_.begin()), box, opaque};
}

bool Renderer::holdBackBeyond(size_t bytes) {
  size_t ordered = 0;
  const auto beyond = std::ranges::find_if(orders_, [&](const Order& order) {
    const bool fits = ordered < bytes;
    ordered += order.job.bytes;
    return !fits;
  });
  if (beyond == orders_.end()) return false;
  orders_.erase(beyond, orders_.end());
  return true;
}

std::vector<Job> Renderer::jobsFor(std::vector<Order>& orders, std::vector<PictureParts>& parts) {
  parts.assign(orders.size(), {});
  std::vector<Job> jobs;
  jobs.reserve(orders.size());
  for (Order& order : orders) {
    PictureParts& found = parts[jobs.size()];
    jobs.push_back({[make = std::move(order.job.make), &found, opaque = order.opaque](unsigned worker) {
                      Pixels pixels = make(worker);
                      if (!opaque) found = partsOf(pixels);
                      return pixels;
                    },
                    order.job.bytes});
  }
  return jobs;
}

size_t Renderer::makeOrders() {
  std::vector<Order> orders = std::exchange(orders_, {});
  std::vector<PictureParts> parts;
  std::vector<Job> jobs = jobsFor(orders, parts);
  size_t bytes = 0;
  for (const Order& order : orders) bytes += order.job.bytes;
  makeInParallel(
      std::move(jobs),
      [&](size_t job, Pixels pixels) {
        keep(orders[job].key, std::move(pixels), orders[job].opaque, orders[job].life, std::move(parts[job]));
      },
      // The renderer takes long to start, so the first pictures are decoded while it does.
      [this] { gpu(); });
  if (bytes >= screenfulOfPictures) giveBackFreedMemory();
  return bytes;
}

void Renderer::makeInTheBackground() {
  holdBackBeyond(picturesInAFrame);
  // Before they are decoded rather than once they are kept, so that the last screen's textures and the new screen's
  // pictures are not held at once: the peak memory had been some 3 MB higher. One that a new picture is to be drawn
  // into, being unused and of its size, stays for that.
  size_t bytes = 0;
  std::vector<SDL_Point> sizes;
  for (const Order& order : orders_) {
    bytes += order.job.bytes;
    if (order.pixels.x > 0) sizes.push_back(Gpu::textureSizeFor(order.pixels));
  }
  const size_t held = textures_.bytes();
  textures_.makeRoomFor(bytes, sizes);
  if (textures_.bytes() < held) {
    // The frames wait for the new pictures and draw nothing, so what was let go of would be held beside them.
    gpu().freeTexturesLetGoOf();
    giveBackFreedMemory();
  }
  ordersInTheBackground_ = std::exchange(orders_, {});
  background_.emplace(jobsFor(ordersInTheBackground_, partsInTheBackground_));
}

void Renderer::takeFromTheBackground() {
  const std::vector<Order> orders = std::exchange(ordersInTheBackground_, {});
  std::vector<std::pair<size_t, Pixels>> made = takeAll(background_);
  // Only now, since the jobs fill them in.
  std::vector<PictureParts> parts = std::exchange(partsInTheBackground_, {});
  for (auto& [job, pixels] : made) {
    const Order& order = orders[job];
    keep(order.key, std::move(pixels), order.opaque, order.life, std::move(parts[job]));
    madeBytes_ += order.job.bytes;
    ++madeOrders_;
  }
  if (madeBytes_ >= screenfulOfPictures) giveBackFreedMemory();
}

void Renderer::makeAhead(const stage::Stage& stage) {
  // What is still to be kept would be ordered again.
  if (ahead_ || !madeAhead_.empty()) return;
  orders_.clear();
  ordering_ = true;
  stage.paintAhead(*this);
  ordering_ = false;
  if (orders_.empty()) return;
  ordersAhead_ = std::exchange(orders_, {});
  std::vector<Job> jobs = jobsFor(ordersAhead_, partsAhead_);
  for (Job& job : jobs) {
    job.make = [make = std::move(job.make)](unsigned worker) { return make(worker + workerCount()); };
  }
  ahead_.emplace(std::move(jobs));
}

void Renderer::takeAhead() {
  std::vector<std::pair<size_t, Pixels>> made;
  try {
    made = ahead_->take();
  } catch (const std::exception&) {
    // It was only a guess at what comes; a picture that cannot be made fails as it is shown, if it ever is.
    made.clear();
  }
  ahead_.reset();
  std::vector<Order> orders = std::exchange(ordersAhead_, {});
  std::vector<PictureParts> parts = std::exchange(partsAhead_, {});
  for (auto& [job, pixels] : made) {
    madeAhead_.push_back({std::move(orders[job]), std::move(pixels), std::move(parts[job])});
  }
}

void Renderer::keepSomeMadeAhead() {
  // Until all are kept, those kept count as used, as they did when all were kept in one frame: else a picture of the
  // same size would be drawn over one of them.
  for (const std::string& key : keptAhead_) textures_.find(key);
  size_t kept = 0;
  while (!madeAhead_.empty() && (kept == 0 || kept + madeAhead_.front().order.job.bytes <= aheadInAFrame)) {
    MadeAhead made = std::move(madeAhead_.front());
    madeAhead_.pop_front();
    kept += made.order.job.bytes;
    keptAhead_.push_back(made.order.key);
    keepMadeAhead(std::move(made));
  }
  if (madeAhead_.empty()) keptAhead_.clear();
}

void Renderer::keepMadeAhead(MadeAhead made) {
  const Order& order = made.order;
  if (!textures_.has(order.key)) {
    keep(order.key, std::move(made.pixels), order.opaque, order.life, std::move(made.parts));
  }
}

const Texture* Renderer::found(const std::string& key) {
  if (const Texture* known = textures_.find(key)) return known;
  // What was being made ahead is taken once it is done. A frame never waits for it, since what is made ahead shares
  // the threads with the pictures of a new screen, and would hold the frame up for longer than making it here.
  if (ahead_ && ahead_->done() && std::ranges::find(ordersAhead_, key, &Order::key) != ordersAhead_.end()) {
    takeAhead();
  }
  const auto waiting = std::ranges::find(madeAhead_, key, [](const MadeAhead& ahead) { return ahead.order.key; });
  if (waiting == madeAhead_.end()) return nullptr;
  MadeAhead made = std::move(*waiting);
  madeAhead_.erase(waiting);
  keepMadeAhead(std::move(made));
  return textures_.find(key);
}

Texture Renderer::sprite(const stage::SpriteInfo& sprite, float magnification) {
  const int halvings = halvingsFor(magnification / stage::SpriteInfo::bakeScale);
  // A backdrop is made at the size of the output, so that it is drawn pixel for pixel without filtering, in two
  // thirds of the time. Not the first screen's, which is to show as soon as it can.
  const SDL_Point output = outputSize();
  const bool backdrop = drawnOnce_ && sprite.opaque && sprite.box == stage::view && magnification == 1 &&
                        halvings == 0 && std::max(output.x, output.y) <= largestTexture() - 2;
  const SDL_Point fitted = backdrop ? output : SDL_Point{};
  const std::string key = keyOf("sprite " + sprite.file, halvings, fitted.x, fitted.y);
  if (const Texture* known = found(key)) return *known;

  // Decoding is the slow part of a new screen, and the same on any thread.
  const stage::Rect box = sprite.fileBox();
  auto make = [path = folder_.picture(sprite.file), box, opaque = sprite.opaque, halvings, fitted,
               largest = largestTexture()](unsigned /*worker*/) {
    Pixels pixels = shrunk(readPicture(path, box), halvings, largest);
    if (fitted.x > 0 && (pixels.width() != fitted.x || pixels.height() != fitted.y)) {
      return pixels.resized(fitted.x, fitted.y);
    }
    // Halving eats into the clear border that was baked in.
    if (halvings > 0 && !opaque) return pixels.bordered();
    return pixels;
  };
  if (!ordering_) return keep(key, make(0), sprite.opaque, Life::lasting);
  constexpr float pixelsPerUnit = stage::SpriteInfo::bakeScale;
  const size_t bytes = decodingBytes(box.width * pixelsPerUnit, box.height * pixelsPerUnit) +
                       decodingBytes(static_cast<float>(fitted.x), static_cast<float>(fitted.y));
  const SDL_Point inTheFile{static_cast<int>(std::lround(box.width * pixelsPerUnit)),
                            static_cast<int>(std::lround(box.height * pixelsPerUnit))};
  SDL_Point pixels = fitted.x > 0 ? fitted : shrunkSize(inTheFile, halvings, largestTexture());
  // What it will cover, so that the painting can take it as it is once it is made.
  stage::Rect made = box;
  if (halvings > 0 && !sprite.opaque && fitted.x == 0) {
    made = Pixels::borderedBox(box, pixels.x, pixels.y);
    pixels = {pixels.x + 2, pixels.y + 2};
  }
  return order(key, made, sprite.opaque, Life::lasting, {std::move(make), bytes}, pixels);
}

Texture Renderer::image(const std::shared_ptr<const stage::Image>& image, float magnification) {
  const auto& file = dynamic_cast<const ImageFile&>(*image);
  const int halvings = halvingsFor(magnification);
  const std::string key = keyOf("image", file.serial(), halvings);
  if (const Texture* known = found(key)) return *known;

  const stage::Rect box{0, 0, static_cast<float>(file.width()), static_cast<float>(file.height())};
  auto make = [image, box, halvings, largest = largestTexture()](unsigned /*worker*/) {
    Surface decoded = dynamic_cast<const ImageFile&>(*image).decode();
    if (!decoded) throw sdlError("Cannot decode an image");
    return shrunk({std::move(decoded), box}, halvings, largest).bordered();
  };
  if (!ordering_) return keep(key, make(0), false, Life::lasting);
  const SDL_Point pixels = shrunkSize({file.width(), file.height()}, halvings, largestTexture());
  // What it will cover with its border, so that the painting can take it as it is once it is made.
  return order(key, Pixels::borderedBox(box, pixels.x, pixels.y), false, Life::lasting,
               {std::move(make), decodingBytes(box.width, box.height)}, {pixels.x + 2, pixels.y + 2});
}

Texture Renderer::text(const std::string& text, const stage::TextStyle& style, float magnification) {
  // Between 1.4 and 2 texels to a pixel, in steps, so that text which grows is not set anew on every frame.
  const float steps = std::floor(2 * std::log2(std::max(magnification * density_, 0.25F)) + 0.01F);
  const float pixelsPerUnit = 2 * std::exp2(steps / 2);
  const std::string key = keyOf("text " + text, style, pixelsPerUnit);
  if (const Texture* known = found(key)) return *known;
  const int largest = largestTexture();
  if (!ordering_) return keep(key, shrunk(typesetter_.set(text, style, pixelsPerUnit), 0, largest), false, Life::brief);
  // A screen full of labels takes as long to set as its pictures take to decode.
  while (typesetters_.size() < size_t{2} * workerCount()) typesetters_.push_back(std::make_unique<Typesetter>(folder_));
  const Texture label =
      order(key, {}, false, Life::brief, {[this, text, style, pixelsPerUnit, largest](unsigned worker) {
              return shrunk(typesetters_.at(worker)->set(text, style, pixelsPerUnit), 0, largest);
            }});
  // Its box is known once it is set.
  if (stillToBeMade(label.id)) paintAgain_ = true;
  return label;
}

Texture Renderer::glow(const stage::DrawList& silhouette, const stage::Glow& glow, const stage::Node& around) {
  std::string key = keyOf("glow", glow.blurX, glow.blurY, glow.strength);
  // A halo of what is still to be made would be made again.
  if (std::ranges::any_of(silhouette, stillToBeMade, &stage::Batch::texture)) {
    paintAgain_ = true;
    return {ordered, {}, false};
  }
  for (const stage::Batch& batch : silhouette) {
    key = keyOf(std::move(key), batch.texture);
    for (const stage::Vertex& vertex : batch.triangles) {
      key = keyOf(std::move(key), vertex.position, vertex.uv, vertex.colour.a);
    }
  }
  if (const Texture* known = found(key)) {
    haloed_.push_back(&around);
    return *known;
  }
  // A halo takes up to 1.6 ms to make, and most are new as a step lights its targets up, in a frame that does much
  // else. So one that is new to its node comes a frame or two later; one that changes with its node is made at once,
  // and never blinks out.
  if (shown_ && !allAtOnce_ && std::ranges::find(haloedBefore_, &around) == haloedBefore_.end()) {
    if (std::ranges::find(halosInTheMaking_, key) == halosInTheMaking_.end() &&
        std::ranges::find(haloOrders_, key, &HaloOrder::key) == haloOrders_.end()) {
      haloOrders_.push_back({std::move(key), haloJob(silhouette, glow)});
    }
    return {};
  }
  haloed_.push_back(&around);
  return keep(key, haloJob(silhouette, glow).make(0), false, Life::brief);
}

Job Renderer::haloJob(const stage::DrawList& silhouette, const stage::Glow& glow) const {
  const stage::Rect box = boxAround(silhouette).grown(std::max({glow.blurX, glow.blurY, 0.0F}) + 2);
  const float pixelsPerUnit = std::min(haloPixelsPerUnit, largestHalo / std::max(box.width, box.height));
  const auto pixels = [pixelsPerUnit](float units) { return static_cast<int>(std::ceil(units * pixelsPerUnit)); };
  const int width = pixels(box.width);
  const int height = pixels(box.height);
  // Copies, since the textures may go while it is made.
  std::vector<std::pair<stage::TextureId, Cover>> covers;
  for (const stage::Batch& batch : silhouette) {
    const Cover* cover = textures_.cover(batch.texture);
    if (cover && std::ranges::find(covers, batch.texture, &std::pair<stage::TextureId, Cover>::first) == covers.end()) {
      covers.emplace_back(batch.texture, *cover);
    }
  }
  auto make = [silhouette, glow, box, width, height, covers = std::move(covers)](unsigned /*worker*/) {
    Pixels halo(width, height, box);
    drawSilhouette(halo, silhouette, [&covers](stage::TextureId id) -> const Cover* {
      const auto known = std::ranges::find(covers, id, &std::pair<stage::TextureId, Cover>::first);
      return known == covers.end() ? nullptr : &known->second;
    });
    blurIntoHalo(halo, glow);
    return halo;
  };
  return {std::move(make), decodingBytes(static_cast<float>(width), static_cast<float>(height))};
}

void Renderer::makeHalosInTheBackground() {
  // Those ordered while others are still being made are ordered again by the next painting that wants them.
  if (halos_ || haloOrders_.empty()) {
    haloOrders_.clear();
    return;
  }
  std::vector<Job> jobs;
  for (HaloOrder& order : haloOrders_) {
    halosInTheMaking_.push_back(std::move(order.key));
    jobs.push_back(std::move(order.job));
  }
  haloOrders_.clear();
  halos_.emplace(std::move(jobs));
}

void Renderer::takeHalos() {
  const std::vector<std::string> keys = std::exchange(halosInTheMaking_, {});
  for (auto& [job, pixels] : takeAll(halos_)) keep(keys[job], std::move(pixels), false, Life::brief);
}

int Renderer::halvingsFor(float magnification) const {
  // Linear filtering skips texels of a texture that is shrunk to less than half.
  int halvings = 0;
  for (float scale = magnification * density_; scale < 0.499F && halvings < mostHalvings; scale *= 2) ++halvings;
  return halvings;
}

Pixels Renderer::shrunk(Pixels pixels, int halvings, int largestTexture) {
  const SDL_Point size = shrunkSize({pixels.width(), pixels.height()}, halvings, largestTexture);
  while (pixels.width() > size.x || pixels.height() > size.y) pixels = pixels.halved();
  return pixels;
}

SDL_Point Renderer::shrunkSize(SDL_Point size, int halvings, int largestTexture) {
  const int largest = largestTexture - 2;
  while (halvings-- > 0 || std::max(size.x, size.y) > largest) {
    size = {Pixels::halvedLength(size.x), Pixels::halvedLength(size.y)};
  }
  return size;
}

Texture Renderer::keep(const std::string& key, Pixels pixels, bool opaque, Life life,
                       std::optional<PictureParts> parts) {
  const stage::Rect box = pixels.box();
  // What was made before the renderer started may be larger than it takes.
  if (std::max(pixels.width(), pixels.height()) > gpu().largestTexture() - 2) {
    pixels = shrunk(std::move(pixels), 0, gpu().largestTexture());
    parts.reset();
  }
  if (!parts && !opaque) parts = partsOf(pixels);
  if (!parts) parts.emplace();
  const SDL_Point picture{pixels.width(), pixels.height()};
  const SDL_Point size = Gpu::textureSizeFor(picture);
  GpuTexture reused = textures_.makeRoomFor(size.x, size.y);
  return textures_.add(key, gpu().upload(std::move(pixels), std::move(reused)), picture, box, opaque, life,
                       std::move(*parts));
}

}  // namespace platform
