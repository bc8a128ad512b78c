#include "platform/DrawnParts.h"

#include <algorithm>

namespace platform {
namespace {

/// Each part costs two more triangles, which cost about as much as a few hundred pixels.
constexpr size_t mostParts = 8;
constexpr int cellsAcross = 16;
constexpr int smallestCell = 8;
/// Parts that leave out less than this share of the picture are not worth their triangles.
constexpr float leftOutAtLeast = 0.15F;

/// In cells.
struct Span {
  int left, right, top, bottom;
};

class Grid {
 public:
  Grid(const Pixels& pixels, int cell)
      : cell_(cell), columns_(cellsFor(pixels.width())), rows_(cellsFor(pixels.height())) {
    drawn_.resize(static_cast<size_t>(columns_) * rows_);
    // A pixel takes in the pixels next to it as it is filtered, so a cell counts as drawn where any pixel within one
    // of it is.
    const auto near = [cell](int first, int limit) {
      return std::pair{std::max(0, first * cell - 1), std::min(limit, (first + 1) * cell + 1)};
    };
    std::vector<bool> rowDrawn(static_cast<size_t>(columns_) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
      const Pixel* row = &pixels.at(0, y);
      for (int column = 0; column < columns_; ++column) {
        const auto [from, to] = near(column, pixels.width());
        rowDrawn[static_cast<size_t>(y) * columns_ + column] =
            std::any_of(row + from, row + to, [](const Pixel& pixel) { return pixel.a != 0; });
      }
    }
    for (int cellRow = 0; cellRow < rows_; ++cellRow) {
      const auto [from, to] = near(cellRow, pixels.height());
      for (int y = from; y < to; ++y) {
        for (int column = 0; column < columns_; ++column) {
          if (rowDrawn[static_cast<size_t>(y) * columns_ + column]) drawn_[index(column, cellRow)] = true;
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

  int cell() const { return cell_; }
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
  const int cell = std::max(smallestCell, (std::max(width, height) + cellsAcross - 1) / cellsAcross);
  if (std::min(width, height) < 2 * cell) return {};
  Grid grid(pixels, cell);
  std::vector<Span> spans = grid.spans();
  while (spans.size() > mostParts && !grid.single()) {
    grid = grid.coarser();
    spans = grid.spans();
  }
  if (spans.empty()) return {};

  std::vector<stage::Rect> parts;
  float area = 0;
  const auto toSpace = [](int pixel, int limit) {
    return static_cast<float>(std::min(pixel, limit)) / static_cast<float>(limit);
  };
  for (const Span& span : spans) {
    const float left = toSpace(span.left * grid.cell(), width);
    const float top = toSpace(span.top * grid.cell(), height);
    parts.push_back(
        {left, top, toSpace(span.right * grid.cell(), width) - left, toSpace(span.bottom * grid.cell(), height) - top});
    area += parts.back().width * parts.back().height;
  }
  if (area > 1 - leftOutAtLeast) return {};
  return parts;
}

}  // namespace platform
