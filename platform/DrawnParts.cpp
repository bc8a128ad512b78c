#include "platform/DrawnParts.h"

#include <algorithm>

namespace platform {
namespace {

/// Each part costs two more triangles, which cost about as much as a few hundred pixels.
constexpr size_t mostParts = 8;
constexpr int cellsAcross = 16;
constexpr int smallestCell = 8;
/// The largest runs of opaque cells, which hide what lies beneath them; more hide little more.
constexpr size_t mostSolidParts = 6;
/// Parts that leave out less than this share of the picture are not worth their triangles.
constexpr float leftOutAtLeast = 0.15F;

/// In cells.
struct Span {
  int left, right, top, bottom;
};

/// Which cells a grid marks.
enum class Marks { anyPixelShows, everyPixelIsOpaque };

/// The size of a cell for a picture of this size.
int cellFor(int width, int height) {
  return std::max(smallestCell, (std::max(width, height) + cellsAcross - 1) / cellsAcross);
}

class Grid {
 public:
  Grid(const Pixels& pixels, int cell, Marks marks)
      : cell_(cell), columns_(cellsFor(pixels.width())), rows_(cellsFor(pixels.height())) {
    const bool any = marks == Marks::anyPixelShows;
    drawn_.resize(static_cast<size_t>(columns_) * rows_, !any);
    // A pixel takes in the pixels next to it as it is filtered, so a cell counts as drawn where any pixel within one
    // of it is, and as opaque where every one is.
    const auto near = [cell](int first, int limit) {
      return std::pair{std::max(0, first * cell - 1), std::min(limit, (first + 1) * cell + 1)};
    };
    const auto marked = [any](const Pixel& pixel) { return any ? pixel.a != 0 : pixel.a == 255; };
    std::vector<bool> rowMarked(static_cast<size_t>(columns_) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
      const Pixel* row = &pixels.at(0, y);
      for (int column = 0; column < columns_; ++column) {
        const auto [from, to] = near(column, pixels.width());
        rowMarked[static_cast<size_t>(y) * columns_ + column] =
            any ? std::any_of(row + from, row + to, marked) : std::all_of(row + from, row + to, marked);
      }
    }
    for (int cellRow = 0; cellRow < rows_; ++cellRow) {
      const auto [from, to] = near(cellRow, pixels.height());
      for (int y = from; y < to; ++y) {
        for (int column = 0; column < columns_; ++column) {
          if (rowMarked[static_cast<size_t>(y) * columns_ + column] == any) drawn_[index(column, cellRow)] = any;
        }
      }
    }
  }

  /// Two by two cells as one.
  Grid coarser() const {
    Grid coarse(cell_ * 2, (columns_ + 1) / 2, (rows_ + 1) / 2);
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        if (drawn(column, row)) coarse.drawn_[coarse.index(column / 2, row / 2)] = true;
      }
    }
    return coarse;
  }

  /// Runs of drawn cells along each row, with each run joined to the same run of the rows above.
  std::vector<Span> spans() const {
    std::vector<Span> done;
    std::vector<Span> open;
    for (int row = 0; row <= rows_; ++row) {
      std::vector<Span> runs;
      for (int column = 0; row < rows_ && column < columns_;) {
        if (!drawn(column, row)) {
          ++column;
          continue;
        }
        const int left = column;
        while (column < columns_ && drawn(column, row)) ++column;
        runs.push_back({left, column, row, row + 1});
      }
      for (Span& run : runs) {
        const auto above = std::ranges::find_if(
            open, [&](const Span& span) { return span.left == run.left && span.right == run.right; });
        if (above != open.end()) run.top = above->top;
      }
      for (const Span& span : open) {
        const bool goesOn = std::ranges::any_of(
            runs, [&](const Span& run) { return run.left == span.left && run.right == span.right; });
        if (!goesOn) done.push_back(span);
      }
      open = std::move(runs);
    }
    return done;
  }

  std::vector<stage::Rect> inPictureSpace(const std::vector<Span>& spans, int width, int height) const {
    const auto toSpace = [](int pixel, int limit) {
      return static_cast<float>(std::min(pixel, limit)) / static_cast<float>(limit);
    };
    std::vector<stage::Rect> parts;
    for (const Span& span : spans) {
      const float left = toSpace(span.left * cell_, width);
      const float top = toSpace(span.top * cell_, height);
      parts.push_back(
          {left, top, toSpace(span.right * cell_, width) - left, toSpace(span.bottom * cell_, height) - top});
    }
    return parts;
  }

  bool single() const { return columns_ == 1 && rows_ == 1; }

 private:
  Grid(int cell, int columns, int rows)
      : cell_(cell), columns_(columns), rows_(rows), drawn_(static_cast<size_t>(columns) * rows) {}
  int cellsFor(int pixels) const { return (pixels + cell_ - 1) / cell_; }
  size_t index(int column, int row) const { return static_cast<size_t>(row) * columns_ + column; }
  bool drawn(int column, int row) const { return drawn_[index(column, row)]; }

  int cell_;
  int columns_;
  int rows_;
  std::vector<bool> drawn_;
};

}  // namespace

std::vector<stage::Rect> drawnParts(const Pixels& pixels) {
  const int width = pixels.width();
  const int height = pixels.height();
  const int cell = cellFor(width, height);
  if (std::min(width, height) < 2 * cell) return {};
  Grid grid(pixels, cell, Marks::anyPixelShows);
  std::vector<Span> spans = grid.spans();
  while (spans.size() > mostParts && !grid.single()) {
    grid = grid.coarser();
    spans = grid.spans();
  }
  if (spans.empty()) return {};

  std::vector<stage::Rect> parts = grid.inPictureSpace(spans, width, height);
  float area = 0;
  for (const stage::Rect& part : parts) area += part.width * part.height;
  if (area > 1 - leftOutAtLeast) return {};
  return parts;
}

std::vector<stage::Rect> solidParts(const Pixels& pixels) {
  const int width = pixels.width();
  const int height = pixels.height();
  const int cell = cellFor(width, height);
  if (std::min(width, height) < 2 * cell) return {};
  const Grid grid(pixels, cell, Marks::everyPixelIsOpaque);
  std::vector<Span> spans = grid.spans();
  const auto cells = [](const Span& span) { return (span.right - span.left) * (span.bottom - span.top); };
  std::ranges::sort(spans, std::ranges::greater{}, cells);
  if (spans.size() > mostSolidParts) spans.resize(mostSolidParts);
  return grid.inPictureSpace(spans, width, height);
}

PictureParts partsOf(const Pixels& pixels) { return {drawnParts(pixels), solidParts(pixels), Cover(pixels)}; }

}  // namespace platform
