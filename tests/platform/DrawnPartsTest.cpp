/*
 * Builds small pictures from rules that say which pixels are inked, hands them to drawnParts and
 * solidParts, and checks the rectangles that come back. Those rectangles are in fractions of the
 * picture, so inAPart scales each pixel before it looks one up. For drawnParts the parts must hold
 * at least what shows; for solidParts they must hold at most what is opaque. An empty list is a
 * valid answer too, and means that the picture is not worth splitting.
 */
#include "platform/DrawnParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace platform {
namespace {

constexpr Pixel ink{200, 100, 50, 255};

// Pixels that the rule turns down keep what the constructor gave them, which the tests take to be
// clear.
Pixels picture(int width, int height, const std::function<bool(int, int)>& inked) {
  Pixels pixels(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (inked(x, y)) pixels.at(x, y) = ink;
    }
  }
  return pixels;
}

// Tests the middle of the pixel, not its corner, so that a part ending exactly on a pixel's edge
// gives a clear answer: column 100 of 200 becomes 100.5 / 200 = 0.5025.
bool inAPart(const std::vector<stage::Rect>& parts, const Pixels& pixels, int x, int y) {
  const stage::Point centre{(static_cast<float>(x) + 0.5F) / static_cast<float>(pixels.width()),
                            (static_cast<float>(y) + 0.5F) / static_cast<float>(pixels.height())};
  return std::ranges::any_of(parts, [&](const stage::Rect& part) { return part.contains(centre); });
}

/// Every pixel that shows, and every pixel beside one, which takes some of it in as it is filtered, lies in one part;
/// and no pixel lies in two, where it would be drawn twice.
void expectPartsHoldAllThatShows(const std::vector<stage::Rect>& parts, const Pixels& pixels) {
  // A failed ASSERT leaves this function alone, which is why it returns void; the calling test
  // runs on.
  for (size_t one = 0; one < parts.size(); ++one) {
    for (size_t other = one + 1; other < parts.size(); ++other) {
      ASSERT_TRUE(parts[one].intersected(parts[other]).empty()) << one << " and " << other;
    }
  }
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (pixels.at(x, y).a == 0) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          // At the picture's border a neighbour outside it becomes the border pixel itself, so
          // nothing beyond the picture is asked for.
          const int nx = std::clamp(x + dx, 0, pixels.width() - 1);
          const int ny = std::clamp(y + dy, 0, pixels.height() - 1);
          ASSERT_TRUE(inAPart(parts, pixels, nx, ny)) << nx << ", " << ny << " beside " << x << ", " << y;
        }
      }
    }
  }
}

// The sum is the share of the picture that gets drawn, 1 being all of it, as long as no two parts
// overlap.
float areaOf(const std::vector<stage::Rect>& parts) {
  float area = 0;
  for (const stage::Rect& part : parts) area += part.width * part.height;
  return area;
}

TEST(DrawnParts, LeaveOutTheClearMiddleOfARingAndKeepAllThatShowsAndWhatItsFilteringReaches) {
  // The clear middle is 160 by 88 pixels, 55% of the picture. The bound of 0.85 below leaves room
  // for parts that reach past the ink.
  const auto ring = [](int x, int y) { return x < 20 || x >= 180 || y < 20 || y >= 108; };
  const Pixels plain = picture(200, 128, ring);
  // A faint pixel alone in the middle, and one on the edge of a cell.
  Pixels speck = picture(200, 128, ring);
  // An alpha of 1 with no colour still counts as showing, since the check skips an alpha of 0 and
  // nothing else.
  speck.at(100, 64) = {0, 0, 0, 1};
  speck.at(64, 48) = ink;
  // The cast gives both pointers one type, without which the braced list has no type to deduce.
  for (const Pixels* pixels : {&plain, static_cast<const Pixels*>(&speck)}) {
    const std::vector<stage::Rect> parts = drawnParts(*pixels);
    ASSERT_FALSE(parts.empty());
    EXPECT_LE(parts.size(), 8U);
    EXPECT_LT(areaOf(parts), 0.85F);
    expectPartsHoldAllThatShows(parts, *pixels);
  }
  EXPECT_FALSE(inAPart(drawnParts(plain), plain, 100, 64));
}

TEST(DrawnParts, AreNoneWhereLittleWouldBeLeftOutOrThePictureIsSmall) {
  // The clear corner is 21 by 21 pixels, 441 of 25600 or under 2%, too little to be worth leaving
  // out.
  const std::vector<std::pair<std::string, std::function<bool(int, int)>>> cases{
      {"solid", [](int, int) { return true; }},
      {"solid but for a corner", [](int x, int y) { return x > 20 || y > 20; }},
  };
  for (const auto& [what, inked] : cases) EXPECT_TRUE(drawnParts(picture(200, 128, inked)).empty()) << what;
  // Over half of this picture is clear, 100 pixels of 196, so it is the size that rules it out.
  const Pixels smallRing = picture(14, 14, [](int x, int y) { return x < 2 || x >= 12 || y < 2 || y >= 12; });
  EXPECT_TRUE(drawnParts(smallRing).empty());
}

TEST(DrawnParts, JoinCellsIntoFewerPartsWhereThereWouldBeTooMany) {
  // A chequer of cells, which would be a part for each.
  const Pixels chequer = picture(256, 256, [](int x, int y) { return ((x / 64) + (y / 64)) % 2 == 0 && x % 64 < 8; });
  const std::vector<stage::Rect> parts = drawnParts(chequer);
  EXPECT_LE(parts.size(), 8U);
  // A joined part may take in clear pixels, but it must neither lose ink nor overlap another part.
  expectPartsHoldAllThatShows(parts, chequer);
}

TEST(SolidParts, HoldOnlyPixelsThatAreOpaqueWithAllTheirNeighboursAndMostOfThoseThatAre) {
  // An opaque disc with a soft edge, and a faint hole in it.
  Pixels disc = picture(240, 200, [](int x, int y) { return (x - 120) * (x - 120) + (y - 100) * (y - 100) < 90 * 90; });
  for (int y = 0; y < disc.height(); ++y) {
    for (int x = 0; x < disc.width(); ++x) {
      const int distance = (x - 120) * (x - 120) + (y - 100) * (y - 100);
      // The outer four pixels of the disc are half see-through, so they may not lie in a solid
      // part.
      if (distance >= 86 * 86 && distance < 90 * 90) disc.at(x, y) = {100, 50, 25, 128};
    }
  }
  // One step short of opaque, this pixel bars itself and its eight neighbours.
  disc.at(150, 90) = {199, 99, 49, 254};
  const std::vector<stage::Rect> parts = solidParts(disc);

  ASSERT_FALSE(parts.empty());
  EXPECT_LE(parts.size(), 6U);
  int opaqueWithNeighbours = 0;
  int inParts = 0;
  // The outermost pixels are skipped so that every neighbour exists. The disc ends well inside
  // them.
  for (int y = 1; y + 1 < disc.height(); ++y) {
    for (int x = 1; x + 1 < disc.width(); ++x) {
      bool opaque = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) opaque = opaque && disc.at(x + dx, y + dy).a == 255;
      }
      const bool inAPartHere = inAPart(parts, disc, x, y);
      ASSERT_TRUE(opaque || !inAPartHere) << x << ", " << y;
      opaqueWithNeighbours += opaque ? 1 : 0;
      inParts += inAPartHere ? 1 : 0;
    }
  }
  EXPECT_GT(inParts, opaqueWithNeighbours / 2);
  // Every inked column stands beside clear ones, so no pixel is opaque along with all its
  // neighbours.
  EXPECT_TRUE(solidParts(picture(240, 200, [](int x, int) { return x % 2 == 0; })).empty()) << "no opaque cell";
}

}  // namespace
}  // namespace platform
