#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ImageFile.h"
#include "stage/Picture.h"
#include "stage/Shapes.h"
#include "tests/platform/Scratch.h"
#include "tools/harness/Camera.h"
#include "tools/harness/Rig.h"

namespace {

using namespace stage;
using platform::Pixel;
using platform::Pixels;

struct RendererTest : testing::Test {
  Scratch scratch;
  harness::Rig rig;
  harness::Camera camera{rig.files};

  Pixels look() { return {*camera.renderer.capture(rig.stage()), view}; }
  /// What the last `show` left on the window.
  Pixels shown() const { return shownOn(camera, {800, 480}); }
  static Pixels shownOn(const harness::Camera& camera, SDL_Point size) {
    const platform::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    SDL_RenderReadPixels(SDL_GetRenderer(&camera.window.handle()), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                         picture->pitch);
    return {*picture, view};
  }

  /// Shows the stage frame after frame until one draws it, checking while each of the others leaves the last picture
  /// up; returns how many did.
  int framesBeforeItShows(const std::function<void()>& lastPictureIsUp) {
    constexpr int plenty = 5000;
    for (int frame = 0; frame < plenty; ++frame) {
      if (camera.renderer.show(rig.stage())) return frame;
      EXPECT_TRUE(camera.renderer.waiting()) << "frame " << frame;
      lastPictureIsUp();
      // Its pictures are made on other threads meanwhile.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the stage is never drawn";
    return plenty;
  }

  /// A square image of upright stripes, one pixel wide, that repeat these colours.
  std::shared_ptr<const Image> stripes(int side, std::vector<platform::Pixel> colours) const {
    const platform::Surface image(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    for (int i = 0; i < side * side; ++i) static_cast<platform::Pixel*>(image->pixels)[i] = colours[i % colours.size()];
    const std::filesystem::path file = scratch.path() / ("stripes" + std::to_string(++images_) + ".png");
    IMG_SavePNG(image.get(), file.c_str());
    return platform::ImageFile::read(file);
  }
  std::shared_ptr<const Image> solid(int side, platform::Pixel colour) const { return stripes(side, {colour}); }

 private:
  mutable int images_ = 0;
};

TEST_F(RendererTest, ATurnedMaskShowsOnlyItsInside) {
  Node& diamond = rig.root().add<Node>().moveTo({400, 240});
  diamond.rotation = 45;
  diamond.mask = corners({-50, -50, 100, 100});
  diamond.add<Fill>(Rect{-200, -200, 400, 400}, palette::white);

  const Pixels picture = look();
  EXPECT_EQ(picture.at(465, 240).r, 255);
  EXPECT_EQ(picture.at(445, 195).r, 0);
}

TEST_F(RendererTest, AGlowFadesOutAroundItsNodeAndMovesWithIt) {
  Node& square = rig.root().add<Fill>(Rect{0, 0, 100, 100}, rgb(0x0000ff));
  square.glow = Glow{rgb(0xff0000)};
  for (const int x : {100, 500}) {
    square.moveTo({static_cast<float>(x), 100});
    const Pixels picture = look();
    EXPECT_EQ(picture.at(x + 50, 150).r, 0);
    EXPECT_GT(picture.at(x - 1, 150).r, 200);
    EXPECT_THAT(picture.at(x - 6, 150).r, testing::AllOf(testing::Gt(10), testing::Lt(150)));
    EXPECT_EQ(picture.at(x - 6, 150).b, 0);
    EXPECT_EQ(picture.at(x - 14, 150).r, 0);
  }
}

TEST_F(RendererTest, AHaloNewToItsNodeComesAFrameOrTwoLaterAndOneThatChangesWithItsNodeAtOnce) {
  auto& square = rig.root().add<Fill>(Rect{0, 0, 100, 100}, rgb(0x0000ff));
  square.moveTo({100, 100});
  const auto haloLeftOf = [&](int x) { return shown().at(x, 150).r > 200; };
  ASSERT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_FALSE(camera.renderer.busy());

  square.glow = Glow{rgb(0xff0000)};
  camera.renderer.show(rig.stage());
  EXPECT_FALSE(haloLeftOf(99)) << "it is made meanwhile";
  EXPECT_TRUE(camera.renderer.busy()) << "the frames go on until it comes";
  int frames = 1;
  for (; frames < 1000 && !haloLeftOf(99); ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    camera.renderer.show(rig.stage());
  }
  EXPECT_TRUE(haloLeftOf(99)) << "it comes " << frames << " frames later";
  camera.renderer.show(rig.stage());
  EXPECT_FALSE(camera.renderer.busy());

  square.area = {-20, 0, 120, 100};
  ASSERT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_TRUE(haloLeftOf(79)) << "it changed with its node";
  EXPECT_FALSE(camera.renderer.busy());

  rig.root().add<Fill>(Rect{500, 100, 100, 100}, rgb(0x0000ff)).glow = Glow{rgb(0xff0000)};
  EXPECT_GT(look().at(499, 150).r, 200) << "a picture taken at once has a new halo too";
}

TEST_F(RendererTest, WhiteOnWhiteHasNoDarkEdges) {
  rig.root().add<Fill>(view, palette::white);
  const auto whiteAndClearBlack = stripes(40, {{255, 255, 255, 255}, {0, 0, 0, 0}});
  rig.root().add<Bitmap>(whiteAndClearBlack).setScale(3.3F).moveTo({100, 100}).rotation = 20;
  rig.root().add<Bitmap>(whiteAndClearBlack).setScale(0.3F).moveTo({400, 100}).alpha = 0.5F;
  rig.root().add<Text>("Whisk", TextStyle{.colour = palette::white}, Point{600, 100}).glow = Glow{palette::white};
  EXPECT_GE(std::ranges::min(look().all(), {}, &platform::Pixel::g).g, 253);
}

TEST_F(RendererTest, AShrunkPictureKeepsItsFineLines) {
  std::vector<platform::Pixel> oneWhiteInEight(8, {0, 0, 0, 255});
  oneWhiteInEight[0] = {255, 255, 255, 255};
  rig.root().add<Bitmap>(stripes(256, oneWhiteInEight)).setScale(0.125F);
  EXPECT_NEAR(look().at(16, 16).r, 255.0 / 8, 3);
}

TEST_F(RendererTest, DrawsOnlyWhatChangedAndSurvivesTheLossOfItsTextures) {
  Node& icon = rig.root().add<Picture>("shell/icon", Point{100, 100});
  icon.glow = Glow{palette::butter};
  rig.root().add<Text>("Still", TextStyle{}, Point{400, 100});
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  for (int i = 0; i < 100; ++i) ASSERT_FALSE(camera.renderer.show(rig.stage()));
  icon.x += 1;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));

  camera.renderer.forgetTextures();
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_GT(look().at(100, 100).r, 200);
}

TEST_F(RendererTest, AMotionIsDrawnOnceItHasMovedAWholePixelOrComeToRest) {
  // A pixel of this window is a unit of the view.
  Node& icon = rig.root().add<Picture>("shell/icon", Point{100, 100});
  ASSERT_TRUE(camera.renderer.show(rig.stage()));
  const Pixels before = shown();
  const std::vector<std::pair<float, bool>> steps{{100.4F, false}, {100.8F, false}, {101.2F, true},
                                                  {101.5F, false}, {101.5F, true},  {101.5F, false}};
  for (const auto& [x, drawn] : steps) {
    icon.x = x;
    EXPECT_EQ(camera.renderer.show(rig.stage()), drawn) << "at " << x;
  }
  const auto same = [](Pixel one, Pixel other) { return one.r == other.r && one.g == other.g && one.b == other.b; };
  EXPECT_FALSE(std::ranges::equal(shown().all(), before.all(), same));
  // A growth is held back as a move is, and a fade, however slight, is drawn at once.
  icon.setScale(1.002F);
  EXPECT_FALSE(camera.renderer.show(rig.stage()));
  icon.setScale(1.05F);
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  icon.alpha = 0.99F;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
}

TEST_F(RendererTest, WhatIsShownAfterEachChangeIsThePictureDrawnWhole) {
  // Areas of the view do not end on whole pixels of these windows. (Edges that pass through the middle of a pixel may
  // be drawn a pixel apart on a texture and on the window, so none does here.) One window keeps its picture between
  // frames, and the other's is kept on a canvas.
  constexpr SDL_Point size{1200, 720};
  std::vector<std::pair<std::string, std::unique_ptr<harness::Camera>>> windows;
  windows.emplace_back("kept by the window", std::make_unique<harness::Camera>(rig.files, size));
  windows.emplace_back("kept on a canvas",
                       std::make_unique<harness::Camera>(rig.files, size, platform::Gpu::Keeping::onACanvas));
  const auto onTheWindow = [&](const harness::Camera& camera) {
    const platform::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    SDL_RenderReadPixels(SDL_GetRenderer(&camera.window.handle()), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                         picture->pitch);
    return Pixels{*picture, view};
  };
  const auto same = [](const Pixels& one, const Pixels& other) {
    return std::ranges::equal(one.all(), other.all(), [](platform::Pixel a, platform::Pixel b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    });
  };
  rig.root().add<Fill>(view, palette::cream);
  Node& tray = rig.root().add<Picture>("shell/icon", Point{200, 200});
  for (const float x : {100.0F, 300.0F, 500.0F})
    rig.root().add<Fill>(Rect{x, 50, 150, 300}, rgb(0x3060c0)).alpha = 0.5F;
  Node& far = rig.root().add<Picture>("shell/icon", Point{700, 420});
  // Keeps the two icons above from being drawn as one batch, so that changes to them are far apart.
  rig.root().add<Fill>(Rect{600, 20, 100, 40}, palette::butter);
  // Enough textures that the renderer hands the first part of a whole frame over before it queues the rest.
  for (int label = 0; label < 40; ++label) {
    rig.root().add<Text>(std::to_string(label), TextStyle{}, Point{20.0F * static_cast<float>(label) + 10, 455});
  }
  Node& moving = rig.root().add<Picture>("shell/icon", Point{0, 240});
  Node& veil = rig.root().add<Fill>(view, palette::cocoa);
  veil.alpha = 0;
  Node* added = nullptr;

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"the top moves", [&] { moving.x = 120.3F; }},
      {"the top moves again", [&] { moving.x = 240.7F; }},
      {"something low changes", [&] { tray.alpha = 0.3F; }},
      {"two far apart change",
       [&] {
         tray.x = 230.5F;
         far.rotation = 30;
       }},
      {"a node comes",
       [&] {
         added = &rig.root().add<Picture>("shell/icon", Point{420.2F, 330.6F});
       }},
      {"it goes under the others", [&] { added->lower(); }},
      {"a node goes", [&] { far.visible = false; }},
      // Frames that make pictures, some of which paint the stage again once they have been made.
      {"a new label comes over the others",
       [&] {
         rig.root().add<Text>("Fresh", TextStyle{}, Point{310.4F, 140.2F});
       }},
      {"a new picture comes over the others",
       [&] {
         rig.root().add<Bitmap>(stripes(24, {{250, 40, 40, 200}, {40, 40, 250, 120}})).moveTo({130.6F, 150.3F});
       }},
      {"a new solid picture hides some of what lies beneath it",
       [&] {
         rig.root().add<Bitmap>(solid(32, {40, 250, 40, 255})).moveTo({340.2F, 60.7F});
       }},
      {"a new small picture covers more than it was ordered with",
       [&] {
         rig.root().add<Picture>("shell/icon", Point{520.3F, 120.1F}).setScale(0.3F);
       }},
      {"all changes", [&] { veil.alpha = 0.5F; }},
      {"little changes after all did",
       [&] {
         veil.alpha = 0;
         moving.y = 100.5F;
       }},
      {"little changes once more", [&] { moving.y = 110; }},
  };
  for (const auto& [keeping, camera] : windows) ASSERT_TRUE(camera->renderer.show(rig.stage())) << keeping;
  for (const auto& [change, make] : changes) {
    make();
    for (const auto& [keeping, camera] : windows) {
      ASSERT_TRUE(camera->renderer.show(rig.stage())) << change << ", " << keeping;
      const Pixels shown = onTheWindow(*camera);
      const Pixels whole{*camera->renderer.capture(rig.stage()), view};
      EXPECT_TRUE(same(shown, whole)) << change << ", " << keeping;
    }
  }
}

TEST_F(RendererTest, WhatShowsBesideAnOpaqueCoverIsDrawnJustAsWithoutIt) {
  // Stripes a pixel wide show any texel drawn out of place; the backdrop and a picture are cut about the cover.
  rig.root().add<Fill>(view, palette::cream);
  rig.root()
      .add<Bitmap>(stripes(64, {{250, 40, 40, 255}, {40, 40, 250, 255}, {40, 250, 40, 255}}))
      .setScale(2.6F)
      .moveTo({120.3F, 90.6F});
  rig.root().add<Picture>("shell/icon", Point{330.4F, 250.2F});
  const Pixels alone = look();
  const Rect cover{150.35F, 130.2F, 231.3F, 97.7F};
  rig.root().add<Fill>(cover, rgb(0x3060c0));
  const Pixels covered = look();

  int differ = 0;
  for (int y = 0; y < alone.height(); ++y) {
    for (int x = 0; x < alone.width(); ++x) {
      const bool under = cover.contains(Point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
      const Pixel expected = under ? Pixel{0x30, 0x60, 0xc0, 255} : alone.at(x, y);
      const Pixel& pixel = covered.at(x, y);
      differ += pixel.r == expected.r && pixel.g == expected.g && pixel.b == expected.b ? 0 : 1;
    }
  }
  EXPECT_EQ(differ, 0);
}

/// Counts how often the stage is painted.
struct PaintCounter final : stage::Node {
  mutable int paintings = 0;
  void paint(stage::Painter& /*painter*/) const override { ++paintings; }
};

TEST_F(RendererTest, AFrameThatMakesOnlyPicturesPaintsTheStageOnceAndAFrameThatSetsALabelTwice) {
  const auto& counter = rig.root().add<PaintCounter>();
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  rig.root().add<Picture>("shell/icon", Point{100, 100});
  counter.paintings = 0;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_EQ(counter.paintings, 1);
  EXPECT_GT(shown().at(100, 100).r, 200);

  // An image is made with a clear border of its own, which the painting allows for.
  rig.root().add<Bitmap>(solid(16, {40, 250, 40, 255})).moveTo({600.4F, 300.2F});
  counter.paintings = 0;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_EQ(counter.paintings, 1);
  EXPECT_GT(shown().at(608, 308).g, 200);

  // A label's size is known only once it is set.
  rig.root().add<Text>("Whisk", TextStyle{.colour = palette::white}, Point{400, 100});
  counter.paintings = 0;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_EQ(counter.paintings, 2);
  EXPECT_GT(shown().at(100, 100).r, 200);
}

TEST_F(RendererTest, TexturesThatAreNoLongerShownStayWithinTheBudget) {
  // Past the budget, the textures let go of are drawn over for new pictures of their size. Each is as large as a
  // new screen, so it is made while the last stays up, and shown after.
  for (int i = 0; i < 12; ++i) {
    const auto shade = static_cast<std::uint8_t>(20 * i);
    rig.root().dropChildren();
    rig.root().add<Bitmap>(stripes(1024, {{shade, 0, 255, 255}}));
    if (i == 0) {
      EXPECT_TRUE(camera.renderer.show(rig.stage()));
    } else {
      EXPECT_GT(framesBeforeItShows([&] { EXPECT_EQ(shown().at(10, 10).r, shade - 20) << "picture " << i; }), 0);
    }
    EXPECT_EQ(shown().at(10, 10).r, shade) << "picture " << i;
  }
  EXPECT_LE(camera.renderer.textureBytes(), platform::TextureCache::budget);
}

TEST_F(RendererTest, APictureKeptAgainUnderItsKeyLeavesTheTextureThatAPaintingNamed) {
  // As where a picture made ahead comes in while the painting that already named it is having it made too.
  camera.renderer.show(rig.stage());
  SDL_Renderer* device = SDL_GetRenderer(&camera.window.handle());
  const auto texture = [device] {
    return platform::GpuTexture(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3));
  };
  platform::TextureCache cache;
  const Rect box{0, 0, 3, 3};
  const TextureId named =
      cache.add("sprite egg", texture(), {3, 3}, box, false, platform::TextureCache::Life::lasting).id;
  const TextureId again =
      cache.add("sprite egg", texture(), {3, 3}, box, false, platform::TextureCache::Life::lasting).id;
  EXPECT_EQ(again, named);
  EXPECT_NE(cache.texture(named), nullptr);
  EXPECT_EQ(cache.bytes(), sizeof(Pixel) * 3 * 3);
}

TEST_F(RendererTest, ALargePictureIsDrawnIntoAnUnusedTextureOfItsSizeEvenWhereThereIsRoom) {
  // Making a texture of 2 MB takes milliseconds, and drawing into one a fraction of that.
  std::optional<size_t> bytesOfOne;
  for (const std::uint8_t shade : {100, 150, 200}) {
    rig.root().dropChildren();
    rig.root().add<Bitmap>(stripes(724, {{shade, 0, 255, 255}}));
    framesBeforeItShows([] {});
    EXPECT_EQ(shown().at(10, 10).r, shade);
    if (!bytesOfOne) bytesOfOne = camera.renderer.textureBytes();
    EXPECT_EQ(camera.renderer.textureBytes(), *bytesOfOne) << "shade " << int{shade};
  }
}

struct ATextureCacheNearlyFull : RendererTest {
  /// Seven pictures of about 4.2 MB, each of its own size, shown in turn and each unused since, which leave room for
  /// one of 2.1 MB and not two.
  std::vector<std::shared_ptr<const Image>> large;
  ATextureCacheNearlyFull() {
    int side = 1020;
    for (std::uint8_t shade = 10; shade <= 70; shade += 10) {
      large.push_back(stripes(std::exchange(side, side + (side == 1022 ? 4 : 2)), {{shade, 0, 255, 255}}));
    }
    for (const auto& picture : large) show({picture});
  }
  void show(const std::vector<std::shared_ptr<const Image>>& pictures) {
    rig.root().dropChildren();
    float left = 0;
    for (const auto& picture : pictures) rig.root().add<Bitmap>(picture).moveTo({std::exchange(left, 400), 0});
    framesBeforeItShows([] {});
  }
};

TEST_F(ATextureCacheNearlyFull, AnUnusedTextureOfTheNewPicturesSizeIsLetGoOfBeforeOlderOnes) {
  const auto first = stripes(724, {{100, 0, 255, 255}});
  const auto second = stripes(724, {{150, 0, 255, 255}});
  show({first});
  const size_t before = camera.renderer.textureBytes();
  // The first is drawn over, being of its size, rather than a texture made anew. Its pixels are made while it is
  // still held, so room is made for them beside it: the oldest large picture goes, and only that one.
  show({second});
  constexpr size_t oldest = size_t{1022} * 1022 * 4;
  EXPECT_EQ(camera.renderer.textureBytes(), before - oldest);
  // The next oldest is still kept, so it shows at once, as a picture made on other threads could not.
  rig.root().dropChildren();
  rig.root().add<Bitmap>(large[1]);
  EXPECT_EQ(framesBeforeItShows([] {}), 0);
  EXPECT_EQ(shown().at(10, 10).r, 20);
  show({first});
  EXPECT_EQ(shown().at(10, 10).r, 100);
}

TEST_F(ATextureCacheNearlyFull, RoomIsMadeForANewScreensPicturesBeforeTheyAreMade) {
  // So that the last screen's textures and the new screen's pixels are not held at once.
  const size_t before = camera.renderer.textureBytes();
  rig.root().dropChildren();
  for (const float left : {0.0F, 400.0F}) rig.root().add<Bitmap>(stripes(724, {{100, 0, 255, 255}})).moveTo({left, 0});
  EXPECT_FALSE(camera.renderer.show(rig.stage()));
  EXPECT_TRUE(camera.renderer.waiting());
  constexpr size_t onePicture = size_t{726} * 726 * 4;
  EXPECT_LT(camera.renderer.textureBytes(), before);
  EXPECT_LE(camera.renderer.textureBytes() + 2 * onePicture, platform::TextureCache::budget);
  framesBeforeItShows([] {});
  EXPECT_EQ(shown().at(790, 10).r, 100);
}

TEST_F(ATextureCacheNearlyFull, ATextureThatANewPictureIsToBeDrawnIntoCountsBesideItsPixels) {
  // The pixels are decoded into memory of their own, and drawn into the texture only once they are made, so the two
  // are held at once: room is made for both, as for the pixels of any other new picture.
  rig.root().dropChildren();
  rig.root().add<Bitmap>(stripes(1020, {{200, 0, 255, 255}}));
  rig.root().add<Bitmap>(stripes(724, {{100, 0, 255, 255}})).moveTo({400, 0});
  EXPECT_FALSE(camera.renderer.show(rig.stage()));
  EXPECT_TRUE(camera.renderer.waiting());
  constexpr size_t pixels = (size_t{1022} * 1022 + size_t{726} * 726) * 4;
  EXPECT_LE(camera.renderer.textureBytes() + pixels, platform::TextureCache::budget);
  framesBeforeItShows([] {});
  EXPECT_EQ(shown().at(10, 10).r, 200);
  EXPECT_EQ(shown().at(790, 10).r, 100);
}

TEST_F(ATextureCacheNearlyFull, APictureThatStaysIsNotDrawnOverForANewOneOfItsSize) {
  // Made on other threads, the new one is taken in before the stage is painted, so that the one that stays has not
  // been counted as used by this picture yet.
  const auto staying = stripes(724, {{100, 0, 255, 255}});
  const auto coming = stripes(724, {{150, 0, 255, 255}});
  show({staying});
  show({staying, coming});
  EXPECT_EQ(shown().at(10, 10).r, 100);
  EXPECT_EQ(shown().at(790, 10).r, 150);
  EXPECT_LE(camera.renderer.textureBytes(), platform::TextureCache::budget);
}

TEST_F(RendererTest, ABackdropMadeAtTheSizeOfTheWindowLooksAsItDoesFilteredFromItsFile) {
  // A window whose pixels are not the baked file's. The first screen's backdrop is filtered from the file as it is
  // drawn; once a screen has been drawn, a backdrop is made at the window's size and drawn pixel for pixel.
  harness::Camera large(rig.files, {1200, 720});
  rig.root().add<Picture>("shell/splash");
  EXPECT_TRUE(large.renderer.show(rig.stage()));
  const Pixels filtered = shownOn(large, {1200, 720});
  const Pixels fitted{*large.renderer.capture(rig.stage()), view};
  int worst = 0;
  for (size_t i = 0; i < fitted.all().size(); ++i) {
    const Pixel one = fitted.all()[i];
    const Pixel other = filtered.all()[i];
    worst = std::max({worst, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
  }
  // Filtered in 256ths rather than as the renderer does.
  EXPECT_LE(worst, 2);
  EXPECT_EQ(large.renderer.textureBytes(), size_t{1600 * 960 * 4 + 1200 * 720 * 4});
}

TEST_F(RendererTest, ScreensThatGoBeforeTheyAreDrawnStayWithinTheBudget) {
  rig.root().add<Fill>(view, palette::white);
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  for (int i = 0; i < 12; ++i) {
    rig.root().dropChildren();
    rig.root().add<Bitmap>(stripes(1024, {{static_cast<std::uint8_t>(20 * i), 0, 255, 255}}));
    // Each screen goes after a few frames, about as long as its picture takes to make: mostly before it is drawn.
    for (int frame = 0; frame < 20; ++frame) {
      camera.renderer.show(rig.stage());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      EXPECT_LE(camera.renderer.textureBytes(), platform::TextureCache::budget) << "picture " << i;
    }
  }
}

TEST_F(RendererTest, ANewScreenOfManyLabelsIsDrawnInTheFrameAfterTheyAreSet) {
  const auto screenOfLabels = [&](const std::string& word) {
    rig.root().dropChildren();
    for (int row = 0; row < 20; ++row) {
      rig.root().add<Text>(word + std::to_string(row), TextStyle{}, Point{100, 20.0F * static_cast<float>(row) + 20});
    }
  };
  screenOfLabels("Apples ");
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  screenOfLabels("Pears ");
  EXPECT_FALSE(camera.renderer.show(rig.stage()));
  EXPECT_TRUE(camera.renderer.waiting());
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  // A few new labels are drawn at once.
  rig.root().add<Text>("Plums", TextStyle{}, Point{500, 100});
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
}

TEST_F(RendererTest, ANewScreenOfLargePicturesIsMadeAFewAtATimeWhileTheLastStaysUp) {
  rig.root().add<Fill>(view, palette::white);
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  // Three pictures of 4 MB each, a frame's worth each.
  const std::vector<platform::Pixel> colours{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  rig.root().dropChildren();
  for (size_t index = 0; index < colours.size(); ++index) {
    rig.root()
        .add<Bitmap>(stripes(1024, {colours[index]}))
        .moveTo({260.0F * static_cast<float>(index), 0})
        .setScale(0.25F);
  }
  EXPECT_GE(framesBeforeItShows([&] { EXPECT_EQ(shown().at(10, 10).g, 255); }), 3);
  for (size_t index = 0; index < colours.size(); ++index) {
    const platform::Pixel pixel = shown().at(260 * static_cast<int>(index) + 100, 100);
    EXPECT_EQ((std::array{pixel.r, pixel.g, pixel.b}),
              (std::array{colours[index].r, colours[index].g, colours[index].b}))
        << "picture " << index;
  }
}

TEST_F(RendererTest, ANewScreenWhosePicturesAreBeingMadeIsDrawnWholeOnceTheWindowHasLostItsPicture) {
  rig.root().add<Fill>(view, palette::white);
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  rig.root().add<Bitmap>(stripes(1024, {{255, 0, 0, 255}})).setScale(0.25F);
  EXPECT_FALSE(camera.renderer.show(rig.stage()));
  camera.renderer.invalidate();
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_EQ((std::array{shown().at(100, 100).r, shown().at(100, 100).g}), (std::array<std::uint8_t, 2>{255, 0}));
}

TEST_F(RendererTest, WhileTheLastPictureStaysUpEachKindOfDrawingIsDoneOnceUnseen) {
  // Light in the corner where they are drawn, beneath a picture that blends.
  rig.root().add<Fill>(view, palette::cream);
  rig.root().add<Picture>("shell/icon", Point{0, 0});
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  const Pixels before = shown();
  rig.root().add<Bitmap>(stripes(1024, {{255, 0, 0, 255}})).moveTo({300, 100}).setScale(0.25F);
  const auto same = [](const Pixels& one, const Pixels& other) {
    return std::ranges::equal(one.all(), other.all(),
                              [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
  };
  EXPECT_GT(framesBeforeItShows([&] { EXPECT_TRUE(same(shown(), before)); }), 0);
  EXPECT_TRUE(same(shown(), look()));
}

TEST_F(RendererTest, APictureKeptOnACanvasIsWholeAfterEachKindOfDrawingIsDoneOnce) {
  harness::Camera canvas(rig.files, {800, 480}, platform::Gpu::Keeping::onACanvas);
  rig.root().add<Fill>(view, palette::cream);
  rig.root().add<Picture>("shell/icon", Point{0, 0});
  EXPECT_TRUE(canvas.renderer.show(rig.stage()));
  // A change drawn on the canvas, so that it holds the picture.
  rig.root().add<Fill>(Rect{600, 300, 50, 50}, palette::cocoa);
  EXPECT_TRUE(canvas.renderer.show(rig.stage()));
  rig.root().add<Bitmap>(stripes(1024, {{255, 0, 0, 255}})).moveTo({300, 100}).setScale(0.25F);
  int frame = 0;
  for (; frame < 5000 && !canvas.renderer.show(rig.stage()); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(frame, 0);
  const Pixels whole{*canvas.renderer.capture(rig.stage()), view};
  EXPECT_TRUE(std::ranges::equal(shownOn(canvas, {800, 480}).all(), whole.all(),
                                 [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; }));
}

TEST_F(RendererTest, APictureThatIsAheadIsMadeUnseenAndShowsInTheFrameThatItComesIn) {
  rig.root().add<Fill>(view, palette::white);
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  const size_t before = camera.renderer.textureBytes();
  // Large enough to be made on other threads while the last picture stays up, were it not made ahead.
  Node& coming = rig.root().add<Bitmap>(stripes(1024, {{255, 0, 0, 255}}));
  coming.setScale(0.25F).ahead = true;
  for (int frame = 0; frame < 5000 && camera.renderer.textureBytes() == before; ++frame) {
    EXPECT_FALSE(camera.renderer.show(rig.stage())) << "nothing new shows";
    EXPECT_FALSE(camera.renderer.waiting());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(camera.renderer.textureBytes(), before);
  EXPECT_EQ(shown().at(100, 100).g, 255);

  coming.ahead = false;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_EQ((std::array{shown().at(100, 100).r, shown().at(100, 100).g}), (std::array<std::uint8_t, 2>{255, 0}));
}

TEST_F(RendererTest, WhatIsMadeAheadIsKeptAboutAPictureAFrameAndAtOnceWhereItShows) {
  rig.root().add<Fill>(view, palette::white);
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  const size_t before = camera.renderer.textureBytes();
  // Each some 1.4 MB, of which a frame keeps one. Those of a size would be drawn over each other if they were not
  // counted as used until all are kept.
  std::vector<Node*> coming;
  for (const std::uint8_t shade : {40, 120, 200}) {
    Node& picture = rig.root().add<Bitmap>(stripes(600, {{shade, 0, 255, 255}}));
    picture.setScale(0.5F).ahead = true;
    coming.push_back(&picture);
  }
  // With the clear border of an image.
  constexpr size_t onePicture = size_t{602} * 602 * 4;
  for (int frame = 0; frame < 5000 && camera.renderer.textureBytes() == before; ++frame) {
    EXPECT_FALSE(camera.renderer.show(rig.stage())) << "nothing new shows";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(camera.renderer.textureBytes() - before, onePicture);
  EXPECT_FALSE(camera.renderer.show(rig.stage()));
  EXPECT_EQ(camera.renderer.textureBytes() - before, 2 * onePicture);

  coming.back()->ahead = false;
  EXPECT_TRUE(camera.renderer.show(rig.stage()));
  EXPECT_EQ(camera.renderer.textureBytes() - before, 3 * onePicture);
  EXPECT_EQ((std::array{shown().at(30, 30).r, shown().at(30, 30).g}), (std::array<std::uint8_t, 2>{200, 0}));
}

}  // namespace
